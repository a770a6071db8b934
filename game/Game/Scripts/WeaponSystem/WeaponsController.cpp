/*
 * Keeps the run's weapon state in statics, so other code can select, upgrade and query weapons
 * without holding the component. Initialise has to run first: it loads the saves, maps each type
 * to its index in the database list, collects the key stages and ends with an unlock check. Cards
 * go into each weapon's save, and CheckWeaponUpdateState later compares them with the price of the
 * next stage. Selection is stored as an index in the global save, and GetCurrentWeapon turns it
 * back into a weapon.
 */
#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"

#include <algorithm>

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "game/ExtraComponents/Upgrades/UpgradesController.h"
#include "game/Game/Scripts/DropAndChests/CustomDropItem.h"
#include "game/Game/Scripts/DropAndChests/Drop.h"
#include "game/Game/Scripts/Player/BaseCharacterGraphics.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/SaveModule/SaveController.h"

namespace Vornay {

ENGINE_COMPONENT(WeaponsController);

// The static state outlives the component, so the engine's reset has to clear it; otherwise the
// next run would start with old pointers and listeners. The constant exists so that its
// initialiser adds the hook.
const bool WeaponsController::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] {
        instance = nullptr;
        save.reset();
        keyUpgradeStages.clear();
        weapons = nullptr;
        weaponsLink.clear();
        basePower = 0;
        OnNewWeaponSelected.Clear();
        OnWeaponUpgraded.Clear();
        OnWeaponCardsAmountChanged.Clear();
        OnWeaponUnlocked.Clear();
    });
    return true;
}();

void WeaponsController::Initialise() {
    instance = this;
    save = SaveController::GetSaveObject<GlobalWeaponsSave>(SAVE_NAME);
    // Comes before the database check, so the card pickup is registered even when no database is
    // assigned.
    RegisterCardDrop();
    // These containers are static and may still hold entries from an earlier start; without the
    // clearing, key stages would be listed twice.
    weaponsLink.clear();
    keyUpgradeStages.clear();
    basePower = 0;
    // Points at the database's own list, not a copy. The indices in weaponsLink stay right only
    // while that list keeps its order.
    weapons = database ? &database->weapons : nullptr;
    if (!weapons) {
        engine::Debug::LogError("[Weapons]: The weapons database is not assigned!");
        return;
    }
    for (std::size_t i = 0; i < weapons->size(); ++i) {
        WeaponData& weapon = (*weapons)[i];
        weapon.Initialise();
        weaponsLink[weapon.type] = static_cast<int>(i);
        BaseWeaponUpgrade* upgrade = UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weapon.upgradeType);
        // A weapon without an upgrade keeps its save and index but adds no key stages.
        if (!upgrade) continue;
        for (const BaseWeaponUpgradeStage& stage : upgrade->upgrades) {
            // A key number of -1 keeps a stage out of the balance list.
            if (stage.KeyUpgradeNumber() == -1) continue;
            // The list stores addresses inside upgrade->upgrades, so that container must not grow
            // or be replaced while the list is in use.
            keyUpgradeStages.push_back(&stage);
            if (stage.KeyUpgradeNumber() == 0) basePower = stage.Power();
        }
    }
    // GetCeilingKeyPower walks this list from the back and relies on ascending order. Stages with
    // equal numbers keep their collection order, so the one collected last wins there.
    std::stable_sort(keyUpgradeStages.begin(), keyUpgradeStages.end(),
                     [](const BaseWeaponUpgradeStage* a, const BaseWeaponUpgradeStage* b) {
                         return a->KeyUpgradeNumber() < b->KeyUpgradeNumber();
                     });
    // Has to come last, as it reads the weapon list and the card counts loaded above.
    CheckWeaponUpdateState();
}

