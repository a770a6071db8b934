/*
 * Runs the player character: it moves and turns from input, aims at the closest enemy, and handles
 * the model, gun, health, pickups and death. Initialise prepares it inactive, SetStats,
 * SetGraphics and SetGun equip it, and Activate starts it. The detector reports targets through
 * OnCloseEnemyChanged, which switches movement settings and decides what Update turns towards.
 * Many calls are relayed to the model, gun, health bar and rings, each of which may be absent.
 * Dying clears isActive, and Reload followed by Activate brings the character back.
 */
#include "game/Game/Scripts/Player/CharacterBehaviour.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Registration.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/text/NumberFormat.h"
#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/ExtraComponents/FloatingText/FloatingTextController.h"
#include "game/ExtraComponents/Upgrades/UpgradesController.h"
#include "game/ExtraComponents/Vibration/Vibration.h"
#include "game/Game/Scripts/Camera/CameraController.h"
#include "game/Game/Scripts/Characters/CharactersController.h"
#include "game/Game/Scripts/DropAndChests/AbstractChestBehavior.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/LevelSystem/NavMeshController.h"
#include "game/Game/Scripts/LevelSystem/PhysicsHelper.h"
#include "game/Game/Scripts/Player/BaseCharacterGraphics.h"
#include "game/Game/Scripts/Upgrades/BaseWeaponUpgrade.h"
#include "game/Game/Scripts/WeaponSystem/BaseGunBehavior.h"
#include "game/Game/Scripts/WeaponSystem/WeaponData.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/CurrenciesModule/CurrenciesController.h"
#include "game/Modules/Tween/Cases/RendererTweenCases.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(CharacterBehaviour);

namespace {
const int SHADER_HIT_SHINE_COLOR_HASH = engine::Shader::PropertyToID("_EmissionColor");

constexpr float NO_INPUT_SQR_MAGNITUDE = 0.1f;  // squared input at or below this counts as none
constexpr float TARGET_MARKER_DISTANCE = 5.0f;
constexpr float TARGET_RING_GROW = 1.4f;
// Physics steps the detector spends at radius 0 in ResetDetector.
constexpr int DETECTOR_RESTORE_STEPS = 2;
// Where the target ring waits, far behind the level, until a first enemy is targeted.
const engine::Vector3 TARGET_RING_PARK(0.0f, 0.0f, -999.0f);
}  // namespace

// Runs once during static initialisation, so that an engine reset clears the static character,
// death flag and listeners instead of carrying them into the next run.
const bool CharacterBehaviour::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] {
        characterBehaviour = nullptr;
        isDead = false;
        OnDied().Clear();
    });
    return true;
}();

void CharacterBehaviour::Awake() {
    // The agent stays off until OnNavMeshUpdated or ActivateAgent, so it cannot pull the character
    // about before a navmesh exists.
    if (engine::NavMeshAgent* navAgent = agent.Get()) navAgent->SetEnabled(false);
}

void CharacterBehaviour::Initialise() {
    characterBehaviour = this;
    PhysicsHelper::Init();  // guns and bullets tell enemies by layer
    hitShinePropertyBlock = std::make_unique<engine::MaterialPropertyBlock>();
    isActive = false;
    // No updates until Activate.
    SetEnabled(false);

    // An invisible point that Update eases towards the enemy and the character looks at. It is a
    // separate root object, so it does not turn with the character, and Unload and OnDestroy have
    // to remove it.
    engine::GameObject* marker = engine::GameObject::Create("[TARGET]");
    marker->transform()->SetPosition(transform()->position());
    marker->SetActive(true);
    playerTarget = marker->transform();

    if (Vornay::EnemyDetector* detector = enemyDetector.Get()) detector->Initialise(this);
    // Set before the health bar is initialised, because the bar is given this character as its
    // source.
    currentHealth = static_cast<float>(stats.health);

    // Stays zero when no character is selected or it has no stage.
    engine::Vector3 barOffset;
    if (Character* selected = CharactersController::SelectedCharacter()) {
        if (const CharacterStageData* stage = selected->GetCurrentStage()) barOffset = stage->healthBarOffset;
    }
    if (Vornay::HealthbarBehaviour* bar = healthbarBehaviour.Get()) bar->Initialise(transform(), this, true, barOffset, -1, false);
    if (AimRingBehavior* ring = aimRingBehavior.Get()) ring->Init(transform());

    if (engine::GameObject* ringTemplate = targetRingTemplate.Get()) {
        engine::GameObject* ring = engine::Instantiate(ringTemplate, TARGET_RING_PARK, engine::Quaternion::identity);
        targetRing = ring;
        targetRingRenderer = ring->GetComponentInChildren<engine::MeshRenderer>(true);
    }
    if (AimRingBehavior* ring = aimRingBehavior.Get()) ring->Hide();
    isDead = false;
}

