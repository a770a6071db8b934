#pragma once
// The registry of staged upgrades: attaches their saves at start-up and finds one by type.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Enum.h"
#include "game/ExtraComponents/Upgrades/BaseUpgrade.h"
#include "game/ExtraComponents/Upgrades/UpgradesDatabase.h"

namespace Vornay {

class UpgradesController : public engine::Behaviour {
public:
    static constexpr const char* SAVE_IDENTIFIER = "upgrades:{0}";

    UpgradesDatabase* upgradesDatabase = nullptr;

    void Initialise();
    void OnDestroy() override;

    [[nodiscard]] static const std::vector<BaseUpgrade*>& ActiveUpgrades() { return activeUpgrades; }
    // Logs and gives null for a type nothing registered.
    [[nodiscard]] static BaseUpgrade* GetUpgradeByType(UpgradeType type);
    template <class T>
    [[nodiscard]] static T* GetUpgrade(UpgradeType type) {
        return dynamic_cast<T*>(GetUpgradeByType(type));
    }

    static void Reset();

    template <class V>
    void Fields(V& v) {
        v("upgradesDatabase", upgradesDatabase);
    }

private:
    static inline std::vector<BaseUpgrade*> activeUpgrades;
    static inline std::map<UpgradeType, BaseUpgrade*> activeUpgradesLink;
    static inline engine::Ref<UpgradesController> instance;
    static const bool resetHookRegistered;
};

}  // namespace Vornay
