#include "engine/render/VirtualCameraNoise.h"

#include "engine/assets/Registration.h"

namespace engine {

ENGINE_COMPONENT(VirtualCameraNoise);

namespace {
// Each axis reads the noise at its own place, so the axes do not move together.
constexpr Vector3 kPositionOffsets{0.0f, 37.1f, 74.3f};
constexpr Vector3 kOrientationOffsets{111.7f, 149.9f, 187.3f};
}  // namespace

void VirtualCameraNoise::Advance(float deltaTime, Vector3& positionOffset, Quaternion& rotationOffset) {
    noiseTime_ += deltaTime * frequencyGain_;
    positionOffset = Vector3::zero;
    rotationOffset = Quaternion::identity;
    if (!noiseProfile_ || !isActiveAndEnabled()) return;
    positionOffset = NoiseSettings::Evaluate(noiseProfile_->positionNoise, noiseTime_, kPositionOffsets) * amplitudeGain_;
    rotationOffset =
        Quaternion::Euler(NoiseSettings::Evaluate(noiseProfile_->orientationNoise, noiseTime_, kOrientationOffsets) * amplitudeGain_);
}

}  // namespace engine
