/*
 * Runs the boss from its hidden start to its ragdoll. Initialise leaves it invisible with isDead
 * set, Enter shows it and plays the entrance clip, and the landing event clears isDead, which
 * opens it to damage and to the physics step. PerformHit and PerformKick turn the boss, stop it
 * and start a clip; the clip's events come back through OnAnimatorCallback, and only then does a
 * bomb fly or a kick hurt. shotsAmount and bombPoint carry a volley from PerformHit through the
 * ThrowBomb calls that follow.
 */
#include "game/Game/Scripts/Enemy/Bosses/BossBomberBehaviour.h"

#include "engine/assets/Registration.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"
#include "game/Game/Scripts/Camera/CameraController.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateHelpers.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

using engine::Vector3;

ENGINE_COMPONENT(BossBomberBehaviour);

namespace {
// Hashed once at start-up, so later calls pass plain ints. Death and Enter are played as animator
// states; the others are set as bools, triggers or a float, so each string has to match the right
// kind of name in the controller.
const int ANIMATOR_ATTACK = engine::Animator::StringToHash("Attack");
const int ANIMATOR_DEATH = engine::Animator::StringToHash("Death");
const int ANIMATOR_ENTER = engine::Animator::StringToHash("Enter");
const int ANIMATOR_SHOOTING = engine::Animator::StringToHash("Shooting");
const int ANIMATOR_KICK = engine::Animator::StringToHash("Kick");
const int ANIMATOR_RUNNING = engine::Animator::StringToHash("Running");
const int ANIMATOR_MOVEMENT_SPEED = engine::Animator::StringToHash("Movement Speed");
const int PARTICLE_STEP = ParticlesController::GetHash("Boss Step");
const int PARTICLE_DEATH_FALL = ParticlesController::GetHash("Boss Death Fall");
const int PARTICLE_ENTER_FALL = ParticlesController::GetHash("Boss Enter Fall");
const int PARTICLE_KICK = ParticlesController::GetHash("Boss Kick");
constexpr int POOL_SIZE = 3;
constexpr float TURN_RATE = 50.0f;
constexpr float FALL_SHAKE_GAIN = 1.4f;
constexpr float BOMB_SHAKE_GAIN = 1.4f;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* go = object.Get()) go->SetActive(shown);
}
}  // namespace

void BossBomberBehaviour::Awake() {
    BaseEnemyBehavior::Awake();
    if (auto* collider = bossCollider.Get()) collider->SetEnabled(false);
    // Without a template the pool stays null, which ThrowBomb and Unload both check.
    if (engine::GameObject* bomb = bulletTemplate.Get()) {
        bulletPool = std::make_unique<PoolGeneric<BossBombBehaviour>>(PoolSettings(bomb, POOL_SIZE, true));
        bulletPool->Initialize();
    }
}

void BossBomberBehaviour::Initialise() {
    BaseEnemyBehavior::Initialise();
    // Squared once here, so FixedUpdate can set it against the agent's squared velocity without
    // taking a root.
    sqrSpeed = stats->MoveSpeed() * stats->MoveSpeed();
    if (engine::Transform* weapon = weaponTransform.Get()) {
        weapon->SetParent(weaponHolderTransform.Get(), false);
        // The pose is cleared after the reparenting because local values count from the new
        // parent; the weapon then sits exactly on its holder.
        weapon->SetLocalPosition(Vector3::zero);
        weapon->SetLocalRotation(engine::Quaternion::identity);
    }
    // Hidden and untouchable until it lands.
    isDead = true;
    // isDead is also true for a killed boss, so this second flag is what tells one that has yet to
    // arrive from one that is finished.
    awaitingEntrance = true;
    mainCameraCase = CameraController::GetCamera(CameraType::Main);
    SetShown(graphicsObject, false);
    if (auto* bar = healthbarBehaviour.Get()) bar->DisableBar();
    if (auto* rig = weaponRigBehavior.Get()) rig->SetEnabled(true);
    // The weapon has its own switch: Enter brings back the body, but the weapon stays hidden until
    // OnEnterFall.
    if (engine::Transform* weapon = weaponTransform.Get()) weapon->gameObject()->SetActive(false);
}

