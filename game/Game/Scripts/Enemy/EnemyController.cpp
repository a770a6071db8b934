/*
 * Connects the enemies database to the player's state and pools the off-screen arrows. Initialise
 * publishes the instance that the static calls go through and passes the reference health to the
 * database; OnLevelWillBeStarted later passes the current health and gun damage. The helpers at
 * the end fetch those figures from the character, weapon, upgrade and player code, with a plain
 * fallback when a source is absent. Arrows come from a pool built at the first request that can be
 * met.
 */
#include "game/Game/Scripts/Enemy/EnemyController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Engine.h"
#include "engine/core/Debug.h"
#include "game/ExtraComponents/Upgrades/UpgradesController.h"
#include "game/Game/Scripts/Characters/CharactersController.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/Upgrades/BaseWeaponUpgrade.h"
#include "game/Game/Scripts/WeaponSystem/BaseGunBehavior.h"
#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"

namespace Vornay {

ENGINE_COMPONENT(EnemyController);

namespace {

constexpr int INDICATORS_POOL_SIZE = 10;

// The canvas rectangle the container lies in: its top-most rect ancestor.
engine::RectTransform* CanvasRectOf(engine::RectTransform* rect) {
    // Climbs the whole parent chain and keeps the last rect met, so a plain transform in between
    // does not end the search. A rect with no rect above it is its own answer, and null gives
    // null.
    engine::RectTransform* top = rect;
    for (engine::Transform* t = rect ? rect->parent() : nullptr; t; t = t->parent()) {
        if (auto* r = dynamic_cast<engine::RectTransform*>(t)) top = r;
    }
    return top;
}

}  // namespace

void EnemyController::Initialise() {
    // Until this is set, Database() and TakeIndicator give null and OnLevelWillBeStarted does
    // nothing.
    instance = this;
    if (database) database->InitialiseStatsRealation(ReferenceCharacterHealth());
}

void EnemyController::OnLevelWillBeStarted() {
    if (EnemiesDatabase* db = Database()) db->SetCurrentCharacterStats(CurrentCharacterHealth(), CurrentWeaponDamage());
}

void EnemyController::OnDestroy() {
    if (indicatorPool) indicatorPool->Clear();
    indicatorPool.reset();
}

EnemiesDatabase* EnemyController::Database() {
    EnemyController* c = instance.Get();
    return c ? c->database : nullptr;
}

OffscreenEnemyIndicator* EnemyController::TakeIndicator(BaseEnemyBehavior* enemy) {
    EnemyController* c = instance.Get();
    if (!c || !enemy) return nullptr;
    engine::GameObject* arrowTemplate = c->indicatorTemplate.Get();
    if (!arrowTemplate) return nullptr;
    // A rect that is found is kept; a failed search is repeated at the next request, so an enemy
    // that asks too early simply gets no arrow.
    if (!c->indicatorsContainer) {
        if (engine::GameObject* found = engine::GameObject::Find(INDICATORS_CONTAINER_NAME)) {
            c->indicatorsContainer = dynamic_cast<engine::RectTransform*>(found->transform());
        }
    }
    engine::RectTransform* container = c->indicatorsContainer.Get();
    if (!container) return nullptr;
    // The pool takes the container in its settings, so it cannot be built before the container is
    // known.
    if (!c->indicatorPool) {
        PoolSettings settings(arrowTemplate, INDICATORS_POOL_SIZE, true, container);
        c->indicatorPool = std::make_unique<PoolGeneric<OffscreenEnemyIndicator>>(settings);
        c->indicatorPool->Initialize();
    }
    OffscreenEnemyIndicator* arrow = c->indicatorPool->GetPooledComponent(true);
    if (!arrow) return nullptr;
    arrow->Init(enemy, container, CanvasRectOf(container));
    return arrow;
}

void EnemyController::ReturnIndicator(OffscreenEnemyIndicator* indicator) {
    if (!indicator) return;
    // The link is cleared so that an idle arrow does not keep referring to an enemy that is gone.
    // The object is switched off, not destroyed.
    indicator->enemy = nullptr;
    indicator->gameObject()->SetActive(false);
}

std::vector<EnemyStats::WeaponReference> EnemyController::ReferenceWeapons() {
    std::vector<EnemyStats::WeaponReference> out;
    WeaponDatabase* weapons = WeaponsController::Database();
    if (!weapons) return out;
    for (const WeaponData& weapon : weapons->weapons) {
        // Stages count from 0, so index 1 is the second stage. A gun skipped here has no health
        // relation, and EnemyStats falls back to the authored hp when it is equipped.
        auto* upgrade = UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weapon.UpgradeType());
        // The weapon data refuses guns with fewer than two stages; a missing upgrade is skipped.
        const BaseWeaponUpgradeStage* reference = upgrade ? upgrade->GetStage(1) : nullptr;
        if (!reference) continue;
        out.push_back({weapon.Type(), reference->Damage().Lerp(0.5f)});
    }
    return out;
}

WeaponType EnemyController::EquippedWeapon() {
    const WeaponData* weapon = WeaponsController::GetCurrentWeapon();
    return weapon ? weapon->Type() : WeaponType::Minigun;
}

int EnemyController::ReferenceCharacterHealth() {
    const Character* first = CharactersController::GetCharacter(CharacterType::Character_01);
    // Reads the first upgrade, not the current one, so the reference stays put while the player
    // progresses.
    if (!first || first->Upgrades().empty()) return 0;
    return first->Upgrades().front().stats.health;
}

int EnemyController::CurrentCharacterHealth() {
    const Character* selected = CharactersController::SelectedCharacter();
    const CharacterUpgrade* upgrade = selected ? selected->GetCurrentUpgrade() : nullptr;
    return upgrade ? upgrade->stats.health : 0;
}

int EnemyController::CurrentWeaponDamage() {
    const CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    // Reads the gun the player is holding, so the player needs its weapon before
    // OnLevelWillBeStarted. A damage of 0 would scale the health of a kind with a matching
    // relation to 0.
    const BaseGunBehavior* gun = player ? player->Weapon() : nullptr;
    return gun ? gun->Damage().Lerp(0.5f) : 0;
}

}  // namespace Vornay
