#pragma once
// Slides each settings button in from a horizontal offset and back out to it.

#include "game/ExtraComponents/SettingsPanel/SettingsAnimation.h"
#include "game/Modules/Tween/Easing/Ease.h"

namespace Vornay {

class SettingsPositionAnimation : public SettingsAnimation {
public:
    float initialDelay = 0.0f;
    float elementDelay = 0.05f;
    float elementMovementDuration = 0.2f;
    float offsetPosition = 200.0f;
    Ease::Type showEasing = Ease::Type::BackOut;
    Ease::Type hideEasing = Ease::Type::BackIn;

    engine::Routine Show(AnimationCallback callback) override;
    engine::Routine Hide(AnimationCallback callback) override;

    template <class V>
    void Fields(V& v) {
        v("initialDelay", initialDelay);
        v("elementDelay", elementDelay);
        v("elementMovementDuration", elementMovementDuration);
        v("offsetPosition", offsetPosition);
        v("showEasing", showEasing);
        v("hideEasing", hideEasing);
    }
};

}  // namespace Vornay
