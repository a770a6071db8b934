/*
 * Fires the sniper's bullets and draws its laser as a stretched object. Attack only sets the
 * animator trigger; the bullet leaves later, when the animation reports Hit, and HitFinish
 * announces the end of the attack. The laser methods do not depend on firing: they switch the
 * object on and off, color it and fit it between the muzzle and an obstacle. Bullets come from a
 * pool made in Awake and cleared in Unload.
 */
#include "game/Game/Scripts/Enemy/Kinds/SniperEnemyBehavior.h"

#include "engine/assets/Registration.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Modules/AudioController/AudioController.h"

namespace Vornay {

using engine::Vector3;

ENGINE_COMPONENT(SniperEnemyBehavior);

namespace {
const int ANIMATOR_SHOOT = engine::Animator::StringToHash("Shoot");
const int SHADER_BASE_COLOR = engine::Shader::PropertyToID("_BaseColor");
constexpr float LASER_BACK_OFFSET = 2.0f;
}  // namespace

void SniperEnemyBehavior::Awake() {
    BaseEnemyBehavior::Awake();
    bulletPool = EnemyBulletBehavior::CreatePool(bulletTemplate.Get());
}

void SniperEnemyBehavior::Update() {
    if (LevelController::IsGameplayActive()) FollowHealthbar();
}

void SniperEnemyBehavior::FixedUpdate() { RecoverHitOffset(); }

void SniperEnemyBehavior::Attack() {
    if (auto* animator = Animator()) animator->SetTrigger(ANIMATOR_SHOOT);
}

void SniperEnemyBehavior::OnAnimatorCallback(EnemyCallbackType enemyCallbackType) {
    if (enemyCallbackType == EnemyCallbackType::Hit) {
        engine::Transform* exit = weaponExit.Get();
        EnemyBulletBehavior* bullet = bulletPool ? bulletPool->GetPooledComponent(false) : nullptr;
        if (!exit || !bullet) return;
        // The bullet is placed and turned before Initialise activates it, so it does not appear at
        // the spot where its last flight ended.
        bullet->transform()->SetPosition(exit->position());
        bullet->transform()->SetRotation(exit->rotation());
        // Flight follows the body's forward, the same direction AimLaser traces, so the bullet
        // keeps to the drawn line.
        bullet->transform()->SetRotation(engine::Quaternion::LookRotation(transform()->forward()));
        bullet->Initialise(static_cast<float>(GetCurrentDamage()), bulletSpeed, BULLET_TRAVEL_LIMIT);
        if (auto* particle = gunFireParticle.Get()) particle->Play();
        if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->enemySniperShoot, 1.0f);
    } else if (enemyCallbackType == EnemyCallbackType::HitFinish) {
        InvokeOnAttackFinished();
    }
}

void SniperEnemyBehavior::SetLaserColor(const engine::Color& color) {
    if (auto* renderer = laserRenderer.Get()) {
        if (engine::Material* material = renderer->material()) material->SetColor(SHADER_BASE_COLOR, color);
    }
}

void SniperEnemyBehavior::EnableLaser() {
    if (auto* laser = laserTransform.Get()) laser->gameObject()->SetActive(true);
    SetLaserColor(alertColor);
}

void SniperEnemyBehavior::MakeLaserRed() { SetLaserColor(redColor); }

void SniperEnemyBehavior::DisableLaser() {
    if (auto* laser = laserTransform.Get()) laser->gameObject()->SetActive(false);
}

void SniperEnemyBehavior::AimLaser() {
    engine::Transform* exit = weaponExit.Get();
    engine::Transform* laser = laserTransform.Get();
    if (!exit || !laser) return;
    const Vector3 forward = transform()->forward();
    const Vector3 start = exit->position();
    Vector3 end = start + forward * LASER_LENGTH;
    engine::RaycastHit hit;
    const engine::LayerMask obstacles = engine::LayerMask::GetMask({"Obstacle"});
    // The cast starts 2 units behind the muzzle, so a wall the muzzle already pokes into is still
    // met from outside. Its length counts from that point, so walls are found up to 148 units
    // ahead of the muzzle; with no hit the line is drawn at its full 150.
    if (engine::Physics::Raycast(start - forward * LASER_BACK_OFFSET, forward, hit, LASER_LENGTH, obstacles)) {
        end = hit.point;
    }
    // The object is centered on the line and its z scale is the line's length, which fits a mesh
    // one unit long. For a wall 10 units ahead, the center lies 5 units out and the z scale is 10.
    // Rotation is not set here, so the object's z axis must already follow the body's forward.
    laser->SetPosition((start + end) / 2.0f);
    laser->SetLocalScale(Vector3(0.05f, 0.05f, Vector3::Distance(start, end)));
}

void SniperEnemyBehavior::Unload() {
    BaseEnemyBehavior::Unload();
    if (bulletPool) bulletPool->Clear();
}

}  // namespace Vornay
