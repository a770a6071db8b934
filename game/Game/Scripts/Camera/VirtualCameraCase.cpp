/*
 * Shakes a camera by fading its noise amplitude up and then back to zero; Init has to run first,
 * since it fetches the noise the tweens drive.
 */
#include "game/Game/Scripts/Camera/VirtualCameraCase.h"

#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

void VirtualCameraCase::Init() {
    if (engine::VirtualCamera* camera = virtualCamera.Get()) noise = camera->noise();
}

void VirtualCameraCase::StopShake() {
    TweenExtensions::KillActive(shakeTweenCase);
    shakeTweenCase = nullptr;
}

void VirtualCameraCase::Shake(float fadeInTime, float fadeOutTime, float duration, float gain) {
    StopShake();
    const float amplitude = 2.0f * gain;
    engine::Ref<engine::VirtualCameraNoise> target = noise;
    auto setGain = [target](float value) {
        if (engine::VirtualCameraNoise* n = target.Get()) n->SetAmplitudeGain(value);
    };
    shakeTweenCase = Tween::DoFloat(0.0f, amplitude, fadeInTime, setGain);
    // Captures this, so the case must stay at its address while the fade-in runs; duration is the
    // delay that holds the peak.
    shakeTweenCase->OnComplete([this, setGain, amplitude, fadeOutTime, duration] {
        shakeTweenCase = Tween::DoFloat(amplitude, 0.0f, fadeOutTime, setGain, duration);
    });
}

}  // namespace Vornay
