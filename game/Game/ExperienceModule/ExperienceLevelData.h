#pragma once
// One experience level: the total points at which it is reached.

namespace Vornay {

struct ExperienceLevelData {
    int experienceRequired = 0;
    int Level = 0;  // 1-based position, set at start-up

    template <class V>
    void Fields(V& v) {
        v("experienceRequired", experienceRequired);
    }
};

struct WorldExperienceData {
    int worldNumber = 0;
    int maxExpLevel = 0;

    template <class V>
    void Fields(V& v) {
        v("worldNumber", worldNumber);
        v("maxExpLevel", maxExpLevel);
    }
};

}  // namespace Vornay
