#pragma once
// Holds the weapons, the selected one, the card counts and the key stages for the balance logic,
// and announces selection, upgrade, card and unlock changes. A weapon unlocks only in the unlock
// check (start-up and level completion), never when a card is added.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Game/Scripts/Upgrades/BaseWeaponUpgrade.h"
#include "game/Game/Scripts/WeaponSystem/GlobalWeaponsSave.h"
#include "game/Game/Scripts/WeaponSystem/WeaponDatabase.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

using WeaponDelagate = engine::Event<WeaponData*>;

class WeaponsController : public engine::Behaviour {
public:
    static constexpr const char* SAVE_NAME = "weapon_save";

    WeaponDatabase* database = nullptr;
    engine::Ref<engine::GameObject> cardTemplate;  // the card pickup

    void Initialise();
    static void CheckWeaponUpdateState();
    static void AddCards(const std::vector<WeaponType>* cards);
    static void AddCards(const std::vector<WeaponType>& cards) { AddCards(&cards); }
    static void AddCard(WeaponType type, int amount);
    static void OnWeaponSelected(int index);
    static void SelectWeapon(WeaponType type);
    static void WeaponUpgraded(WeaponData* data);
    [[nodiscard]] static WeaponData* GetCurrentWeapon();
    [[nodiscard]] static WeaponData* GetWeaponData(WeaponType type);
    [[nodiscard]] static const RarityData* GetRarityData(Rarity rarity);
    [[nodiscard]] static BaseWeaponUpgrade* GetCurrentWeaponUpgrade();
    [[nodiscard]] static BaseWeaponUpgrade* GetWeaponUpgrade(WeaponType type);
    [[nodiscard]] static bool IsWeaponUnlocked(WeaponType type);
    [[nodiscard]] static bool IsTutorialWeaponUpgraded();
    // An empty key list gives 0 and logs.
    [[nodiscard]] static int GetCeilingKeyPower(int currentKeyUpgrade);
#if GAME_DEVELOPMENT
    // Raises every locked weapon to level 1 without cards or events.
    static void UnlockAllWeaponsDev();
#endif

    [[nodiscard]] static WeaponDatabase* Database();
    [[nodiscard]] static int SelectedWeaponIndex();
    static void SetSelectedWeaponIndex(int index);
    [[nodiscard]] static int BasePower() { return basePower; }
    [[nodiscard]] static WeaponsController* Instance() { return instance.Get(); }

    static inline SimpleEvent OnNewWeaponSelected;
    static inline SimpleEvent OnWeaponUpgraded;
    static inline SimpleEvent OnWeaponCardsAmountChanged;
    static inline WeaponDelagate OnWeaponUnlocked;

    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("database", database);
        v("cardTemplate", cardTemplate);
    }

private:
    // The card pickup joins the drop service as the weapon-card factory.
    void RegisterCardDrop();

    static inline engine::Ref<WeaponsController> instance;
    static inline std::shared_ptr<GlobalWeaponsSave> save;
    static inline std::vector<const BaseWeaponUpgradeStage*> keyUpgradeStages;
    static inline std::vector<WeaponData>* weapons = nullptr;
    static inline std::map<WeaponType, int> weaponsLink;
    static inline int basePower = 0;
    static const bool resetHookRegistered;
};

}  // namespace Vornay