SimpleEvent& CharacterBehaviour::OnDied() {
    // Created on first use, so listeners can subscribe regardless of the order in which static
    // objects are initialised.
    static SimpleEvent event;
    return event;
}

VirtualCameraCase* CharacterBehaviour::MainCameraCase() { return CameraController::GetCamera(CameraType::Main); }

engine::Transform* CharacterBehaviour::Transform() {
    CharacterBehaviour* character = characterBehaviour.Get();
    return character ? character->transform() : nullptr;
}

BaseEnemyBehavior* CharacterBehaviour::GetClosestEnemy() {
    CharacterBehaviour* character = characterBehaviour.Get();
    // Each link may be missing, so callers get null when there is no character, no detector or no
    // enemy in range.
    Vornay::EnemyDetector* detector = character ? character->enemyDetector.Get() : nullptr;
    return detector ? detector->ClosestEnemy() : nullptr;
}

void CharacterBehaviour::TryAddClosestEnemy(BaseEnemyBehavior* enemy) {
    CharacterBehaviour* character = characterBehaviour.Get();
    if (Vornay::EnemyDetector* detector = character ? character->enemyDetector.Get() : nullptr) {
        detector->TryAddClosestEnemy(enemy);
    }
}

void CharacterBehaviour::DisableNavmeshAgent() {
    if (CharacterBehaviour* character = characterBehaviour.Get()) character->DisableAgent();
}

void CharacterBehaviour::SetStats(const CharacterStats& newStats) {
    stats = newStats;
    // New stats always refill health: at 40 of 100, switching to a maximum of 150 gives 150 of
    // 150.
    currentHealth = static_cast<float>(stats.health);
    if (Vornay::HealthbarBehaviour* bar = healthbarBehaviour.Get()) bar->OnHealthChanged();
}

void CharacterBehaviour::SetGraphics(engine::GameObject* newGraphicsTemplate, bool playParticle, bool playAnimation) {
    // Setting the current template again does nothing, so it causes no rebuild, jump or particles.
    if (!newGraphicsTemplate || graphicsTemplate.Get() == newGraphicsTemplate) return;
    graphicsTemplate = newGraphicsTemplate;

    BaseGunBehavior* gun = gunBehaviour.Get();
    // Taken out of the old model first, since destroying a parent destroys its children and the
    // gun is reused on the new model.
    if (gun) gun->transform()->SetParent(nullptr);
    if (BaseCharacterGraphics* old = graphics.Get()) {
        old->Unload();
        engine::Object::Destroy(old->gameObject());
    }

    engine::GameObject* model = engine::Instantiate(newGraphicsTemplate, transform());
    model->transform()->SetLocalPosition(engine::Vector3::zero);
    model->transform()->SetLocalRotation(engine::Quaternion::identity);
    model->transform()->SetLocalScale(engine::Vector3::one);
    model->SetActive(true);
    BaseCharacterGraphics* newGraphics = model->GetComponent<BaseCharacterGraphics>();
    graphics = newGraphics;
    if (!newGraphics) return;
    newGraphics->Initialise(this);
    movementSettings = newGraphics->MovementSettings();
    movementAimingSettings = newGraphics->MovementAimingSettings();
    // Starts with the settings for no target; OnCloseEnemyChanged switches to the aiming ones.
    activeMovementSettings = movementSettings;
    characterMeshRenderer = newGraphics->MeshRenderer();

    if (gun) {
        // A gun takes its placement, shot clip and hand targets from the model, so it is attached
        // afresh to the new one.
        gun->InitialiseCharacter(newGraphics);
        gun->PlaceGun(newGraphics);
        newGraphics->SetShootingAnimation(gun->GetShootAnimationClip());
        gun->UpdateHandRig();
        Jump();
    } else {
        // Without a gun the jump waits for LateUpdate, so that a gun set later in the same frame
        // is hidden by it and appears when it ends.
        jumpPending = true;
    }
    if (playParticle) newGraphics->PlayUpgradeParticle();
    if (playAnimation) newGraphics->PlayBounceAnimation();
}

