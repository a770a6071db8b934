#pragma once
// A settings button that switches a setting on and off and shows its state by sprite.

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ExtraComponents/SettingsPanel/SettingsButtonBase.h"

namespace Vornay {

class SettingsToggleButton : public SettingsButtonBase {
public:
    engine::Ref<engine::Image> imageRef;
    engine::Sprite* activeSprite = nullptr;
    engine::Sprite* disableSprite = nullptr;
    bool isActive = true;

    // Reads the setting and shows it.
    void Start() override;
    [[nodiscard]] bool IsActive() const override { return true; }
    // Flips the setting, shows it, then plays the button sound.
    void OnClick() override;

    template <class V>
    void Fields(V& v) {
        v("imageRef", imageRef);
        v("activeSprite", activeSprite);
        v("disableSprite", disableSprite);
        v("isActive", isActive);
    }

protected:
    [[nodiscard]] virtual bool ReadState() const = 0;
    virtual void WriteState(bool state) = 0;

private:
    void ShowState();
};

}  // namespace Vornay
