#pragma once
// One row of the alert's list of other games: icon, title, description; its button opens the game.

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/publisher/OnFireImageLoader.h"
#include "game/publisher/TambleGameConfiguration.h"

namespace Ostrel {

class OnFireOtherGame : public engine::Behaviour {
public:
    engine::Ref<OnFireImageLoader> iconImageLoader;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;

    [[nodiscard]] const TambleGameConfiguration& tambleGameConfiguration() const { return _tambleGameConfiguration; }
    // Stores the game, starts loading its icon and sets the texts.
    void SetTambleGameConfiguration(const TambleGameConfiguration& configuration);
    void OpenGame();

    template <class V>
    void Fields(V& v) {
        v("iconImageLoader", iconImageLoader);
        v("titleText", titleText);
        v("descriptionText", descriptionText);
    }

private:
    TambleGameConfiguration _tambleGameConfiguration;
};

}  // namespace Ostrel