// Shows the boss but leaves isDead set, so hits during the fall are still ignored by TakeDamage.
// The landing event ends that, not this method.
void BossBomberBehaviour::Enter() {
    SetShown(graphicsObject, true);
    if (auto* bar = healthbarBehaviour.Get()) bar->EnableBar();
    if (auto* animator = Animator()) animator->Play(ANIMATOR_ENTER, -1, 0.0f);
}

// Hands over the player's position as it is at this moment; a moving player is followed only if
// the caller keeps calling.
void BossBomberBehaviour::ChasePlayer() {
    MoveToPoint(TargetPosition());
    if (auto* animator = Animator()) animator->SetBool(ANIMATOR_RUNNING, true);
}

void BossBomberBehaviour::Idle() {
    // The boss's own spot replaces the last chase point before the stop, so no old goal is left
    // behind.
    MoveToPoint(Position());
    StopMoving();
    if (auto* animator = Animator()) animator->SetBool(ANIMATOR_RUNNING, false);
}

void BossBomberBehaviour::LookAtPlayer() {
    const Vector3 direction = EnemyStateHelpers::FlatDirectionOrZero(TargetPosition() - Position());
    // A zero direction has no rotation to look along, so the boss then keeps the one it has.
    if (direction != Vector3::zero) SetRotation(engine::Quaternion::LookRotation(direction));
}

// Starts a volley without throwing anything. The count is refilled here, before the clip's Hit
// events arrive, and any shots left from an interrupted volley are overwritten.
void BossBomberBehaviour::PerformHit() {
    MoveToPoint(Position());
    StopMoving();
    LookAtPlayer();
    shotsAmount = shotsPerAttempt;
    if (auto* animator = Animator()) {
        animator->SetBool(ANIMATOR_RUNNING, false);
        animator->SetBool(ANIMATOR_SHOOTING, true);
        animator->SetTrigger(ANIMATOR_ATTACK);
    }
    // The first bomb goes to where the player stood when the attack began; ThrowBomb picks the
    // scattered points for the later ones.
    bombPoint = TargetPosition();
}

// Deals no damage itself. Kick does that on the BossKick event, after measuring the distance
// again.
void BossBomberBehaviour::PerformKick() {
    LookAtPlayer();
    StopMoving();
    if (auto* animator = Animator()) {
        animator->SetBool(ANIMATOR_RUNNING, false);
        animator->SetBool(ANIMATOR_SHOOTING, false);
        animator->SetTrigger(ANIMATOR_KICK);
    }
    // Tracked so that an unload can cancel it. The sound is timed from the start of the clip and
    // plays whether or not the kick connects.
    Track(Tween::DelayedCall(0.3f, [] {
        if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->punch1, 1.0f);
    }));
}

void BossBomberBehaviour::Shake(float duration, float gain) {
    if (mainCameraCase) mainCameraCase->Shake(0.04f, 0.04f, duration, gain);
}

float BossBomberBehaviour::BombShakeDuration(float distanceToPlayer, bool playerHitted) const {
    if (playerHitted) return bombShakeDurationMax;
    // With the defaults (0.2 to 0.6 s over 10 units) a blast 5 units away gives share 0.5, k 0.5
    // and 0.2 + 0.4 * 0.5 = 0.4 s. A bombShakeDistance of 0 skips the division and gives the
    // longest shake at any distance.
    const float share = bombShakeDistance == 0.0f ? 0.0f : engine::Mathf::Clamp01(distanceToPlayer / bombShakeDistance);
    const float k = 1.0f - share;
    // At or beyond the limit there is no shake at all. Without this exit the formula would still
    // return the minimum, so the length drops from about 0.2 s to 0 at the edge.
    if (k == 0.0f) return 0.0f;
    return bombShakeDurationMin + (bombShakeDurationMax - bombShakeDurationMin) * k;
}

void BossBomberBehaviour::OnBombExploded(BossBombBehaviour* bomb, bool playerHitted) {
    if (!bomb) return;
    const float distance = Vector3::Distance(TargetPosition(), bomb->transform()->position());
    const float duration = BombShakeDuration(distance, playerHitted);
    if (duration > 0.0f) Shake(duration, BOMB_SHAKE_GAIN);
}

