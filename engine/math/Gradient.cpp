/*
 * Evaluates a gradient by sampling its colour keys and alpha keys separately with one shared
 * routine, then joining the two results. SetKeys stores sorted lists, but the key vectors are
 * public and may be edited freely, so sampling scans the whole list and does not rely on order.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Works on keys in any order: finds the neighbours of `time` by scanning.
template <class Key, class Value, class Get, class Mix>
Value Sample(const std::vector<Key>& keys, GradientMode mode, float time, Value none, Get get, Mix mix) {
    if (keys.empty()) return none;
    const Key* below = nullptr;  // latest key at or before time
    const Key* above = nullptr;  // earliest key at or after time
    const Key* first = &keys.front();
    const Key* last = &keys.front();
    for (const Key& k : keys) {
        if (k.time < first->time) first = &k;
        if (k.time > last->time) last = &k;
        // The strict comparisons keep the first listed of several keys at one time. A time exactly
        // on a key makes below and above the same key.
        if (k.time <= time && (below == nullptr || k.time > below->time)) below = &k;
        if (k.time >= time && (above == nullptr || k.time < above->time)) above = &k;
    }
    if (above == nullptr) return get(*last);
    if (below == nullptr) return get(*first);
    // Fixed mode takes the later neighbour: with keys at 0 and 0.5, time 0.3 reads the key at 0.5.
    // The equal-time tests also keep the division below from dividing by zero.
    if (mode == GradientMode::Fixed || above == below || above->time == below->time) return get(*above);
    // Keys at 0.2 and 0.6 with time 0.3 give t = 0.25.
    const float t = (time - below->time) / (above->time - below->time);
    return mix(get(*below), get(*above), t);
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    // A stable sort matters for keys sharing a time, because Sample picks the first of them.
    std::stable_sort(colors.begin(), colors.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphas.begin(), alphas.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
}

Color Gradient::Evaluate(float time) const {
    Color c = Sample(
        colorKeys, mode, time, Color::white, [](const GradientColorKey& k) { return k.color; },
        [](const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); });
    // Overwrites whatever alpha came from the colour keys.
    c.a = Sample(
        alphaKeys, mode, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); });
    return c;
}

}  // namespace engine
