#pragma once
// A colour over time 0..1 from separate colour and alpha keys. A new gradient is opaque white.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/GradientAlphaKey.h"
#include "engine/math/GradientColorKey.h"
#include "engine/math/GradientMode.h"

namespace engine {

class Gradient {
public:
    std::vector<GradientColorKey> colorKeys{GradientColorKey{Color::white, 0.0f}, GradientColorKey{Color::white, 1.0f}};
    std::vector<GradientAlphaKey> alphaKeys{GradientAlphaKey{1.0f, 0.0f}, GradientAlphaKey{1.0f, 1.0f}};
    GradientMode mode = GradientMode::Blend;

    template <class V>
    void Fields(V& v) {
        v("colorKeys", colorKeys);
        v("alphaKeys", alphaKeys);
        v("mode", mode);
    }

    // Stores both lists sorted by time.
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    // Before the first key and after the last the end keys hold; no colour keys read as white, no
    // alpha keys as opaque.
    [[nodiscard]] Color Evaluate(float time) const;

    friend bool operator==(const Gradient&, const Gradient&) = default;
};

}  // namespace engine
