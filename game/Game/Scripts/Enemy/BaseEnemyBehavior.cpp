/*
 * Runs an enemy from spawn to death. Awake gathers the components and leaves the enemy dead with
 * its agent off; SetEnemyData chooses tier and stats, and Initialise, which needs both, brings it
 * to life and starts the state machine. TakeDamage lowers the health and at zero calls OnDeath,
 * which releases the ragdoll, drops the loot and reports the kill. Level listeners and delayed
 * calls capture a raw this, so Unload has to cancel them before the object goes.
 */
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"

#include <algorithm>

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Shader.h"
#include "engine/text/NumberFormat.h"
#include "game/ExtraComponents/FloatingText/FloatingTextController.h"
#include "game/Game/Scripts/DropAndChests/Drop.h"
#include "game/Game/Scripts/Enemy/EnemyAnimationCallback.h"
#include "game/Game/Scripts/Enemy/EnemyController.h"
#include "game/Game/Scripts/Enemy/OffscreenEnemyIndicator.h"
#include "game/Game/Scripts/Enemy/WeaponRigBehavior.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/LevelSystem/NavMeshController.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/Tween/Cases/RendererTweenCases.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

using engine::Vector3;

ENGINE_METHOD(BaseEnemyBehavior, OnAnimatorCallback);

namespace {

const engine::Color HIT_OVERLAY_COLOR(0.6f, 0.6f, 0.6f, 1.0f);
const int ANIMATOR_HIT_TRIGGER = engine::Animator::StringToHash("Hit");
const int ANIMATOR_HIT_INDEX = engine::Animator::StringToHash("Hit Index");
const int ANIMATOR_MOVEMENT_SPEED = engine::Animator::StringToHash("Movement Speed");
const int SHADER_HIT_SHINE_COLOR = engine::Shader::PropertyToID("_EmissionColor");
const int SHADER_MASK_PERCENT = engine::Shader::PropertyToID("_MaskPercent");

constexpr float KNOCK_BACK_DISTANCE = 0.15f;
constexpr float KNOCK_BACK_DECAY = 0.8f;
constexpr float KNOCK_BACK_QUIET_TIME = 0.5f;
constexpr float HIT_SHINE_INTERVAL = 0.11f;
constexpr float HIT_SHINE_DURATION = 0.32f;
constexpr float FLOATING_TEXT_INTERVAL = 0.18f;
constexpr float RAGDOLL_FREEZE_DELAY = 2.0f;

// A vector of almost no length has no direction; zero avoids dividing by its length, for example
// when the enemy stands right on the player.
Vector3 NormalisedOrZero(const Vector3& v) { return v.magnitude() > 1e-5f ? v.normalized() : Vector3::zero; }

float RandomAngle() { return engine::Random::Range(0.0f, 360.0f); }

}  // namespace

void BaseEnemyBehavior::Awake() {
    // Until Initialise clears this, TakeDamage and OnDeath return at once.
    isDead = true;
    navMeshAgent = GetComponent<engine::NavMeshAgent>();
    enemyCollider = GetComponent<engine::CapsuleCollider>();
    enemyRigidbody = GetComponent<engine::Rigidbody>();
    ragdoll.Initialise(transform());
    hitShinePropertyBlock = engine::MaterialPropertyBlock();
    if (auto* callback = enemyAnimationCallback.Get()) callback->Initialise(this);
    if (auto* agent = navMeshAgent.Get()) {
        agent->SetEnabled(false);
        // Taken before OnNavMeshUpdated replaces the agent's speed with the one from the stats. It
        // stays the reference that SetAnimMovementMultiplier divides by.
        runningSpeed = agent->speed();
        walkingSpeed = runningSpeed / 2.0f;
    }
    if (auto* collider = baseHitCollider.Get()) collider->SetEnabled(true);
    FindStateMachine();
    for (auto& rig : weapons) {
        if (auto* r = rig.Get()) r->Initialise(this);
    }
}

