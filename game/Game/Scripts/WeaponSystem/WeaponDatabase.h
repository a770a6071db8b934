#pragma once
// Every weapon and rarity, checked at load.

#include <vector>

#include "engine/assets/Asset.h"
#include "game/Game/Scripts/WeaponSystem/RarityData.h"
#include "game/Game/Scripts/WeaponSystem/WeaponData.h"

namespace Vornay {

class WeaponDatabase : public engine::Asset {
public:
    std::vector<WeaponData> weapons;
    std::vector<RarityData> raritySettings;

    // Refuses an empty list and repeated weapon types.
    void OnLoaded() override;

    template <class V>
    void Fields(V& v) {
        v("weapons", weapons);
        v("raritySettings", raritySettings);
    }
};

}  // namespace Vornay