void CharacterBehaviour::SetGun(WeaponData* weaponData, bool playBounceAnimation, bool playAnimation, bool playParticle) {
    if (!weaponData) return;
    auto* upgrade = UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weaponData->UpgradeType());
    const BaseWeaponUpgradeStage* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    // Nothing has been changed yet at this point, so a weapon without a current upgrade stage
    // leaves the old gun in place.
    if (!stage) return;

    engine::GameObject* weaponTemplate = stage->WeaponTemplate();
    // The instance is replaced only when the stage has another template. An upgrade that keeps the
    // template keeps the gun object and just refreshes the radius and initialises the gun again.
    if (weaponTemplate != gunTemplateGraphics.Get()) {
        gunTemplateGraphics = weaponTemplate;
        if (BaseGunBehavior* old = gunBehaviour.Get()) {
            old->OnGunUnloaded();
            engine::Object::Destroy(old->gameObject());
        }
        // Cleared at once, so that nothing below uses the old gun if the new stage has no template
        // or its object carries no gun component.
        gunBehaviour = nullptr;
        if (weaponTemplate) {
            engine::GameObject* gunObject = engine::Instantiate(weaponTemplate);
            gunObject->SetActive(true);
            gunBehaviour = gunObject->GetComponent<BaseGunBehavior>();
            BaseGunBehavior* gun = gunBehaviour.Get();
            // If there is no model yet, SetGraphics does this attachment when one arrives.
            if (BaseCharacterGraphics* model = graphics.Get(); gun && model) {
                gun->InitialiseCharacter(model);
                gun->PlaceGun(model);
                model->SetShootingAnimation(gun->GetShootAnimationClip());
                gun->UpdateHandRig();
            }
        }
    }

    // A restore still pending from ResetDetector would put the old gun's radius back over the new
    // one, so it is cancelled and the saved value forgotten.
    TweenExtensions::KillActive(detectorRestoreCase);
    savedDetectorRadius = -1.0f;
    if (Vornay::EnemyDetector* detector = enemyDetector.Get()) detector->SetRadius(stage->RangeRadius());
    if (AimRingBehavior* ring = aimRingBehavior.Get()) ring->SetRadius(stage->RangeRadius());

    BaseGunBehavior* gun = gunBehaviour.Get();
    if (!gun) return;
    gun->Initialise(this, weaponData);
    if (playAnimation) {
        // Grows from 80% back to the scale it had, so an authored scale other than 1 survives: 1.5
        // starts at 1.2.
        const engine::Vector3 scale = gun->transform()->localScale();
        gun->transform()->SetLocalScale(scale * 0.8f);
        TransformTweenCases::DOScale(gun, scale, 0.15f)->SetEasing(Ease::Type::BackOut);
    }
    if (playBounceAnimation) gun->PlayBounceAnimation();
    if (playParticle) gun->PlayUpgradeParticle();
}

void CharacterBehaviour::SetPosition(const engine::Vector3& position) {
    // Ten units along +Z matches the identity rotation set next, so the character has no stale
    // point to turn to.
    if (engine::Transform* marker = playerTarget.Get()) marker->SetPosition(position + engine::Vector3(0.0f, 0.0f, 10.0f));
    transform()->SetPositionAndRotation(position, engine::Quaternion::identity);
    engine::NavMeshAgent* navAgent = agent.Get();
    // An agent keeps its own position and would drag the transform back, so it is warped as well,
    // which needs it enabled and on the navmesh.
    if (navAgent && navAgent->isActiveAndEnabled() && navAgent->isOnNavMesh()) navAgent->Warp(position);
}

// Makes the character ready for another attempt but not active: isActive is left alone and the
// detector stays off until Activate. With resetHealth false the current health is kept.
void CharacterBehaviour::Reload(bool resetHealth) {
    // Comes before the bar is redrawn below, so the bar shows the refilled value.
    if (resetHealth) currentHealth = static_cast<float>(stats.health);
    isDead = false;
    if (Vornay::HealthbarBehaviour* bar = healthbarBehaviour.Get()) {
        bar->EnableBar();
        bar->RedrawHealth();
    }
    if (Vornay::EnemyDetector* detector = enemyDetector.Get()) {
        detector->Reload();
        detector->gameObject()->SetActive(false);
    }
    closestEnemyBehaviour = nullptr;
    if (BaseCharacterGraphics* model = graphics.Get()) {
        // Before the model's own Reload, which then works with the animator enabled and the gun
        // visible.
        model->DisableRagdoll();
        model->Reload();
    }
    if (BaseGunBehavior* gun = gunBehaviour.Get()) gun->Reload();
    gameObject()->SetActive(true);
}

