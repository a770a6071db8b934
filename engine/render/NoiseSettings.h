#pragma once
// A camera shake profile: layers of smooth noise (or steady waves) per axis for the position and
// the orientation. {"$type": "NoiseSettings", "positionNoise": [{"x": {"frequency": 1,
// "amplitude": 0.5}, ...}], "orientationNoise": [...]}

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Vector3.h"

namespace engine {

class NoiseSettings : public Asset {
public:
    // One wave: smooth noise, or a cosine when `constant`.
    struct NoiseParams {
        float frequency = 0.0f;
        float amplitude = 0.0f;
        bool constant = false;

        // At `time` seconds, shifted by `offset` along the noise.
        [[nodiscard]] float GetValueAt(float time, float offset) const;

        template <class V>
        void Fields(V& v) {
            v("frequency", frequency);
            v("amplitude", amplitude);
            v("constant", constant);
        }
    };
    struct TransformNoiseParams {
        NoiseParams x;
        NoiseParams y;
        NoiseParams z;

        template <class V>
        void Fields(V& v) {
            v("x", x);
            v("y", y);
            v("z", z);
        }
    };

    std::vector<TransformNoiseParams> positionNoise;
    // Degrees.
    std::vector<TransformNoiseParams> orientationNoise;

    // The sum of the layers at `time`; each axis reads the noise at its own offset.
    [[nodiscard]] static Vector3 Evaluate(const std::vector<TransformNoiseParams>& layers, float time, const Vector3& offsets);

    template <class V>
    void Fields(V& v) {
        v("positionNoise", positionNoise);
        v("orientationNoise", orientationNoise);
    }
};

}  // namespace engine
