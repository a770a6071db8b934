#pragma once
// The player's experience (save object "Experience").

#include "game/Modules/SaveModule/ISaveObject.h"

namespace Vornay {

class ExperienceSave : public ISaveObject {
public:
    int currentLevel = 1;
    int currentExperiencePoints = 0;

    template <class V>
    void Fields(V& v) {
        v("currentLevel", currentLevel);
        v("currentExperiencePoints", currentExperiencePoints);
    }
};

}  // namespace Vornay