// Makes the detector forget and find its enemies again by shrinking it to nothing for a moment.
void CharacterBehaviour::ResetDetector() {
    Vornay::EnemyDetector* detector = enemyDetector.Get();
    if (!detector) return;
    TweenExtensions::KillActive(detectorRestoreCase);
    // Saved only if nothing is saved yet. With radius 7, a second call before the restore would
    // otherwise read the current 0 and lose the 7.
    if (savedDetectorRadius < 0.0f) savedDetectorRadius = detector->DetectorRadius();
    detector->SetRadius(0.0f);
    // Enemies already inside enter afresh once the sphere grows back.
    engine::Ref<CharacterBehaviour> self = this;
    // Counted in physics steps rather than frames, because overlaps are only re-evaluated when
    // physics runs; several frames can pass without a step.
    detectorRestoreCase = Tween::NextFrame(
        [self] {
            if (CharacterBehaviour* character = self.Get()) character->RestoreDetectorRadius();
        },
        DETECTOR_RESTORE_STEPS, false, UpdateMethod::PhysicsStep);
}

void CharacterBehaviour::RestoreDetectorRadius() {
    // A negative value means there is nothing to restore; SetGun and the restore itself leave it
    // so.
    if (savedDetectorRadius < 0.0f) return;
    if (Vornay::EnemyDetector* detector = enemyDetector.Get()) detector->SetRadius(savedDetectorRadius);
    savedDetectorRadius = -1.0f;
}

// With check true an active character is left as it is; with false every step runs again.
void CharacterBehaviour::Activate(bool check) {
    if (check && isActive) return;
    isActive = true;
    SetEnabled(true);
    if (Vornay::EnemyDetector* detector = enemyDetector.Get()) detector->gameObject()->SetActive(true);
    if (AimRingBehavior* ring = aimRingBehavior.Get()) ring->Show();
    if (BaseCharacterGraphics* model = graphics.Get()) model->Activate();
    // The agent is not enabled here; OnNavMeshUpdated does that.
    NavMeshController::InvokeOrSubscribe(this);
}

void CharacterBehaviour::OnNavMeshUpdated() {
    engine::NavMeshAgent* navAgent = agent.Get();
    // A character standing off the navmesh keeps its agent disabled, whereas ActivateAgent enables
    // it without this test.
    if (navAgent && navAgent->isOnNavMesh()) {
        navAgent->SetEnabled(true);
        navAgent->SetIsStopped(false);
    }
}

void CharacterBehaviour::ActivateAgent() {
    if (engine::NavMeshAgent* navAgent = agent.Get()) {
        navAgent->SetEnabled(true);
        navAgent->SetIsStopped(false);
    }
}

void CharacterBehaviour::DisableAgent() {
    if (engine::NavMeshAgent* navAgent = agent.Get()) navAgent->SetEnabled(false);
}

void CharacterBehaviour::ActivateMovement() {
    if (AimRingBehavior* ring = aimRingBehavior.Get()) ring->Show();
}

void CharacterBehaviour::HideTargetRing() {
    TweenExtensions::KillActive(ringTweenCase);
    if (engine::GameObject* ring = targetRing.Get()) {
        // The ring hangs under the targeted enemy; detached, it survives that enemy's destruction
        // and can be used for the next one.
        ring->transform()->SetParent(nullptr);
        ring->SetActive(false);
    }
}

void CharacterBehaviour::Disable() {
    // Also returns early after death, as TakeDamage has already cleared isActive.
    if (!isActive) return;
    isActive = false;
    SetEnabled(false);
    DisableAgent();
    if (AimRingBehavior* ring = aimRingBehavior.Get()) ring->Hide();
    HideTargetRing();
    if (BaseCharacterGraphics* model = graphics.Get()) model->Disable();
    closestEnemyBehaviour = nullptr;
    // Clears the movement state so that the next activation starts from standstill and reports
    // OnMovingStarted again.
    if (isMoving) {
        speed = 0.0f;
        isMoving = false;
    }
}

