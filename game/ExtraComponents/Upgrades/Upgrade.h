/*
 * Stores the stages by value as their concrete type and gives BaseUpgrade a view of them as base
 * pointers. The typed getters return the same stages as T, so callers can reach a subclass's own
 * values without a cast.
 */
#pragma once
// A staged upgrade over a stage type T (derived from BaseUpgradeStage).

#include <vector>

#include "game/ExtraComponents/Upgrades/BaseUpgrade.h"

namespace Vornay {

template <class T>
class Upgrade : public BaseUpgrade {
public:
    // Stage 0 is the starting stage.
    std::vector<T> upgrades;

    // Builds a new vector on each call, and UpgradesCount and InRange go through it too. The
    // pointers lead into upgrades, so they are good only until that vector is resized or
    // reassigned.
    [[nodiscard]] std::vector<const BaseUpgradeStage*> Upgrades() const override {
        std::vector<const BaseUpgradeStage*> out;
        out.reserve(upgrades.size());
        for (const T& stage : upgrades) out.push_back(&stage);
        return out;
    }

    [[nodiscard]] T* GetCurrentStage() {
        if (upgrades.empty()) return nullptr;
        if (!InRange(UpgradeLevel())) RepairLevel();
        return &upgrades[static_cast<std::size_t>(UpgradeLevel())];
    }
    [[nodiscard]] T* GetNextStage() { return GetStage(UpgradeLevel() + 1); }
    [[nodiscard]] T* GetStage(int i) {
        if (i < 0 || i >= static_cast<int>(upgrades.size())) return nullptr;
        return &upgrades[static_cast<std::size_t>(i)];
    }

    // Moves up one stage and then fires OnUpgraded, so listeners read the new level. On the last
    // stage it does nothing and fires no event.
    void UpgradeStage() override {
        if (!GetStage(UpgradeLevel() + 1)) return;
        SetUpgradeLevel(UpgradeLevel() + 1);
        InvokeOnUpgraded();
    }
#if GAME_DEVELOPMENT
    void TestUpgrade() { UpgradeStage(); }
#endif

    template <class V>
    void Fields(V& v) {
        // The inherited fields are visited here because BaseUpgrade has no Fields of its own.
        v("upgradeType", upgradeType);
        v("title", title);
        v("upgrades", upgrades);
    }
};

}  // namespace Vornay
