#pragma once
// The saved stage index of one upgrade ("upgrades:" + the type's name).

#include "game/Modules/SaveModule/ISaveObject.h"

namespace Vornay {

class UpgradeSavableObject : public ISaveObject {
public:
    int upgradeLevel = 0;

    template <class V>
    void Fields(V& v) {
        v("upgradeLevel", upgradeLevel);
    }
};

}  // namespace Vornay