// Walks along the world's +Z, whatever the character faces, at the current move speed: speed 5 for
// 2 s covers 10 units. Disable runs on arrival.
void CharacterBehaviour::MoveForwardAndDisable(float duration) {
    // Otherwise the agent and the tween would both be setting the position.
    DisableAgent();
    TweenExtensions::KillActive(moveForwardCase);
    const engine::Vector3 target =
        transform()->position() + engine::Vector3::forward * activeMovementSettings.MoveSpeed * duration;
    engine::Ref<CharacterBehaviour> self = this;
    moveForwardCase = TransformTweenCases::DOMove(this, target, duration)->OnComplete([self] {
        if (CharacterBehaviour* character = self.Get()) character->Disable();
    });
}

void CharacterBehaviour::Update() {
    // Ahead of the active test, so the hands keep to the gun whether or not the character is
    // active.
    if (BaseGunBehavior* gun = gunBehaviour.Get()) gun->UpdateHandRig();
    if (!isActive) return;

    const float dt = engine::Time::deltaTime();
    IControlBehavior* control = Control::CurrentControl();
    const engine::Vector3 input = control ? control->MovementInput() : engine::Vector3::zero;
    BaseCharacterGraphics* model = graphics.Get();

    // The threshold is on the squared length: an input of 0.3 gives 0.09 and is ignored, 0.4 gives
    // 0.16 and moves.
    if (control && control->IsMovementInputNonZero() && input.sqrMagnitude() > NO_INPUT_SQR_MAGNITUDE) {
        if (!isMoving) {
            speed = 0.0f;
            isMoving = true;
            if (model) model->OnMovingStarted();
        }
        // Input longer than 1 gives no extra speed here, and shorter input asks for a
        // proportionally lower one.
        const float wanted = std::min(input.magnitude(), 1.0f) * activeMovementSettings.MoveSpeed;
        const float change = activeMovementSettings.Acceleration * dt;
        // Approaches the wanted speed by at most one step from either side without passing it.
        // With acceleration 20 and dt 0.02 the step is 0.4, so 2.4 rises to a wanted 2.5, not to
        // 2.8.
        speed = speed < wanted ? std::min(speed + change, wanted) : std::max(speed - change, wanted);
        movementVelocity = transform()->forward() * speed;
        transform()->SetPosition(transform()->position() + input * dt * speed);

        const float fraction =
            activeMovementSettings.MoveSpeed == 0.0f ? 0.0f : engine::Mathf::Clamp01(speed / activeMovementSettings.MoveSpeed);
        if (model) model->OnMoving(fraction, input, IsCloseEnemyFound());

        // With a target the facing comes from the marker below, so turning towards the input as
        // well would fight it.
        if (!IsCloseEnemyFound()) {
            // Share of the remaining turn made this frame, capped at 1: rotation speed 10 at dt
            // 0.02 closes 20% of it.
            const float weight = std::min(dt * activeMovementSettings.RotationSpeed, 1.0f);
            const engine::Quaternion look = engine::Quaternion::LookRotation(input.normalized());
            transform()->SetRotation(engine::Quaternion::Lerp(transform()->rotation(), look, weight));
        }
    } else if (isMoving) {
        isMoving = false;
        movementVelocity = engine::Vector3::zero;
        if (model) model->OnMovingStoped();
        speed = 0.0f;
    }

    if (BaseEnemyBehavior* target = closestEnemyBehaviour.Get()) {
        if (engine::Transform* marker = playerTarget.Get()) {
            const engine::Vector3 own = transform()->position();
            const engine::Vector3 enemy = target->transform()->position();
            const float weight = engine::Mathf::Clamp01(dt * activeMovementSettings.RotationSpeed);
            // The marker moves at the character's own height, so looking at it only turns the
            // character about the vertical axis and never tilts it towards a taller or lower
            // enemy.
            marker->SetPosition(engine::Vector3::Lerp(marker->position(), {enemy.x, own.y, enemy.z}, weight));
            const engine::Vector3 look = marker->position();
            transform()->LookAt(engine::Vector3(look.x, own.y, look.z));
        }
    }

    // As a child of the enemy the ring would turn with it, so its world rotation is reset every
    // frame.
    if (engine::GameObject* ring = targetRing.Get()) ring->transform()->SetRotation(engine::Quaternion::identity);
    // After the movement above, so the bar and the aim ring use this frame's position and do not
    // trail behind.
    if (Vornay::HealthbarBehaviour* bar = healthbarBehaviour.Get()) bar->FollowUpdate();
    if (AimRingBehavior* ring = aimRingBehavior.Get()) ring->UpdatePosition();
}