void BaseEnemyBehavior::OnDestroy() {
    // A destroyed enemy must leave nothing behind that could call back into it.
    Unload();
}

float BaseEnemyBehavior::MaxHealth() const {
    // With 100 health and an elite multiplier of 2 the maximum is 200; a regular enemy has 100.
    // The tier must therefore be set before Initialise fills the health.
    const float mult = tier == EnemyTier::Elite ? stats->EliteHealthMult() : 1.0f;
    // A bar and a kill need a positive maximum, whatever the data says.
    return std::max(1.0f, stats->Hp() * mult);
}

void BaseEnemyBehavior::SetEnemyData(const Vornay::EnemyData* data, bool isElite) {
    eliteCase.Validate();
    if (isElite) {
        tier = EnemyTier::Elite;
        // Elite overrides any tier, while a boss passed as not elite stays a boss and keeps its
        // look.
        eliteCase.SetElite();
    } else if (tier != EnemyTier::Boss) {
        tier = EnemyTier::Regular;
        eliteCase.SetRegular();
    }
    if (!data) return;
    enemyData = *data;
    // The other methods use stats without a null check, so data without stats gets a default
    // object.
    stats = enemyData.stats ? enemyData.stats : std::make_shared<EnemyStats>();
    visionRange = stats->VisionRange();
}

void BaseEnemyBehavior::Initialise() {
    characterBehaviour = CharacterBehaviour::GetBehaviour();
    // With no character the target is null, and TargetPosition then answers with the enemy's own
    // position.
    target = characterBehaviour ? characterBehaviour->transform() : nullptr;
    hitOffsetMult = 1.0f;

    transform()->SetLocalScale(Vector3::one);
    // While alive the body is kinematic and its collider a trigger, so the agent and the transform
    // move it, not physics.
    if (auto* body = enemyRigidbody.Get()) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }
    if (auto* collider = enemyCollider.Get()) collider->SetIsTrigger(true);
    if (auto* animator = animatorRef.Get()) animator->gameObject()->SetActive(true);

    // Filled before the health bar is set up, as the bar is handed this enemy as its source.
    currentHealth = MaxHealth();

    if (auto* bar = healthbarBehaviour.Get()) {
        const LevelData* level = LevelController::CurrentLevelData();
        bar->Initialise(transform(), this, true, bar->HealthbarOffset(), level ? level->enemiesLevel : 0,
                        tier == EnemyTier::Elite);
    }
    isDead = false;

    // Leads to OnNavMeshUpdated, which turns on the agent that Awake or a death turned off.
    NavMeshController::InvokeOrSubscribe(this);

    // A revive initialises again: never hold two subscriptions.
    StopSubscriptions();
    playerDiedToken = LevelController::AddPlayerDiedListener([this] { OnRoomDone(); });
    playerExitToken = LevelController::AddPlayerExitLevelListener([this] { OnRoomDone(); });
    subscribedToLevel = true;

    if (auto* collider = baseHitCollider.Get()) collider->SetEnabled(true);
    hasTakenDamage = false;
    StartStateMachine();

    for (auto& rig : weapons) {
        if (auto* r = rig.Get()) r->SetEnabled(true);
    }

    // OnDeath gives the indicator back, so a revive takes a new one, while a repeated Initialise
    // keeps the one it has.
    if (!indicator) indicator = EnemyController::TakeIndicator(this);
}

void BaseEnemyBehavior::OnRoomDone() {
    StopSubscriptions();
    // Once the room is over, the pending ragdoll freeze is dropped as well.
    TweenExtensions::KillActive(ragdollCase);
}

void BaseEnemyBehavior::StopSubscriptions() {
    // The flag makes a second call harmless, so Initialise, OnRoomDone and Unload can all call
    // this freely.
    if (!subscribedToLevel) return;
    LevelController::RemovePlayerDiedListener(playerDiedToken);
    LevelController::RemovePlayerExitLevelListener(playerExitToken);
    playerDiedToken = 0;
    playerExitToken = 0;
    subscribedToLevel = false;
}

