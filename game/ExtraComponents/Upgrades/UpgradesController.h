#pragma once
// The registry of staged upgrades by type (declared here until the upgrades module lands).

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/ExtraComponents/Upgrades/UpgradesDatabase.h"
#include "game/Modules/SaveModule/SaveController.h"

namespace Vornay {

class UpgradesController : public engine::Behaviour {
public:
    UpgradesDatabase* upgradesDatabase = nullptr;

    void Initialise() {
        activeUpgradesLink.clear();
        if (!upgradesDatabase) return;
        for (BaseUpgrade* upgrade : upgradesDatabase->upgrades) {
            if (!upgrade) continue;
            upgrade->SetSave(SaveController::GetSaveObject<UpgradeSavableObject>(
                "upgrades:" + engine::EnumToString(upgrade->UpgradeType())));
            if (activeUpgradesLink.contains(upgrade->UpgradeType())) continue;
            upgrade->Initialise();
            activeUpgradesLink[upgrade->UpgradeType()] = upgrade;
        }
    }

    static BaseUpgrade* GetUpgradeByType(UpgradeType type) {
        const auto it = activeUpgradesLink.find(type);
        return it == activeUpgradesLink.end() ? nullptr : it->second;
    }
    template <class T>
    static T* GetUpgrade(UpgradeType type) {
        return dynamic_cast<T*>(GetUpgradeByType(type));
    }

    template <class V>
    void Fields(V& v) {
        v("upgradesDatabase", upgradesDatabase);
    }

private:
    static inline std::map<UpgradeType, BaseUpgrade*> activeUpgradesLink;
};

}  // namespace Vornay
