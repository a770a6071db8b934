#pragma once
// Slides each settings button in from a horizontal offset and back out to it.

#include "game/ExtraComponents/SettingsPanel/SettingsAnimation.h"

namespace Vornay {

class SettingsPositionAnimation : public SettingsAnimation {
public:
    float elementMovementDuration = 0.2f;
    float offsetPosition = 200.0f;

    engine::Routine Show(AnimationCallback callback) override;
    engine::Routine Hide(AnimationCallback callback) override;

    template <class V>
    void Fields(V& v) {
        SettingsAnimation::Fields(v);
        v("elementMovementDuration", elementMovementDuration);
        v("offsetPosition", offsetPosition);
    }
};

}  // namespace Vornay