void BaseEnemyBehavior::OnNavMeshUpdated() {
    auto* agent = navMeshAgent.Get();
    if (!agent) return;
    agent->SetEnabled(true);
    // Each update of the mesh applies these again, so a speed changed on the agent in between is
    // overwritten.
    agent->SetStoppingDistance(stats->PreferedDistanceToPlayer());
    agent->SetSpeed(stats->MoveSpeed());
    agent->SetAngularSpeed(stats->AngularSpeed());
}

void BaseEnemyBehavior::TakeDamage(float damage, const Vector3& projectilePosition, const Vector3& projectileDirection) {
    if (damage <= 0.0f) return;
    // A second death would report the kill twice; the killing hit itself still reacts below.
    if (isDead) return;

    // The health never goes below zero: 30 health and 50 damage leave 0, which is what the check
    // for death relies on.
    currentHealth = engine::Mathf::Clamp(currentHealth - damage, 0.0f, MaxHealth());
    if (auto* bar = healthbarBehaviour.Get()) bar->OnHealthChanged();
    // Moves the point back along the shot: a projectile at x 5 with direction 1 gives x 4. It must
    // be set before OnDeath, because ReleaseRagdoll uses it as the centre of the force.
    lastProjectilePosition = projectilePosition - projectileDirection;

    if (currentHealth <= 0.0f) OnDeath();

    // Knock-back away from the player; repeated hits push less and less.
    const Vector3 away = NormalisedOrZero(Position() - TargetPosition());
    // With a multiplier that starts at 1, hits in a row push 0.15, then 0.12, then 0.096.
    // RecoverHitOffset brings it back after a quiet time.
    transform()->SetPosition(Position() + away * (KNOCK_BACK_DISTANCE * hitOffsetMult));
    hitOffsetMult *= KNOCK_BACK_DECAY;

    const float now = engine::Time::realtimeSinceStartup();
    // Limits the flash, not the damage: with hits at 0, 0.05, 0.10 and 0.15 seconds, only the
    // first and the last flash. The fade lasts longer than this interval, so the running one is
    // killed first.
    if (now - lastHitShineTime >= HIT_SHINE_INTERVAL) {
        lastHitShineTime = now;
        TweenExtensions::KillActive(hitShineTweenCase);
        if (auto* renderer = meshRenderer.Get()) {
            // Reads the renderer's current block first, so that other values in it, such as the
            // mask percent, survive the write.
            renderer->GetPropertyBlock(hitShinePropertyBlock);
            hitShinePropertyBlock.SetColor(SHADER_HIT_SHINE_COLOR, HIT_OVERLAY_COLOR);
            renderer->SetPropertyBlock(hitShinePropertyBlock);
            hitShineTweenCase = RendererTweenCases::DOPropertyBlockColor(
                renderer, SHADER_HIT_SHINE_COLOR, hitShinePropertyBlock, engine::Color(0.0f, 0.0f, 0.0f, 1.0f),
                HIT_SHINE_DURATION);
        }
    }

    // Has its own, longer interval, so a hit may flash without showing a number. The skipped
    // damage isn't added to the next text.
    if (now - lastFlotingTextTime >= FLOATING_TEXT_INTERVAL) {
        lastFlotingTextTime = now;
        // One draw per statement, the last coordinate first: the order of a call's arguments is up to the
        // compiler, and a seeded run must come out the same from every build (this is the order g++ used).
        const float offsetZ = engine::Random::Range(-0.1f, 0.1f);
        const Vector3 offset(engine::Random::Range(-0.3f, 0.3f), stats->HitTextOffsetY(), offsetZ);
        const Vector3 at = Position() + transform()->forward() * stats->HitTextOffsetForward() + offset;
        FloatingTextController::SpawnFloatingText("Hit", "-" + engine::FormatNumber(damage, "F0"), at,
                                                  engine::Quaternion::identity, 1.0f);
    }

    lastDamagedTime = now;
    OnTakenDamage.Invoke();
    hasTakenDamage = true;
}

