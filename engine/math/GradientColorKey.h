#pragma once
// A colour at a time (0..1) of a Gradient; its alpha is ignored (alpha has keys of its own).

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::white;
    float time = 0.0f;

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(const Color& color_, float time_) : color(color_), time(time_) {}

    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("time", time);
    }

    friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

}  // namespace engine
