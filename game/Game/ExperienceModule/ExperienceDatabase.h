#pragma once
// The authored experience thresholds, in level order (entry 0 is level 1).

#include <vector>

#include "engine/assets/Asset.h"
#include "game/Game/ExperienceModule/ExperienceLevelData.h"

namespace Vornay {

class ExperienceDatabase : public engine::Asset {
public:
    std::vector<ExperienceLevelData> experienceData;

    // Numbers the entries 1, 2, 3, ...
    void Init();
    // The entry of that level, the index clamped to the list; null for an empty list.
    [[nodiscard]] const ExperienceLevelData* GetDataForLevel(int level) const;
    [[nodiscard]] int LevelsCount() const { return static_cast<int>(experienceData.size()); }

    template <class V>
    void Fields(V& v) {
        v("experienceData", experienceData);
    }
};

}  // namespace Vornay