void CharacterBehaviour::FixedUpdate() {
    if (BaseCharacterGraphics* model = graphics.Get()) model->CustomFixedUpdate();
    if (BaseGunBehavior* gun = gunBehaviour.Get()) gun->GunUpdate();
}

void CharacterBehaviour::LateUpdate() {
    if (!jumpPending) return;
    // Cleared first, so a requested jump plays once.
    jumpPending = false;
    Jump();
}

// A null enemy means no target is left. Calls are ignored while inactive, which is why TakeDamage
// makes its own call before clearing isActive.
void CharacterBehaviour::OnCloseEnemyChanged(BaseEnemyBehavior* enemy) {
    if (!isActive) return;
    if (!enemy) {
        closestEnemyBehaviour = nullptr;
        activeMovementSettings = movementSettings;
        HideTargetRing();
        CameraController::SetEnemyTarget(static_cast<BaseEnemyBehavior*>(nullptr));
        return;
    }
    // Only when going from no target to one: the marker may still lie where the last fight left
    // it, so it is placed straight ahead and the turn starts from the current facing. On a switch
    // between enemies it sweeps from one to the other.
    if (!closestEnemyBehaviour.Get()) {
        if (engine::Transform* marker = playerTarget.Get()) {
            marker->SetPosition(transform()->position() + transform()->forward() * TARGET_MARKER_DISTANCE);
        }
    }
    closestEnemyBehaviour = enemy;
    activeMovementSettings = movementAimingSettings;
    if (engine::GameObject* ring = targetRing.Get()) {
        ring->SetActive(true);
        ring->transform()->SetRotation(engine::Quaternion::identity);
        // An older scale tween would keep changing the ring after its size is set for the new
        // enemy.
        TweenExtensions::KillActive(ringTweenCase);
        ring->transform()->SetParent(enemy->transform());
        ring->transform()->SetLocalPosition(engine::Vector3::zero);
        const float size = enemy->Stats() ? enemy->Stats()->TargetRingSize() : 1.0f;
        // Starts 1.4 times too large and shrinks onto the enemy: size 2 begins at 2.8 and reaches
        // 2 in 0.2 s.
        ring->transform()->SetLocalScale(engine::Vector3::one * (size * TARGET_RING_GROW));
        ringTweenCase = TransformTweenCases::DOScale(ring->transform(), size, 0.2f)->SetEasing(Ease::Type::BackIn);
    }
    CameraController::SetEnemyTarget(enemy);
    // Resets the colour, which SetTargetUnreachable may have changed for the previous target.
    SetTargetActive();
}

void CharacterBehaviour::SetTargetRingColor(const engine::Color& color) {
    if (engine::MeshRenderer* renderer = targetRingRenderer.Get()) {
        if (engine::Material* material = renderer->material()) material->SetColor(color);
    }
}

void CharacterBehaviour::SetTargetActive() {
    BaseEnemyBehavior* target = closestEnemyBehaviour.Get();
    const bool elite = target && target->Tier() == EnemyTier::Elite;
    SetTargetRingColor(elite ? targetRingSpecialColor : targetRingActiveColor);
}

void CharacterBehaviour::SetTargetUnreachable() { SetTargetRingColor(targetRingDisabledColor); }

void CharacterBehaviour::OnGunShooted() {
    if (BaseCharacterGraphics* model = graphics.Get()) model->OnShoot();
}

// Second half of Jump, reached through the model's JumpEnding event: the hands blend back onto the
// rig while the gun grows from nothing to full size in 0.2 s.
void CharacterBehaviour::SpawnWeapon() {
    if (BaseCharacterGraphics* model = graphics.Get()) model->EnableRig();
    BaseGunBehavior* gun = gunBehaviour.Get();
    if (!gun) return;
    gun->gameObject()->SetActive(true);
    auto scaleCase = TransformTweenCases::DOScale(gun, 1.0f, 0.2f);
    // A missing custom easing leaves the tween with its default curve.
    if (auto easing = Ease::GetCustomEasingFunction("BackOutLight")) scaleCase->SetCustomEasing(easing);
}