void BaseEnemyBehavior::RecoverHitOffset() {
    // Waits half a second after the last hit, then regains one unit per second: from 0.8 it takes
    // about 0.2 seconds to be back at full push.
    if (hitOffsetMult < 1.0f && engine::Time::realtimeSinceStartup() - lastDamagedTime > KNOCK_BACK_QUIET_TIME) {
        hitOffsetMult += engine::Time::fixedDeltaTime();
    }
}

void BaseEnemyBehavior::FollowHealthbar() {
    if (auto* bar = healthbarBehaviour.Get()) bar->FollowUpdate();
}

// Runs the recovery at the fixed step, which is why it adds fixedDeltaTime.
void BaseEnemyBehavior::FixedUpdate() {
    RecoverHitOffset();
    FollowHealthbar();
}

void BaseEnemyBehavior::OnDeath() {
    if (isDead) return;
    // Set before anything else, so that a call back into TakeDamage or OnDeath during the steps
    // below has no effect.
    isDead = true;
    if (auto* agent = navMeshAgent.Get()) agent->SetEnabled(false);
    if (auto* bar = healthbarBehaviour.Get()) bar->DisableBar();
    if (auto* collider = enemyCollider.Get()) collider->SetIsTrigger(false);
    // Must be off before ReleaseRagdoll, so the animation no longer drives the pose the ragdoll
    // takes over.
    if (auto* animator = animatorRef.Get()) animator->SetEnabled(false);
    if (auto* body = enemyRigidbody.Get()) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }
    if (auto* collider = baseHitCollider.Get()) collider->SetEnabled(false);

    for (auto& rig : weapons) {
        if (auto* r = rig.Get()) r->SetEnabled(false);
    }
    ReleaseRagdoll();

    // Loot is dropped while the enemy still stands where it died, before the level and the
    // listeners hear of the kill.
    DropResources();

    if (const Sounds* sounds = AudioController::GetSounds(); sounds && !sounds->enemyScreems.empty()) {
        // The upper bound is exclusive, so the index stays inside the list; the empty list is
        // ruled out above.
        const int i = engine::Random::Range(0, static_cast<int>(sounds->enemyScreems.size()));
        AudioController::PlaySound(sounds->enemyScreems[static_cast<std::size_t>(i)], 1.0f, 1.0f);
    }

    ReturnIndicator();

    LevelController::OnEnemyKilled(this);
    OnDiedEvent.Invoke(this);

    hasTakenDamage = false;
    StopStateMachine();
}

void BaseEnemyBehavior::ReleaseRagdoll() {
    ragdoll.ActivateWithForce(lastProjectilePosition, deathExplosionForce, deathExplosionRadius);
    // A second release restarts the delay, so an older call can't freeze the new ragdoll early.
    TweenExtensions::KillActive(ragdollCase);
    ragdollCase = Tween::DelayedCall(RAGDOLL_FREEZE_DELAY, [this] { ragdoll.Disable(); });
}

