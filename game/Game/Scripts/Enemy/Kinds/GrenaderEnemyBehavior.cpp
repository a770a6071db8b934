/*
 * Throws grenades in step with the animation. Attack only raises a flag on the animator; the Hit
 * callback does the throwing, and HitFinish lowers the flag and reports the attack as finished.
 * The grenades come from one named pool that the first thrower to wake creates and the rest look
 * up by name.
 */
#include "game/Game/Scripts/Enemy/Kinds/GrenaderEnemyBehavior.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Modules/PoolManager/PoolManager.h"

namespace Vornay {

ENGINE_COMPONENT(GrenaderEnemyBehavior);

namespace {
const int ANIMATOR_IS_SHOOTING = engine::Animator::StringToHash("Is Shooting");
constexpr int POOL_SIZE = 5;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* go = object.Get()) go->SetActive(shown);
}
}  // namespace

PoolGeneric<GrenadeBehavior>* GrenaderEnemyBehavior::GrenadePool() {
    if (!PoolManager::PoolExists(GRENADES_POOL_NAME)) return nullptr;
    return PoolManager::GetPoolByName<GrenadeBehavior>(GRENADES_POOL_NAME);
}

void GrenaderEnemyBehavior::Awake() {
    BaseEnemyBehavior::Awake();
    // The first thrower's templates fill the pool for everyone; later throwers leave it as it is.
    if (PoolManager::PoolExists(GRENADES_POOL_NAME)) return;
    std::vector<MultiPoolTemplate> templates;
    // The order is a contract with ThrowGrenade, which asks for index 0 for a plain thrower and 1
    // for an elite one.
    templates.emplace_back(grenadeTemplate.Get(), 50);
    templates.emplace_back(eliteGrenadeTemplate.Get(), 50);
    PoolManager::AddPool<GrenadeBehavior>(PoolSettings(GRENADES_POOL_NAME, std::move(templates), POOL_SIZE, true));
}

void GrenaderEnemyBehavior::FixedUpdate() {
    RecoverHitOffset();
    if (LevelController::IsGameplayActive()) FollowHealthbar();
}

void GrenaderEnemyBehavior::Attack() {
    if (auto* animator = Animator()) animator->SetBool(ANIMATOR_IS_SHOOTING, true);
}

void GrenaderEnemyBehavior::ThrowGrenade() {
    PoolGeneric<GrenadeBehavior>* pool = GrenadePool();
    engine::Transform* start = grenadeStartPosition.Get();
    if (!pool || !start) return;
    const int entry = IsElite() ? 1 : 0;
    engine::GameObject* go = pool->GetMultiPooledObjectByIndex(entry, PooledObjectSettings(true));
    auto* grenade = go ? go->GetComponent<GrenadeBehavior>() : nullptr;
    if (!grenade) return;
    // The target is read at the moment of release, so the throw goes to where it is now and not to
    // where it was when Attack began.
    grenade->Throw(start->position(), TargetPosition(), static_cast<float>(GetCurrentDamage()));
    // Hidden only after a real throw; the early returns above leave it showing.
    SetShown(grenadeObject, false);
}

void GrenaderEnemyBehavior::OnAnimatorCallback(EnemyCallbackType enemyCallbackType) {
    if (enemyCallbackType == EnemyCallbackType::Hit) {
        ThrowGrenade();
    } else if (enemyCallbackType == EnemyCallbackType::HitFinish) {
        if (auto* animator = Animator()) animator->SetBool(ANIMATOR_IS_SHOOTING, false);
        // Raised after the flag is lowered, so a listener that attacks again at once does not have
        // its new flag wiped.
        InvokeOnAttackFinished();
        SetShown(grenadeObject, true);
    }
}

void GrenaderEnemyBehavior::Unload() {
    BaseEnemyBehavior::Unload();
    // Grenades in the air belong to the room that goes.
    if (PoolGeneric<GrenadeBehavior>* pool = GrenadePool()) pool->ReturnToPoolEverything();
}

}  // namespace Vornay
