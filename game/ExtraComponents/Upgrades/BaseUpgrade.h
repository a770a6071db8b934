#pragma once
// A thing bought stage by stage: an authored asset with ordered stages and one saved stage index.
// Paying for a stage is the caller's business.

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"
#include "game/ExtraComponents/Upgrades/IUpgrade.h"
#include "game/ExtraComponents/Upgrades/UpgradeSavableObject.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class BaseUpgrade : public engine::Asset, public IUpgrade {
public:
    static constexpr const char* OUT_OF_RANGE_LINE = "[Perks]: Perk level is out of range!";

    UpgradeType upgradeType = UpgradeType::None;
    std::string title;

    [[nodiscard]] UpgradeType GetUpgradeType() const override { return upgradeType; }
    [[nodiscard]] const std::string& Title() const override { return title; }

    // Attaches the saved stage index and repairs one outside the stages (negatives to 0, past the
    // end to the last stage, with the log line).
    virtual void SetSave(std::shared_ptr<UpgradeSavableObject> upgradeSave);
    virtual void ResetUpgrade();

    [[nodiscard]] int UpgradeLevel() const { return save ? save->upgradeLevel : 0; }
    void SetUpgradeLevel(int level) {
        if (save) save->upgradeLevel = level;
    }
    [[nodiscard]] int UpgradesCount() const { return static_cast<int>(Upgrades().size()); }
    [[nodiscard]] bool IsMaxedOut() const { return UpgradesCount() <= UpgradeLevel() + 1; }
    // The current stage, after repairing an out-of-range index; null without stages.
    [[nodiscard]] const BaseUpgradeStage* CurrentStage();
    [[nodiscard]] const BaseUpgradeStage* NextStage() const;
    // -1 outside the stages.
    [[nodiscard]] int GetUpgradeCost(int level) const;
    [[nodiscard]] engine::Sprite* GetPreviewImage(int level) const;
    void InvokeOnUpgraded() { OnUpgraded.Invoke(); }
#if GAME_DEVELOPMENT
    void TestMaxUpgrade();
#endif

    SimpleEvent OnUpgraded;

protected:
    [[nodiscard]] bool InRange(int level) const { return level >= 0 && level < UpgradesCount(); }
    // Sets an out-of-range index to the last stage (0 for negatives) and logs.
    void RepairLevel();

    std::shared_ptr<UpgradeSavableObject> save;
};

}  // namespace Vornay
