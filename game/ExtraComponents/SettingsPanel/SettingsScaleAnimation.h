#pragma once
// Scales each settings button up from nothing and back down.

#include "game/ExtraComponents/SettingsPanel/SettingsAnimation.h"
#include "game/Modules/Tween/Easing/Ease.h"

namespace Vornay {

class SettingsScaleAnimation : public SettingsAnimation {
public:
    float initialDelay = 0.0f;
    float elementDelay = 0.05f;
    float elementMovementDuration = 0.2f;
    Ease::Type showEasing = Ease::Type::BackOut;
    Ease::Type hideEasing = Ease::Type::BackIn;

    engine::Routine Show(AnimationCallback callback) override;
    engine::Routine Hide(AnimationCallback callback) override;

    template <class V>
    void Fields(V& v) {
        v("initialDelay", initialDelay);
        v("elementDelay", elementDelay);
        v("elementMovementDuration", elementMovementDuration);
        v("showEasing", showEasing);
        v("hideEasing", hideEasing);
    }
};

}  // namespace Vornay