void WeaponsController::RegisterCardDrop() {
    engine::GameObject* card = cardTemplate.Get();
    if (!card) return;
    // One card factory for the run: the drop service keeps it once registered.
    static CustomDropItem cardDrop;
    // The static factory outlives this component, so each start gives it the current template.
    cardDrop.dropableItemType = DropableItemType::WeaponCard;
    cardDrop.templateObject = card;
    // A card factory the drop settings already list (or an earlier start) is kept.
    if (Drop::GetDropItem(DropableItemType::WeaponCard)) return;
    Drop::RegisterDropItem(&cardDrop);
}

void WeaponsController::OnDestroy() {
    // A controller destroyed after another has taken over must not clear the newer instance.
    if (instance.Get() == this) instance = nullptr;
}

void WeaponsController::CheckWeaponUpdateState() {
    if (!weapons) return;
    for (WeaponData& weapon : *weapons) {
        BaseWeaponUpgrade* upgrade = UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weapon.upgradeType);
        // Level 0 means locked; weapons already unlocked are left alone, so the unlock event is
        // not repeated for them.
        if (!upgrade || upgrade->UpgradeLevel() != 0) continue;
        const BaseWeaponUpgradeStage* next = upgrade->GetNextStage();
        if (!next) continue;
        // The cards are compared with the price but not taken away here. With a price of 10, a
        // weapon holding 9 cards stays locked and one holding 10 unlocks.
        if (weapon.CardsAmount() >= next->Price()) {
            upgrade->UpgradeStage();
            OnWeaponUnlocked.Invoke(&weapon);
        }
    }
}

void WeaponsController::AddCards(const std::vector<WeaponType>* cards) {
    if (!cards || cards->empty() || !weapons) return;
    for (WeaponType type : *cards) {
        const auto it = weaponsLink.find(type);
        if (it == weaponsLink.end()) {
            engine::Debug::LogWarning("[Weapons]: A card of the unlisted weapon " + engine::EnumToString(type) +
                                      " is skipped");
            continue;
        }
        // Each entry counts as one card, so a list with Shotgun twice adds two to its save.
        if (WeaponSave* weaponSave = (*weapons)[static_cast<std::size_t>(it->second)].Save()) {
            weaponSave->CardsAmount += 1;
        }
    }
    // Sent once after the whole list, so listeners see the final counts.
    OnWeaponCardsAmountChanged.Invoke();
}

void WeaponsController::AddCard(WeaponType type, int amount) {
    if (weapons) {
        const auto it = weaponsLink.find(type);
        if (it != weaponsLink.end()) {
            if (WeaponSave* weaponSave = (*weapons)[static_cast<std::size_t>(it->second)].Save()) {
                weaponSave->CardsAmount += amount;
            }
        }
    }
    OnWeaponCardsAmountChanged.Invoke();
}

void WeaponsController::OnWeaponSelected(int index) {
    // The index has to be stored first, because GetCurrentWeapon below reads it back to choose the
    // gun.
    SetSelectedWeaponIndex(index);
    if (CharacterBehaviour* player = CharacterBehaviour::GetBehaviour()) {
        player->SetGun(GetCurrentWeapon(), true, false, false);
        if (BaseCharacterGraphics* graphics = player->Graphics()) graphics->Grunt();
    }
    OnNewWeaponSelected.Invoke();
}

void WeaponsController::SelectWeapon(WeaponType type) {
    const auto it = weaponsLink.find(type);
    // A type that is not in the list selects the first weapon.
    OnWeaponSelected(it == weaponsLink.end() ? 0 : it->second);
}

void WeaponsController::WeaponUpgraded(WeaponData* data) {
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->upgrade, 1.0f);
    if (CharacterBehaviour* player = CharacterBehaviour::GetBehaviour()) {
        player->SetGun(GetCurrentWeapon(), true, true, true);
    }
    OnWeaponUpgraded.Invoke();
}

int WeaponsController::SelectedWeaponIndex() { return save ? save->selectedWeaponIndex : 0; }

void WeaponsController::SetSelectedWeaponIndex(int index) {
    if (save) save->selectedWeaponIndex = index;
}

