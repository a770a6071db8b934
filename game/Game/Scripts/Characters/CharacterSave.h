#pragma once
// A character's saved upgrade step ("Character" + the type's name).

#include "game/Modules/SaveModule/ISaveObject.h"

namespace Vornay {

class CharacterSave : public ISaveObject {
public:
    int UpgradeLevel = 0;

    template <class V>
    void Fields(V& v) {
        v("UpgradeLevel", UpgradeLevel);
    }
};

}  // namespace Vornay
