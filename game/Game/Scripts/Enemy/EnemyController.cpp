#include "game/Game/Scripts/Enemy/EnemyController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Engine.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"

namespace Vornay {

ENGINE_COMPONENT(EnemyController);

namespace {

constexpr int INDICATORS_POOL_SIZE = 10;

// The canvas rectangle the container lies in: its top-most rect ancestor.
engine::RectTransform* CanvasRectOf(engine::RectTransform* rect) {
    engine::RectTransform* top = rect;
    for (engine::Transform* t = rect ? rect->parent() : nullptr; t; t = t->parent()) {
        if (auto* r = dynamic_cast<engine::RectTransform*>(t)) top = r;
    }
    return top;
}

}  // namespace

void EnemyController::Initialise() {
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
    engine::RectTransform* container = c->indicatorsContainer.Get();
    if (!arrowTemplate || !container) return nullptr;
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
    indicator->enemy = nullptr;
    indicator->gameObject()->SetActive(false);
}

std::vector<EnemyStats::WeaponReference> EnemyController::ReferenceWeapons() { return {}; }

WeaponType EnemyController::EquippedWeapon() { return WeaponType::Minigun; }

int EnemyController::ReferenceCharacterHealth() { return 0; }

int EnemyController::CurrentCharacterHealth() { return 0; }

int EnemyController::CurrentWeaponDamage() { return 0; }

}  // namespace Vornay
