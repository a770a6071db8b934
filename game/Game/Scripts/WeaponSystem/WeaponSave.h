#pragma once
// A weapon's collected cards ("Weapon_" + the type's name).

#include "game/Modules/SaveModule/ISaveObject.h"

namespace Vornay {

class WeaponSave : public ISaveObject {
public:
    int CardsAmount = 0;

    template <class V>
    void Fields(V& v) {
        v("CardsAmount", CardsAmount);
    }
};

}  // namespace Vornay
