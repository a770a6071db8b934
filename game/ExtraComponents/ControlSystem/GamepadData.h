#pragma once
// The icons shown on on-screen buttons for each gamepad button.

#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"
#include "game/ExtraComponents/ControlSystem/GamepadButtonType.h"

namespace Vornay {

class GamepadData : public engine::Asset {
public:
    struct ButtonData {
        GamepadButtonType button = GamepadButtonType::A;
        engine::Sprite* icon = nullptr;

        template <class V>
        void Fields(V& v) {
            v("button", button);
            v("icon", icon);
        }
    };

    std::vector<ButtonData> data;

    // Builds the lookup from the authored list (a later entry for the same button wins).
    void Initialise();
    // Null for a button the list does not hold.
    [[nodiscard]] engine::Sprite* GetButtonIcon(GamepadButtonType button) const;

    template <class V>
    void Fields(V& v) {
        v("data", data);
    }

private:
    std::unordered_map<GamepadButtonType, engine::Sprite*> icons;
};

}  // namespace Vornay
