/*
 * Numbers the entries by list position and looks one up by level; with three entries, level 0
 * gives the first and level 7 the third.
 */
#include "game/Game/ExperienceModule/ExperienceDatabase.h"

#include <algorithm>

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_ASSET(ExperienceDatabase);

void ExperienceDatabase::Init() {
    for (std::size_t i = 0; i < experienceData.size(); ++i) experienceData[i].Level = static_cast<int>(i) + 1;
}

const ExperienceLevelData* ExperienceDatabase::GetDataForLevel(int level) const {
    if (experienceData.empty()) return nullptr;
    const int index = std::clamp(level - 1, 0, static_cast<int>(experienceData.size()) - 1);
    return &experienceData[static_cast<std::size_t>(index)];
}

}  // namespace Vornay