// Hides the gun for the length of the jump. It stays inactive until SpawnWeapon, so a model whose
// jump clip lacks the JumpEnding event would not get it back this way.
void CharacterBehaviour::Jump() {
    if (BaseCharacterGraphics* model = graphics.Get()) model->Jump();
    if (BaseGunBehavior* gun = gunBehaviour.Get()) {
        gun->transform()->SetLocalScale(engine::Vector3::zero);
        gun->gameObject()->SetActive(false);
    }
}

void CharacterBehaviour::TakeDamage(float damage) {
    // Damage after death is dropped, so the death branch below runs once per life.
    if (currentHealth <= 0.0f) return;
    // Health stays between 0 and the maximum: 50 damage at 30 health leaves 0, not -20.
    currentHealth = std::clamp(currentHealth - damage, 0.0f, static_cast<float>(stats.health));
    Vornay::HealthbarBehaviour* bar = healthbarBehaviour.Get();
    if (bar) bar->OnHealthChanged();
    if (VirtualCameraCase* camera = MainCameraCase()) camera->Shake(0.04f, 0.04f, 0.3f, 1.4f);

    if (currentHealth <= 0.0f) {
        if (bar) bar->DisableBar();
        // Has to precede the next line, because OnCloseEnemyChanged ignores an inactive character;
        // this releases the target ring and the camera's enemy target.
        OnCloseEnemyChanged(nullptr);
        isActive = false;
        SetEnabled(false);
        if (Vornay::EnemyDetector* detector = enemyDetector.Get()) detector->gameObject()->SetActive(false);
        if (AimRingBehavior* ring = aimRingBehavior.Get()) ring->Hide();
        // Sets isDead before OnDied is raised, so listeners already see the character as dead.
        OnDeath();
        if (BaseCharacterGraphics* model = graphics.Get()) model->EnableRagdoll();
        OnDied().Invoke();
        Vibration::Vibrate(VibrationIntensity::Medium);
    }

    // From here on a lethal hit is treated like any other, with shine, sound and floating text.
    TweenExtensions::KillActive(hitShineTweenCase);
    if (engine::SkinnedMeshRenderer* mesh = characterMeshRenderer.Get(); mesh && hitShinePropertyBlock) {
        // Jumps to full white emission and fades to black. A property block changes this renderer
        // only and leaves the shared material untouched.
        hitShinePropertyBlock->SetColor(SHADER_HIT_SHINE_COLOR_HASH, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        mesh->SetPropertyBlock(*hitShinePropertyBlock);
        hitShineTweenCase = RendererTweenCases::DOPropertyBlockColor(mesh, SHADER_HIT_SHINE_COLOR_HASH, *hitShinePropertyBlock,
                                                                     engine::Color(0.0f, 0.0f, 0.0f, 1.0f), HIT_SHINE_DURATION);
    }
    if (BaseCharacterGraphics* model = graphics.Get()) model->PlayHitAnimation();

    if (const Sounds* sounds = AudioController::GetSounds(); sounds && !sounds->characterHit.empty()) {
        // Relies on the integer range leaving out its upper bound: with 3 sounds the index is 0, 1
        // or 2.
        const int index = engine::Random::Range(0, static_cast<int>(sounds->characterHit.size()));
        AudioController::PlaySound(sounds->characterHit[static_cast<std::size_t>(index)], 1.0f, 1.0f);
    }
    Vibration::Vibrate(VibrationIntensity::Light);

    // One draw per statement, the last coordinate first: the order of a call's arguments is up to the
    // compiler, and a seeded run must come out the same from every build (this is the order g++ used).
    const float offsetZ = engine::Random::Range(-0.1f, 0.1f);
    const engine::Vector3 offset(engine::Random::Range(-0.3f, 0.3f), 3.75f, offsetZ);
    FloatingTextController::SpawnFloatingText("PlayerHit", "-" + engine::FormatNumber(damage, "F0"),
                                              transform()->position() + offset, engine::Quaternion::identity, 1.0f);
}

void CharacterBehaviour::OnDeath() {
    if (BaseCharacterGraphics* model = graphics.Get()) model->OnDeath();
    isDead = true;
    TweenExtensions::KillActive(diedCallCase);
    // The level hears of the death half a second later, which leaves time to see the fall. The
    // call captures nothing of the character, so it does not depend on this object still existing.
    diedCallCase = Tween::DelayedCall(0.5f, [] { LevelController::OnPlayerDied(); });
}

void CharacterBehaviour::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* object = other->gameObject();
    if (object->CompareTag(PhysicsHelper::TAG_ITEM)) {
        TryPick(other);
    } else if (object->CompareTag(PhysicsHelper::TAG_CHEST)) {
        if (auto* chest = other->GetComponent<AbstractChestBehavior>()) chest->ChestApproached();
    }
}