WeaponData* WeaponsController::GetCurrentWeapon() {
    if (!weapons || weapons->empty()) return nullptr;
    // A saved index outside the list wraps around, negative ones included.
    const int count = static_cast<int>(weapons->size());
    // In C++ the remainder of a negative number is not positive, hence the added count. With 4
    // weapons, -1 gives -1, then 3, and index 3; a saved 5 gives index 1.
    const int index = ((SelectedWeaponIndex() % count) + count) % count;
    return &(*weapons)[static_cast<std::size_t>(index)];
}

// An unlisted type logs an error and falls back to the first weapon, so null means that there are
// no weapons at all. Callers that need to know whether a type exists must check weaponsLink.
WeaponData* WeaponsController::GetWeaponData(WeaponType type) {
    if (!weapons || weapons->empty()) return nullptr;
    for (WeaponData& weapon : *weapons) {
        if (weapon.type == type) return &weapon;
    }
    engine::Debug::LogError("Weapon data of type: " + engine::EnumToString(type) + " is not found");
    return &weapons->front();
}

const RarityData* WeaponsController::GetRarityData(Rarity rarity) {
    // Goes through the live instance, so without a controller or its database the result is null.
    WeaponDatabase* db = Database();
    if (!db || db->raritySettings.empty()) return nullptr;
    for (const RarityData& data : db->raritySettings) {
        if (data.rarity == rarity) return &data;
    }
    engine::Debug::LogError("Rarity data of type: " + engine::EnumToString(rarity) + " is not found");
    return &db->raritySettings.front();
}

BaseWeaponUpgrade* WeaponsController::GetCurrentWeaponUpgrade() {
    WeaponData* weapon = GetCurrentWeapon();
    return weapon ? UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weapon->upgradeType) : nullptr;
}

BaseWeaponUpgrade* WeaponsController::GetWeaponUpgrade(WeaponType type) {
    WeaponData* weapon = GetWeaponData(type);
    return weapon ? UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weapon->upgradeType) : nullptr;
}

bool WeaponsController::IsWeaponUnlocked(WeaponType type) {
    // Without this test, GetWeaponData would answer for an unlisted type with the first weapon,
    // and that weapon's level would decide the result.
    if (!weaponsLink.contains(type)) return false;
    BaseWeaponUpgrade* upgrade = GetWeaponUpgrade(type);
    return upgrade && upgrade->UpgradeLevel() > 0;
}

bool WeaponsController::IsTutorialWeaponUpgraded() {
    BaseWeaponUpgrade* upgrade = UpgradesController::GetUpgrade<BaseWeaponUpgrade>(UpgradeType::Minigun);
    // Level 1 is only the unlock, so an upgrade counts from level 2.
    return upgrade && upgrade->UpgradeLevel() > 1;
}

// Finds the power of the highest key stage at or below the given number. With key numbers 0, 2 and
// 5, an input of 3 takes the stage numbered 2, and an input below 0 falls through to the first
// stage.
int WeaponsController::GetCeilingKeyPower(int currentKeyUpgrade) {
    if (keyUpgradeStages.empty()) {
        engine::Debug::LogError("[Weapons]: No key weapon stages are authored, the ceiling power is 0");
        return 0;
    }
    for (auto it = keyUpgradeStages.rbegin(); it != keyUpgradeStages.rend(); ++it) {
        if ((*it)->KeyUpgradeNumber() <= currentKeyUpgrade) return (*it)->Power();
    }
    return keyUpgradeStages.front()->Power();
}

#if GAME_DEVELOPMENT
void WeaponsController::UnlockAllWeaponsDev() {
    if (!weapons) return;
    for (WeaponData& weapon : *weapons) {
        BaseWeaponUpgrade* upgrade = UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weapon.upgradeType);
        if (upgrade && upgrade->UpgradeLevel() == 0) upgrade->SetUpgradeLevel(1);
    }
}
#endif

WeaponDatabase* WeaponsController::Database() {
    WeaponsController* controller = instance.Get();
    return controller ? controller->database : nullptr;
}

}  // namespace Vornay
