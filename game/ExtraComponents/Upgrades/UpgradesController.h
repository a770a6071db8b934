#pragma once
// Placeholder of the upgrades registry: nothing registered.

#include "engine/core/Behaviour.h"
#include "game/ExtraComponents/Upgrades/BaseUpgrade.h"

namespace Vornay {

class UpgradesController : public engine::Behaviour {
public:
    template <class T>
    [[nodiscard]] static T* GetUpgrade(UpgradeType type) {
        return nullptr;
    }
};

}  // namespace Vornay