void BaseEnemyBehavior::DropResources() {
    // No loot, heals included, falls once gameplay has stopped.
    if (!LevelController::IsGameplayActive()) return;
    for (std::size_t i = 0; i < dropData.size(); ++i) {
        const DropData& entry = dropData[i];
        if (entry.dropType == DropableItemType::Currency) {
            DropCurrency(entry, static_cast<int>(i));
        } else if (entry.dropType == DropableItemType::WeaponCard) {
            // An amount of 3 becomes three separate drops of one each; an amount of zero drops
            // nothing.
            for (int k = 0; k < entry.amount; ++k) {
                DropData card = entry.Clone();
                card.amount = 1;
                Drop::DropItem(card, Position(), Vector3::zero, DropFallingStyle::Default, 0.6f, -1.0f);
            }
        } else {
            for (int k = 0; k < entry.amount; ++k) {
                DropData item = entry.Clone();
                item.amount = 1;
                Drop::DropItem(item, Position(), Vector3(0.0f, RandomAngle(), 0.0f), DropFallingStyle::Default, 0.6f, -1.0f);
            }
        }
    }

    const LevelData* level = LevelController::CurrentLevelData();
    const float healChance = level ? level->healSpawnPercent : 0.0f;
    // The value is compared as it is, so healSpawnPercent is a fraction: 0.25 means about one kill
    // in four. The roll is made once per enemy, whatever the entries above dropped.
    if (engine::Random::value() <= healChance) {
        DropData heal;
        heal.dropType = DropableItemType::Heal;
        heal.amount = stats->HpForPlayer().Random();
        Drop::DropItem(heal, Position(), Vector3(0.0f, RandomAngle(), 0.0f), DropFallingStyle::Coin, 0.3f, -1.0f);
    }
}

void BaseEnemyBehavior::DropCurrency(const DropData& entry, int index) {
    const int wanted = tier == EnemyTier::Elite ? engine::Random::Range(7, 11) : engine::Random::Range(3, 6);
    // There are never more piles than coins: a wanted 5 with an amount of 2 gives two piles. The
    // lower bound of 1 keeps the count positive for an empty amount, which the next check then
    // skips.
    const int piles = std::max(1, std::min(wanted, entry.amount));
    if (entry.amount > 0) {
        for (int part : LevelController::SplitIntEqually(entry.amount, piles)) {
            DropData pile = entry.Clone();
            pile.amount = part;
            // Copies the pile, because the loop variable is gone when a delayed call runs.
            // Position is read only then, so the pile falls where the enemy is at that time.
            auto dropPile = [this, pile] {
                Drop::DropItem(pile, Position(), Vector3(0.0f, RandomAngle(), 0.0f), DropFallingStyle::Coin, 0.5f,
                               -1.0f, false);
            };
            // Spreads the entries out by their place in the list: index 0 drops at once, index 2
            // after 0.1 seconds. All piles of one entry fall together.
            const float delay = static_cast<float>(index) * 0.05f;
            if (delay <= 0.0f) {
                dropPile();
            } else {
                // Tracked so that Unload can cancel a pile that is still waiting and holds this.
                Track(Tween::DelayedCall(delay, dropPile));
            }
        }
    }
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->coinAppear, 0.6f, 1.0f);
}

// Listeners hear true once when a stun begins and false once when it ends. A stun at 10 for 2
// seconds ends at 12; another at 10.5 for 1 second is ignored, and one at 11 for 3 seconds moves
// the end to 14 without a new event.
void BaseEnemyBehavior::Stun(float duration) {
    const float end = engine::Time::time() + duration;
    // Overlapping stuns are one stun that lasts until the later end.
    if (isStuned && end <= stunEndTime) return;
    const bool started = !isStuned;
    isStuned = true;
    stunEndTime = end;
    TweenExtensions::KillActive(stunCase);
    stunCase.reset();
    if (started) OnStunned.Invoke(true);
    auto finish = [this] {
        isStuned = false;
        stunCase.reset();
        OnStunned.Invoke(false);
    };
    stunCase = Tween::DelayedCall(duration, finish);
    // If no tween was made, the stun ends here, or it would last forever. The isStuned check
    // avoids a second end when the call has already run.
    if (!stunCase && isStuned) finish();
}

int BaseEnemyBehavior::GetCurrentDamage() const {
    const float mult = tier == EnemyTier::Elite ? stats->EliteDamageMult() : 1.0f;
    // Rolls anew on each call and cuts the fraction off: a roll of 7 with a multiplier of 1.5
    // gives 10. Keep the result if one attack needs the same number twice.
    return static_cast<int>(static_cast<float>(stats->Damage().Random()) * mult);
}