// isDead is tested twice: first to ignore hits on a hidden or dying boss, then again because the
// base call may have killed it.
void BossBomberBehaviour::TakeDamage(float damage, const Vector3& projectilePosition, const Vector3& projectileDirection) {
    if (isDead) return;
    BaseEnemyBehavior::TakeDamage(damage, projectilePosition, projectileDirection);
    // The death animation plays on the killing hit, not a hit reaction.
    if (isDead) return;
    if (engine::Time::time() > hitAnimationTime) HitAnimation();
}

// Does not call the base version, so every death step the boss needs has to be listed here.
void BossBomberBehaviour::OnDeath() {
    if (isDead) return;
    // Set before anything else, so a nested OnDeath or TakeDamage returns at once and the drops
    // and kill reports happen a single time. Listeners of OnDiedEvent already see the boss as
    // dead.
    isDead = true;
    awaitingEntrance = false;
    StopStateMachine();
    if (auto* agent = NavMeshAgent()) agent->SetEnabled(false);
    if (auto* bar = healthbarBehaviour.Get()) bar->DisableBar();
    if (auto* animator = Animator()) animator->Play(ANIMATOR_DEATH, -1, 0.0f);
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->bossScream, 0.6f);
    DropResources();
    ReturnIndicator();
    LevelController::OnEnemyKilled(this);
    OnDiedEvent.Invoke(this);
    if (auto* rig = weaponRigBehavior.Get()) rig->SetEnabled(false);
    ReleaseRagdoll();
}

// Falls back to the boss's own position when the bone is not assigned.
void BossBomberBehaviour::PlayAt(int particleHash, engine::Transform* at) {
    if (auto effect = ParticlesController::PlayParticle(particleHash)) {
        effect->SetPosition(at ? at->position() : Position());
    }
}

// Throws one bomb at the point chosen earlier, then chooses the next point. With 3 shots the count
// runs 3, 2, 1, 0 over three Hit events, and the third sends the boss running again.
void BossBomberBehaviour::ThrowBomb() {
    // A clip that fires more hits than the volley has bombs throws no extra one.
    if (shotsAmount <= 0 || !bulletPool) return;
    if (auto* particle = shootParticleSystem.Get()) particle->Play();
    BossBombBehaviour* bomb = bulletPool->GetPooledComponent(true);
    engine::Transform* point = shootPointTransform.Get();
    if (bomb) {
        engine::Transform* t = bomb->transform();
        t->SetPosition(point ? point->position() : Position());
        const Vector3 toTarget = bombPoint - t->position();
        // A bomb that starts on its target has no direction to face, so it keeps its rotation.
        if (toTarget.magnitude() > 1e-5f) t->SetRotation(engine::Quaternion::LookRotation(toTarget.normalized()));
        bomb->Initialise(this, bombExplosionDuration, engine::Random::Range(bombDamageMin, bombDamageMax),
                         bombExplosionRadius);
        // Two tweens of equal length: X and Z move on their own while the curve shapes only the
        // height, which makes the arc.
        auto horizontal = TransformTweenCases::DOMoveXZ(bomb, bombPoint.x, bombPoint.z, BOMB_FLIGHT_TIME);
        auto vertical = TransformTweenCases::DOMoveY(bomb, bombPoint.y, BOMB_FLIGHT_TIME);
        if (vertical) {
            // The callback keeps a Ref and looks the bomb up again on landing, instead of trusting
            // a raw pointer for the whole flight.
            engine::Ref<BossBombBehaviour> placed(bomb);
            vertical->SetCurveEasing(yBombMovementCurve)->OnComplete([placed] {
                if (auto* b = placed.Get()) b->OnPlaced();
            });
        }
        bomb->SetFlight(horizontal, vertical);
    }
    // Counted even if the pool gave no bomb, so the volley still comes to its end.
    --shotsAmount;
    // One draw per statement, the last coordinate first: the order of a call's arguments is up to the
    // compiler, and a seeded run must come out the same from every build (this is the order g++ used).
    const float scatterZ = static_cast<float>(engine::Random::Range(-4, 4));
    // Starts from the player's current position, so each later bomb follows the player with an
    // offset of at most 4 units on X and Z. The point drawn after the last bomb is replaced by the
    // next PerformHit.
    bombPoint = TargetPosition() + Vector3(static_cast<float>(engine::Random::Range(-4, 4)), 0.0f, scatterZ);
    if (shotsAmount <= 0) {
        MoveToPoint(TargetPosition());
        if (auto* animator = Animator()) {
            animator->SetBool(ANIMATOR_SHOOTING, false);
            animator->SetBool(ANIMATOR_RUNNING, true);
        }
    }
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->shoot2, 0.3f);
}

