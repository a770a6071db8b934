#pragma once
// Scales each settings button up from nothing and back down.

#include "game/ExtraComponents/SettingsPanel/SettingsAnimation.h"

namespace Vornay {

class SettingsScaleAnimation : public SettingsAnimation {
public:
    float elementMovementDuration = 0.2f;

    engine::Routine Show(AnimationCallback callback) override;
    engine::Routine Hide(AnimationCallback callback) override;

    template <class V>
    void Fields(V& v) {
        SettingsAnimation::Fields(v);
        v("elementMovementDuration", elementMovementDuration);
    }
};

}  // namespace Vornay
