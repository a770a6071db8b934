#pragma once
// The saved weapon selection ("weapon_save").

#include "game/Modules/SaveModule/ISaveObject.h"

namespace Vornay {

class GlobalWeaponsSave : public ISaveObject {
public:
    int selectedWeaponIndex = 0;

    template <class V>
    void Fields(V& v) {
        v("selectedWeaponIndex", selectedWeaponIndex);
    }
};

}  // namespace Vornay
