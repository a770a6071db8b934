/*
 * Takes a bomb from throw to blast. Initialise loads the values of one throw, SetFlight keeps the
 * tweens that move it, OnPlaced starts the fuse, and the end of the grow tween calls Explode.
 * Initialise has to come before OnPlaced, which reads the fuse length, and before Explode, which
 * reads the damage and radius. Deactivation closes the cycle, since OnDisable kills the tweens
 * that are left.
 */
#include "game/Game/Scripts/Enemy/Projectiles/BossBombBehaviour.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"
#include "game/Game/Scripts/Enemy/Bosses/BossBomberBehaviour.h"
#include "game/Game/Scripts/LevelSystem/PhysicsHelper.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(BossBombBehaviour);

namespace {
const int PARTICLE_HIT = ParticlesController::GetHash("Boss Bomb Hit");
const int PARTICLE_EXPLOSION = ParticlesController::GetHash("Boss Bomb Explosion");
const int PARTICLE_RADIUS = ParticlesController::GetHash("Boss Bomb Radius");
}  // namespace

void BossBombBehaviour::Initialise(BossBomberBehaviour* boss, float fuse, float bombDamage, float blastRadius) {
    bossEnemyBehaviour = boss;
    duration = fuse;
    damage = bombDamage;
    radius = blastRadius;
    isPlaced = false;
    // An earlier use leaves the bomb grown toward twice its size, so the scale is put back before
    // the next throw.
    transform()->SetLocalScale(engine::Vector3::one);
    transform()->SetRotation(engine::Random::rotation());
}

void BossBombBehaviour::SetFlight(std::shared_ptr<TweenCase> horizontal, std::shared_ptr<TweenCase> vertical) {
    flightHorizontalCase = std::move(horizontal);
    flightVerticalCase = std::move(vertical);
}

void BossBombBehaviour::Update() {
    if (isPlaced) return;
    // The spin is multiplied on the left because transform()->right() is an axis in world space.
    // At 50 degrees per second, a frame of 0.02 seconds turns the bomb by 1 degree.
    transform()->SetRotation(engine::Quaternion::AngleAxis(SPIN_SPEED * engine::Time::deltaTime(), transform()->right()) *
                             transform()->rotation());
}

void BossBombBehaviour::OnDisable() {
    // The loop goes over pointers so that the reset clears the members themselves and not copies
    // of them.
    for (auto* c : {&growCase, &flightHorizontalCase, &flightVerticalCase}) {
        TweenExtensions::KillActive(*c);
        c->reset();
    }
}

void BossBombBehaviour::OnPlaced() {
    isPlaced = true;
    const engine::Vector3 at = transform()->position();
    if (auto effect = ParticlesController::PlayParticle(PARTICLE_HIT)) effect->SetPosition(at);
    if (auto effect = ParticlesController::PlayParticle(PARTICLE_RADIUS)) effect->SetPosition(at)->SetDuration(duration);
    TweenExtensions::KillActive(growCase);
    growCase = TransformTweenCases::DOScale(this, 2.0f, duration);
    // The grow tween is also the fuse timer. Without it nothing would ever call Explode, so the
    // bomb blasts at once.
    if (!growCase) {
        Explode();
        return;
    }
    // CubicIn keeps the growth slow at first and fast near the end: halfway through the fuse the
    // progress is 0.5 cubed, or 0.125, so the scale has only gone from 1 to 1.125.
    growCase->SetEasing(Ease::Type::CubicIn)->OnComplete([this] { Explode(); });
}

void BossBombBehaviour::Explode() {
    // An inactive bomb has already blasted or been returned, so a late call must not hurt the
    // player or tell the boss again.
    if (!gameObject()->activeInHierarchy()) return;
    const engine::Vector3 at = transform()->position();
    bool playerHitted = false;
    const int playerLayer = PhysicsHelper::LAYER_PLAYER;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(at, radius)) {
        if (playerHitted) break;
        if (!collider || collider->gameObject()->layer() != playerLayer) continue;
        auto* character = collider->GetComponent<CharacterBehaviour>();
        if (!character) continue;
        // One blast hurts and shakes once, however many of the player's colliders it reaches.
        playerHitted = true;
        character->TakeDamage(damage);
        if (VirtualCameraCase* camera = character->MainCameraCase()) camera->Shake(0.04f, 0.04f, 0.3f, 0.8f);
    }
    if (auto effect = ParticlesController::PlayParticle(PARTICLE_EXPLOSION)) effect->SetPosition(at);
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->explode, 1.0f);
    // The boss is told about misses too, with playerHitted carrying the result. The call comes
    // before deactivation, so the bomb is still active when the boss handles it.
    if (BossBomberBehaviour* boss = bossEnemyBehaviour.Get()) boss->OnBombExploded(this, playerHitted);
    gameObject()->SetActive(false);
}

}  // namespace Vornay