void BossBomberBehaviour::Kick() {
    CharacterBehaviour* player = Character();
    // Measured at the moment of contact: a player who has moved more than kickDistance away
    // escapes, while one at exactly that distance is hit.
    if (!player || Vector3::Distance(player->transform()->position(), Position()) > kickDistance) return;
    PlayAt(PARTICLE_KICK, leftFootTransform.Get());
    // The cast comes before the halving, so a health of 25 costs 12.5.
    player->TakeDamage(static_cast<float>(player->Stats().health) / 2.0f);
}

// The landing turns the boss into a normal enemy. Both flags change first, so TryAddClosestEnemy
// below meets a living boss.
void BossBomberBehaviour::OnEnterFall() {
    isDead = false;
    awaitingEntrance = false;
    if (auto* bar = healthbarBehaviour.Get()) bar->EnableBar();
    PlayAt(PARTICLE_ENTER_FALL, transform());
    Shake(0.3f, FALL_SHAKE_GAIN);
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->jumpLanding, 1.0f);
    CharacterBehaviour::TryAddClosestEnemy(this);
    if (engine::Transform* weapon = weaponTransform.Get()) weapon->gameObject()->SetActive(true);
    Track(Tween::DelayedCall(0.4f, [] {
        if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->bossScream, 0.6f);
    }));
}

void BossBomberBehaviour::OnAnimatorCallback(EnemyCallbackType enemyCallbackType) {
    switch (enemyCallbackType) {
        case EnemyCallbackType::Hit:
            ThrowBomb();
            break;
        case EnemyCallbackType::BossKick:
            Kick();
            break;
        case EnemyCallbackType::BossLeftStep:
            PlayAt(PARTICLE_STEP, leftFootTransform.Get());
            break;
        case EnemyCallbackType::BossRightStep:
            PlayAt(PARTICLE_STEP, rightFootTransform.Get());
            break;
        case EnemyCallbackType::BossDeathFall:
            PlayAt(PARTICLE_DEATH_FALL, backTransform.Get());
            Shake(0.3f, FALL_SHAKE_GAIN);
            break;
        case EnemyCallbackType::BossEnterFall:
            OnEnterFall();
            break;
        // Separate from the landing: the boss can be hurt from BossEnterFall on, but OnEntered
        // waits for this event.
        case EnemyCallbackType::BossEnterFallFinished:
            OnEntered.Invoke();
            CharacterBehaviour::TryAddClosestEnemy(this);
            break;
        default:
            break;
    }
}

void BossBomberBehaviour::FixedUpdate() {
    // Runs before the early return, so a knock-back still recovers when the boss is dead or play
    // is halted.
    RecoverHitOffset();
    if (!LevelController::IsGameplayActive() || isDead) return;
    auto* agent = NavMeshAgent();
    // Turns the boss by hand only while the agent stands still; during a chase this code leaves
    // the rotation alone.
    if (agent && agent->isStopped()) {
        const Vector3 toPlayer = TargetPosition() - Position();
        if (toPlayer.magnitude() > 1e-5f) {
            // With a 0.02 s step the factor is 50 * 0.02 = 1, the full turn in one step; shorter
            // steps turn it part of the way.
            SetRotation(engine::Quaternion::Slerp(Rotation(), engine::Quaternion::LookRotation(toPlayer),
                                                  TURN_RATE * engine::Time::fixedDeltaTime()));
        }
    }
    FollowHealthbar();
    if (agent && Animator()) {
        // Both values are squares, so the blend does not grow evenly with speed: at a move speed
        // of 4, going at 2 compares 4 with 16, a quarter and not a half.
        Animator()->SetFloat(ANIMATOR_MOVEMENT_SPEED,
                             EnemyStateHelpers::Ratio(agent->velocity().sqrMagnitude(), sqrSpeed));
    }
}

void BossBomberBehaviour::Unload() {
    // The base goes first, so the pending calls are dropped before the bombs are cleared.
    BaseEnemyBehavior::Unload();
    if (bulletPool) bulletPool->Clear();
}

}  // namespace Vornay
