/*
 * Evaluates camera shake by summing, per axis, the waves of all layers.
 */
#include "engine/render/NoiseSettings.h"

#include <cmath>

#include "engine/assets/Registration.h"
#include "engine/math/Mathf.h"

namespace engine {

ENGINE_ASSET(NoiseSettings);

float NoiseSettings::NoiseParams::GetValueAt(float time, float offset) const {
    const float t = frequency * time + offset;
    // Halving keeps the peak-to-peak swing equal to the amplitude: amplitude 2 runs from 1 at t =
    // 0 to -1 at t = 0.5.
    if (constant) return std::cos(t * 2.0f * Mathf::PI) * amplitude * 0.5f;
    // Subtracting 0.5 centres the noise around zero.
    return (Mathf::PerlinNoise(t, 0.0f) - 0.5f) * amplitude;
}

Vector3 NoiseSettings::Evaluate(const std::vector<TransformNoiseParams>& layers, float time, const Vector3& offsets) {
    Vector3 sum;
    for (const TransformNoiseParams& layer : layers) {
        sum.x += layer.x.GetValueAt(time, offsets.x);
        sum.y += layer.y.GetValueAt(time, offsets.y);
        sum.z += layer.z.GetValueAt(time, offsets.z);
    }
    return sum;
}

}  // namespace engine