bool BaseEnemyBehavior::IsTargetInVisionRange() const {
    return Vector3::Distance(Position(), TargetPosition()) <= visionRange;
}

bool BaseEnemyBehavior::IsTargetInAttackRange() const {
    return Vector3::Distance(Position(), TargetPosition()) <= stats->AttackDistance();
}

bool BaseEnemyBehavior::IsTargetInFleeRange() const {
    return Vector3::Distance(Position(), TargetPosition()) <= stats->FleeDistance();
}

bool BaseEnemyBehavior::IsTargetInSight() const {
    engine::Transform* player = target.Get();
    if (!player) return false;
    Vector3 from = Position();
    Vector3 to = player->position();
    // Both ends are set to the same height, so the ray runs level and differences in pivot height
    // don't matter.
    from.y = 1.0f;
    to.y = 1.0f;
    const Vector3 direction = NormalisedOrZero(to - from);
    engine::RaycastHit hit;
    // The ray is no longer than the attack distance, so a player in plain view but farther away
    // counts as out of sight.
    if (!engine::Physics::Raycast(from, direction, hit, stats->AttackDistance(), SIGHT_LAYER_MASK)) return false;
    engine::Collider* collider = hit.collider;
    // The first thing hit must be the player's own object; a wall in between, or a collider on a
    // child object, gives false.
    return collider && collider->gameObject() == player->gameObject();
}

void BaseEnemyBehavior::MoveToPoint(const Vector3& point) {
    auto* agent = navMeshAgent.Get();
    // An agent takes orders only while it is enabled, active and on the mesh; otherwise the
    // request is dropped, not kept for later.
    if (!agent || !agent->enabled() || !agent->isOnNavMesh() || !gameObject()->activeInHierarchy()) return;
    agent->SetIsStopped(false);
    agent->SetDestination(point);
}

void BaseEnemyBehavior::StopMoving() {
    auto* agent = navMeshAgent.Get();
    if (!gameObject()->activeInHierarchy() || !agent || !agent->enabled() || !agent->isOnNavMesh()) return;
    agent->SetIsStopped(true);
}

void BaseEnemyBehavior::SetAnimMovementMultiplier(float multiplier) {
    auto* animator = animatorRef.Get();
    auto* agent = navMeshAgent.Get();
    if (!animator || !agent) return;
    // A runningSpeed of 4 and an agent speed of 2 give 0.5 before the multiplier. A zero
    // runningSpeed gives 0 instead of a division by zero.
    const float ratio = runningSpeed > 0.0f ? agent->speed() / runningSpeed : 0.0f;
    animator->SetFloat(ANIMATOR_MOVEMENT_SPEED, ratio * multiplier);
}

// The upper bound is exclusive, so this picks animation 0 or 1.
void BaseEnemyBehavior::HitAnimation() { HitAnimation(engine::Random::Range(0, 2)); }

void BaseEnemyBehavior::HitAnimation(int index) {
    if (auto* animator = animatorRef.Get()) {
        animator->SetTrigger(ANIMATOR_HIT_TRIGGER);
        animator->SetInteger(ANIMATOR_HIT_INDEX, index);
    }
    // Stores the moment when the cooldown ends, in scaled game time, not the moment of the hit.
    hitAnimationTime = engine::Time::time() + HIT_ANIMATION_COOLDOWN;
}

void BaseEnemyBehavior::SetMaskPercent(float percent) {
    auto* renderer = meshRenderer.Get();
    if (!renderer) return;
    // Shares the block with the hit flash and so starts from what the renderer holds; writing a
    // stale block would bring back an old flash colour.
    renderer->GetPropertyBlock(hitShinePropertyBlock);
    hitShinePropertyBlock.SetFloat(SHADER_MASK_PERCENT, percent);
    renderer->SetPropertyBlock(hitShinePropertyBlock);
}

