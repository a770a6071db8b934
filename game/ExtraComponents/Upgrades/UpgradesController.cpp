/*
 * Fills a static list and a type map from the database, so upgrades can be found without holding
 * the component. Initialise has to run before any lookup. Reset empties both and drops the
 * listeners, because the upgrades are assets that this class doesn't own or delete.
 */
#include "game/ExtraComponents/Upgrades/UpgradesController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Engine.h"
#include "engine/text/Format.h"
#include "game/Modules/SaveModule/SaveController.h"

namespace Vornay {

ENGINE_COMPONENT(UpgradesController);

// The bool exists only so that static initialisation runs the lambda and adds the reset hook.
const bool UpgradesController::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] { UpgradesController::Reset(); });
    return true;
}();

void UpgradesController::Initialise() {
    instance = this;
    activeUpgrades = upgradesDatabase ? upgradesDatabase->upgrades : std::vector<BaseUpgrade*>{};
    activeUpgradesLink.clear();
    for (BaseUpgrade* upgrade : activeUpgrades) {
        if (!upgrade) continue;
        // The save is attached before Initialise, so an upgrade can already read its level there.
        upgrade->SetSave(SaveController::GetSaveObject<UpgradeSavableObject>(
            engine::Format(SAVE_IDENTIFIER, upgrade->GetUpgradeType())));
        // The first upgrade of a type wins. A later one stays in activeUpgrades with the save
        // attached, but isn't initialised or found by type.
        if (activeUpgradesLink.contains(upgrade->GetUpgradeType())) continue;
        upgrade->Initialise();
        activeUpgradesLink[upgrade->GetUpgradeType()] = upgrade;
    }
}

void UpgradesController::OnDestroy() {
    // A component that is no longer the current instance must not clear its successor's registry.
    if (instance.Get() == this) Reset();
}

BaseUpgrade* UpgradesController::GetUpgradeByType(UpgradeType type) {
    auto it = activeUpgradesLink.find(type);
    if (it == activeUpgradesLink.end()) {
        engine::Debug::LogError(engine::Format("[Perks]: Upgrade with type {0} isn't registered!", type));
        return nullptr;
    }
    return it->second;
}

void UpgradesController::Reset() {
    for (BaseUpgrade* upgrade : activeUpgrades) {
        if (upgrade) upgrade->OnUpgraded.Clear();
    }
    activeUpgrades.clear();
    activeUpgradesLink.clear();
    instance = nullptr;
}

}  // namespace Vornay
