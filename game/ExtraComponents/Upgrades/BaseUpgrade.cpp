/*
 * Keeps one stage index within the stages that the subclass supplies through Upgrades(), and looks
 * stages up by it. The index lives in the shared save object, so SetSave has to come first: until
 * then the level reads as 0 and writes are dropped.
 */
#include "game/ExtraComponents/Upgrades/BaseUpgrade.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace Vornay {

void BaseUpgrade::SetSave(std::shared_ptr<UpgradeSavableObject> upgradeSave) {
    save = std::move(upgradeSave);
    // Without stages there is no valid index to repair to, so the saved value is left alone.
    if (save && UpgradesCount() > 0 && !InRange(UpgradeLevel())) RepairLevel();
}

void BaseUpgrade::RepairLevel() {
    // With 3 stages, a saved 5 becomes 2 and a saved -1 becomes 0.
    SetUpgradeLevel(UpgradeLevel() < 0 ? 0 : std::max(0, UpgradesCount() - 1));
    engine::Debug::Log(OUT_OF_RANGE_LINE);
}

void BaseUpgrade::ResetUpgrade() {
    SetUpgradeLevel(0);
    InvokeOnUpgraded();
}

const BaseUpgradeStage* BaseUpgrade::CurrentStage() {
    const auto stages = Upgrades();
    if (stages.empty()) return nullptr;
    if (!InRange(UpgradeLevel())) RepairLevel();
    return stages[static_cast<std::size_t>(UpgradeLevel())];
}

const BaseUpgradeStage* BaseUpgrade::NextStage() const {
    const int next = UpgradeLevel() + 1;
    // On the last stage the next index falls outside the range, so null means there is nothing
    // left to buy.
    if (!InRange(next)) return nullptr;
    return Upgrades()[static_cast<std::size_t>(next)];
}

int BaseUpgrade::GetUpgradeCost(int level) const {
    if (!InRange(level)) return -1;
    return Upgrades()[static_cast<std::size_t>(level)]->Price();
}

engine::Sprite* BaseUpgrade::GetPreviewImage(int level) const {
    if (!InRange(level)) return nullptr;
    return Upgrades()[static_cast<std::size_t>(level)]->PreviewSprite();
}

#if GAME_DEVELOPMENT
void BaseUpgrade::TestMaxUpgrade() {
    SetUpgradeLevel(std::max(0, UpgradesCount() - 1));
    InvokeOnUpgraded();
}
#endif

}  // namespace Vornay