void BaseEnemyBehavior::EnableRagdoll(float force, const Vector3& point) {
    // Unlike ReleaseRagdoll, this plans no freeze, and the caller chooses the force and its
    // centre.
    ragdoll.ActivateWithForce(point, force, deathExplosionRadius);
}

// Also run by OnDestroy, so it has to work twice in a row and on an enemy that was never
// initialised. Killing the stun here ends it without telling the OnStunned listeners.
void BaseEnemyBehavior::Unload() {
    StopStateMachine();
    StopSubscriptions();
    TweenExtensions::KillActive(ragdollCase);
    TweenExtensions::KillActive(hitShineTweenCase);
    TweenExtensions::KillActive(stunCase);
    stunCase.reset();
    isStuned = false;
    KillTracked();
    ReturnIndicator();
    if (auto* bar = healthbarBehaviour.Get()) bar->Destroy();
    if (auto* agent = navMeshAgent.Get(); agent && agent->gameObject()->activeInHierarchy() && agent->enabled() &&
                                          agent->isOnNavMesh()) {
        agent->SetIsStopped(true);
    }
}

void BaseEnemyBehavior::ReturnIndicator() {
    if (auto* arrow = indicator.Get()) EnemyController::ReturnIndicator(arrow);
    // Cleared after the return, so that the same arrow isn't handed back twice, first by OnDeath
    // and then by Unload.
    indicator = nullptr;
}

void BaseEnemyBehavior::FindStateMachine() {
    if (stateMachine) return;
    for (engine::Component* c : gameObject()->GetComponents<engine::Component>()) {
        // The machine is found by its interface, not by a fixed class, so an enemy can carry any
        // machine; the first match is kept.
        if (auto* machine = dynamic_cast<IStateMachine*>(c)) {
            stateMachine = machine;
            return;
        }
    }
}

void BaseEnemyBehavior::StartStateMachine() {
    FindStateMachine();
    IStateMachine* machine = stateMachine.Get();
    if (!machine) return;
    // A machine that is still running is stopped before it starts again, so a revive begins from a
    // fresh start.
    StopStateMachine();
    machineRunning = true;
    machine->StartMachine();
}

void BaseEnemyBehavior::StopStateMachine() {
    const bool wasRunning = machineRunning;
    // Cleared before StopMachine is called, so a stop requested from inside it does nothing.
    machineRunning = false;
    if (IStateMachine* machine = stateMachine.Get(); machine && wasRunning) machine->StopMachine();
}

void BaseEnemyBehavior::Track(const std::shared_ptr<TweenCase>& tweenCase) {
    if (!tweenCase) return;
    // Finished cases are removed on each add, so the list doesn't grow over a long life.
    std::erase_if(trackedCases, [](const std::shared_ptr<TweenCase>& c) { return !c || !c->IsActive(); });
    trackedCases.push_back(tweenCase);
}

void BaseEnemyBehavior::KillTracked() {
    for (auto& c : trackedCases) TweenExtensions::KillActive(c);
    trackedCases.clear();
}

bool BaseEnemyBehavior::IsVisible() const {
    auto* renderer = meshRenderer.Get();
    return renderer && renderer->isVisible();
}

Vector3 BaseEnemyBehavior::Position() const { return transform()->position(); }
void BaseEnemyBehavior::SetPosition(const Vector3& position) { transform()->SetPosition(position); }
engine::Quaternion BaseEnemyBehavior::Rotation() const { return transform()->rotation(); }
void BaseEnemyBehavior::SetRotation(const engine::Quaternion& rotation) { transform()->SetRotation(rotation); }

Vector3 BaseEnemyBehavior::TargetPosition() const {
    if (auto* t = target.Get()) return t->position();
    // Without a target the distance reads as zero and TakeDamage finds no direction to push in.
    return Position();
}

}  // namespace Vornay
