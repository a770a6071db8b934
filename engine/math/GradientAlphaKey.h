#pragma once
// An alpha value at a time (0..1) of a Gradient.

namespace engine {

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float alpha_, float time_) : alpha(alpha_), time(time_) {}

    template <class V>
    void Fields(V& v) {
        v("alpha", alpha);
        v("time", time);
    }

    friend constexpr bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

}  // namespace engine
