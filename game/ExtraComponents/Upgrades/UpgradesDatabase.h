#pragma once
// The authored list of staged upgrades.

#include <vector>

#include "engine/assets/Asset.h"
#include "game/ExtraComponents/Upgrades/BaseUpgrade.h"

namespace Vornay {

class UpgradesDatabase : public engine::Asset {
public:
    std::vector<BaseUpgrade*> upgrades;

    template <class V>
    void Fields(V& v) {
        v("upgrades", upgrades);
    }
};

}  // namespace Vornay
