#pragma once
// A snapshot of the state an animator layer is in (or moving to).

#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    // Whole loops in the integer part, progress in the fraction; keeps growing past 1 for clips
    // that do not loop.
    float normalizedTime = 0.0f;
    // Seconds one loop of the state takes at its own speed.
    float length = 0.0f;
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    // Matches the state's name or "Layer.State".
    [[nodiscard]] bool IsName(std::string_view name) const;
    [[nodiscard]] bool IsTag(std::string_view tag) const;
};

}  // namespace engine
