#pragma once
// Shakes the virtual camera on its object: the noise profile scaled by the amplitude gain, run
// faster or slower by the frequency gain. A gain of 0 keeps the camera still.

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/NoiseSettings.h"

namespace engine {

class VirtualCameraNoise : public Behaviour {
public:
    [[nodiscard]] NoiseSettings* noiseProfile() const { return noiseProfile_; }
    void SetNoiseProfile(NoiseSettings* profile) { noiseProfile_ = profile; }
    [[nodiscard]] float amplitudeGain() const { return amplitudeGain_; }
    void SetAmplitudeGain(float gain) { amplitudeGain_ = gain; }
    [[nodiscard]] float frequencyGain() const { return frequencyGain_; }
    void SetFrequencyGain(float gain) { frequencyGain_ = gain; }

    // Advances the noise clock and returns this step's offsets: position in the camera's own
    // axes, rotation applied after the camera's.
    void Advance(float deltaTime, Vector3& positionOffset, Quaternion& rotationOffset);

    template <class V>
    void Fields(V& v) {
        v("noiseProfile", noiseProfile_);
        v("amplitudeGain", amplitudeGain_);
        v("frequencyGain", frequencyGain_);
    }

private:
    NoiseSettings* noiseProfile_ = nullptr;
    float amplitudeGain_ = 1.0f;
    float frequencyGain_ = 1.0f;
    float noiseTime_ = 0.0f;
};

}  // namespace engine