void CharacterBehaviour::OnTriggerStay(engine::Collider* other) {
    // Tries again while the character stands in the item, since one that was not pickable on entry
    // may become so later.
    if (other && other->gameObject()->CompareTag(PhysicsHelper::TAG_ITEM)) TryPick(other);
}

void CharacterBehaviour::OnTriggerExit(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag(PhysicsHelper::TAG_CHEST)) {
        if (auto* chest = other->GetComponent<AbstractChestBehavior>()) chest->ChestLeft();
    }
}

void CharacterBehaviour::TryPick(engine::Collider* other) {
    // A dead character picks nothing: a heal would lift it above 0 and let it die twice.
    if (!isActive || isDead) return;
    IDropableItem* item = other->GetComponent<IDropableItem>();
    // IsPicked keeps an item from counting twice when enter and stay both report it.
    if (!item || item->IsPicked() || !item->IsPickable(this)) return;
    // The reward is read from the item before Pick is called on it.
    OnItemPicked(item);
    item->Pick(true);
}

void CharacterBehaviour::OnItemPicked(IDropableItem* item) {
    if (!item) return;
    switch (item->DropType()) {
        case DropableItemType::Currency:
            // Coins go through the level controller, which is told separately about rewarded ones;
            // other currencies are added to the balance directly.
            if (item->GetDropData().currencyType == CurrencyType::Coins) {
                if (item->IsRewarded()) {
                    LevelController::OnRewardedCoinPicked(item->DropAmount());
                } else {
                    LevelController::OnCoinPicked(item->DropAmount());
                }
            } else {
                CurrenciesController::Add(item->GetDropData().currencyType, item->DropAmount());
            }
            break;
        case DropableItemType::Heal:
            // Healing stops at the maximum: 80 of 100 plus 50 gives 100.
            currentHealth = std::clamp(currentHealth + static_cast<float>(item->DropAmount()), 0.0f,
                                       static_cast<float>(stats.health));
            if (Vornay::HealthbarBehaviour* bar = healthbarBehaviour.Get()) bar->OnHealthChanged();
            if (engine::ParticleSystem* particle = healingParticle.Get()) particle->Play(true);
            break;
        default:
            break;  // cards are counted by the drop itself
    }
}

// Releases the model's resources and the helper objects that are not destroyed with the
// character's own tree.
void CharacterBehaviour::Unload() {
    if (BaseCharacterGraphics* model = graphics.Get()) model->Unload();
    if (engine::Transform* marker = playerTarget.Get()) engine::Object::Destroy(marker->gameObject());
    if (AimRingBehavior* ring = aimRingBehavior.Get()) engine::Object::Destroy(ring->gameObject());
    if (Vornay::HealthbarBehaviour* bar = healthbarBehaviour.Get()) bar->Destroy();
}

void CharacterBehaviour::OnLevelLoaded() {
    if (BaseGunBehavior* gun = gunBehaviour.Get()) gun->OnLevelLoaded();
}

void CharacterBehaviour::OnDestroy() {
    // These tweens act on the character or its rings, so they are stopped before those objects go.
    TweenExtensions::KillActive(hitShineTweenCase);
    TweenExtensions::KillActive(ringTweenCase);
    TweenExtensions::KillActive(moveForwardCase);
    TweenExtensions::KillActive(detectorRestoreCase);
    if (Vornay::HealthbarBehaviour* bar = healthbarBehaviour.Get()) bar->Destroy();
    if (AimRingBehavior* ring = aimRingBehavior.Get()) ring->OnPlayerDestroyed();
    // The marker and the target ring live outside the character's tree; they go with it.
    if (engine::Transform* marker = playerTarget.Get()) engine::Object::Destroy(marker->gameObject());
    if (engine::GameObject* ring = targetRing.Get()) engine::Object::Destroy(ring);
    // Clears the static reference only if it is this character's or already empty, so a successor
    // that has run Initialise in the meantime stays registered.
    if (characterBehaviour.Get() == this || !characterBehaviour) characterBehaviour = nullptr;
}

}  // namespace Vornay
