#pragma once
// A staged upgrade over its own stage type (declared here until the upgrades module lands).

#include <vector>

#include "game/ExtraComponents/Upgrades/BaseUpgrade.h"

namespace Vornay {

template <class T>
class Upgrade : public BaseUpgrade {
public:
    [[nodiscard]] const std::vector<T>& Upgrades() const { return upgrades; }
    [[nodiscard]] int UpgradesCount() const override { return static_cast<int>(upgrades.size()); }
    const T* GetCurrentStage() {
        if (upgrades.empty()) return nullptr;
        if (UpgradeLevel() < 0 || UpgradeLevel() >= UpgradesCount()) SetUpgradeLevel(UpgradesCount() - 1);
        return &upgrades[static_cast<std::size_t>(UpgradeLevel())];
    }
    const T* GetNextStage() const { return GetStage(UpgradeLevel() + 1); }
    const T* GetStage(int i) const {
        return i >= 0 && i < UpgradesCount() ? &upgrades[static_cast<std::size_t>(i)] : nullptr;
    }
    void UpgradeStage() override {
        if (UpgradeLevel() + 1 < UpgradesCount()) {
            SetUpgradeLevel(UpgradeLevel() + 1);
            OnUpgraded.Invoke();
        }
    }

    template <class V>
    void Fields(V& v) {
        BaseUpgrade::Fields(v);
        v("upgrades", upgrades);
    }

protected:
    std::vector<T> upgrades;
};

}  // namespace Vornay
