/*
 * Joins the movement agent, the detector, the health bar, the model and the gun into one object,
 * with each part held by Ref so that it can be empty. EnemyDetector reports target changes through
 * the IEnemyDetector base, and CharacterGraphics reads the target and the movement settings in
 * force back through the accessors when it animates. Stats, health, target and tweens belong to
 * the instance, while the character reference and the death flag are static and serve callers that
 * have no pointer to it.
 */
#pragma once
// The one player character of the game scene: moves by the current control, turns toward the
// nearest live enemy its detector picks, carries the gun that fires by itself, takes damage, dies
// and picks up drops. Created once by the level controller and kept for the whole run.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/Game/Scripts/Camera/VirtualCameraCase.h"
#include "game/Game/Scripts/Characters/CharacterStats.h"
#include "game/Game/Scripts/DropAndChests/IDropableItem.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/LevelSystem/INavMeshAgent.h"
#include "game/Game/Scripts/Player/AimRingBehavior.h"
#include "game/Game/Scripts/Player/EnemyDetector.h"
#include "game/Game/Scripts/Player/HealthbarBehaviour.h"
#include "game/Game/Scripts/Player/IEnemyDetector.h"
#include "game/Game/Scripts/Player/IHealth.h"
#include "game/Game/Scripts/Player/MovementSettings.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

// Forward declarations are enough here because these types appear only as pointers and Refs. A
// source file that calls into them needs their own headers.
class BaseCharacterGraphics;
class BaseGunBehavior;
class WeaponData;

// The detector keeps a plain pointer to the IEnemyDetector side of this object, so the character
// has to outlive the detector's use of it.
class CharacterBehaviour : public engine::Behaviour, public IEnemyDetector, public IHealth, public INavMeshAgent {
public:
    // Authored.
    engine::Ref<engine::NavMeshAgent> agent;
    // The Vornay:: prefix is needed because accessors below are named EnemyDetector,
    // HealthbarBehaviour and MovementSettings. Inside the class those names mean the functions,
    // not the types.
    engine::Ref<Vornay::EnemyDetector> enemyDetector;
    engine::Ref<Vornay::HealthbarBehaviour> healthbarBehaviour;
    engine::Ref<engine::ParticleSystem> healingParticle;
    engine::Ref<engine::GameObject> targetRingTemplate;
    engine::Color targetRingActiveColor = engine::Color::white;
    engine::Color targetRingDisabledColor = engine::Color::white;
    engine::Color targetRingSpecialColor = engine::Color::white;
    engine::Ref<AimRingBehavior> aimRingBehavior;

    static constexpr float HIT_SHINE_DURATION = 0.32f;

    // IEnemyDetector, IHealth, INavMeshAgent.
    void OnCloseEnemyChanged(BaseEnemyBehavior* enemyBehavior) override;
    [[nodiscard]] float CurrentHealth() const override { return currentHealth; }
    // Read from the stats on every call, so the maximum follows the stats without a second value
    // to keep in step.
    [[nodiscard]] float MaxHealth() const override { return static_cast<float>(stats.health); }
    void OnNavMeshUpdated() override;
    virtual void TakeDamage(float damage);

    void Initialise();
    void SetStats(const CharacterStats& stats);
    void SetGraphics(engine::GameObject* newGraphicsTemplate, bool playParticle, bool playAnimation);
    // All three flags default to false, so a plain call asks for no bounce, animation or particle.
    void SetGun(WeaponData* weaponData, bool playBounceAnimation = false, bool playAnimation = false,
                bool playParticle = false);
    void SetPosition(const engine::Vector3& position);
    void Reload(bool resetHealth = false);
    void ResetDetector();
    void Activate(bool check = true);
    void ActivateAgent();
    void DisableAgent();
    void ActivateMovement();
    void Disable();
    void MoveForwardAndDisable(float duration);
    void OnGunShooted();
    void SetTargetActive();
    void SetTargetUnreachable();
    void SpawnWeapon();
    void Jump();
    void OnItemPicked(IDropableItem* item);
    void Unload();
    void OnLevelLoaded();

    // The return type is spelled engine::Transform because the function itself takes the name
    // Transform inside the class.
    [[nodiscard]] static engine::Transform* Transform();
    // Gives null while no character is registered, so callers must check the result.
    [[nodiscard]] static CharacterBehaviour* GetBehaviour() { return characterBehaviour.Get(); }
    [[nodiscard]] static BaseEnemyBehavior* GetClosestEnemy();
    static void TryAddClosestEnemy(BaseEnemyBehavior* enemy);
    static void DisableNavmeshAgent();
    // The flag is static, so it can be read when no character exists and does not reset by itself
    // when a new instance is made.
    [[nodiscard]] static bool IsDead() { return isDead; }
    // Raised when the character dies; drops listen to it.
    static SimpleEvent& OnDied();

    // This accessor and the other pointer accessors lend the object without giving up ownership,
    // and return null when the Ref is empty.
    [[nodiscard]] Vornay::HealthbarBehaviour* HealthbarBehaviour() const { return healthbarBehaviour.Get(); }
    [[nodiscard]] BaseCharacterGraphics* Graphics() const { return graphics.Get(); }
    // The reference points into this object, so copy the stats if they must outlive the character
    // or stay fixed.
    [[nodiscard]] const CharacterStats& Stats() const { return stats; }
    [[nodiscard]] BaseGunBehavior* Weapon() const { return gunBehaviour.Get(); }
    [[nodiscard]] Vornay::EnemyDetector* EnemyDetector() const { return enemyDetector.Get(); }
    [[nodiscard]] BaseEnemyBehavior* ClosestEnemyBehaviour() const { return closestEnemyBehaviour.Get(); }
    // The main camera of the rig, or null without one.
    [[nodiscard]] static VirtualCameraCase* MainCameraCase();
    [[nodiscard]] bool IsActive() const { return isActive; }
    // Hands out the set in force, not the normal or the aiming one. CharacterGraphics::OnMoving
    // takes its AnimationMultiplier from here, so the animation speed follows whichever set is
    // active.
    [[nodiscard]] const Vornay::MovementSettings& MovementSettings() const { return activeMovementSettings; }
    [[nodiscard]] const engine::Vector3& MovementVelocity() const { return movementVelocity; }
    // The comparison is exact: with stats.health at 100, a current health of 99.9 is not full, and
    // neither is 101. Code that fills the health must land on the maximum itself for this to be
    // true.
    [[nodiscard]] bool FullHealth() const { return currentHealth == static_cast<float>(stats.health); }
    // Tests the reference, not whether the enemy is alive. A destroyed enemy reads as null, so it
    // counts as not found even before the detector picks again.
    [[nodiscard]] bool IsCloseEnemyFound() const { return closestEnemyBehaviour.Get() != nullptr; }
    [[nodiscard]] float Speed() const { return speed; }
    [[nodiscard]] engine::GameObject* TargetRing() const { return targetRing.Get(); }
    [[nodiscard]] engine::Transform* PlayerTarget() const { return playerTarget.Get(); }
    [[nodiscard]] AimRingBehavior* AimRing() const { return aimRingBehavior.Get(); }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnDestroy() override;

    // Passes each authored field to the visitor under its name. A new authored field needs a line
    // here to be visited, and the runtime state below is left out on purpose of being set in play.
    template <class V>
    void Fields(V& v) {
        v("agent", agent);
        v("enemyDetector", enemyDetector);
        v("healthbarBehaviour", healthbarBehaviour);
        v("healingParticle", healingParticle);
        v("targetRingTemplate", targetRingTemplate);
        v("targetRingActiveColor", targetRingActiveColor);
        v("targetRingDisabledColor", targetRingDisabledColor);
        v("targetRingSpecialColor", targetRingSpecialColor);
        v("aimRingBehavior", aimRingBehavior);
    }

private:
    void TryPick(engine::Collider* other);
    void SetTargetRingColor(const engine::Color& color);
    void HideTargetRing();
    void OnDeath();
    void OnPlayerDiedCallback();
    void RestoreDetectorRadius();

    engine::Ref<BaseCharacterGraphics> graphics;
    engine::Ref<engine::GameObject> graphicsTemplate;
    engine::Ref<engine::SkinnedMeshRenderer> characterMeshRenderer;
    // Owned by this object alone and null until it is created.
    std::unique_ptr<engine::MaterialPropertyBlock> hitShinePropertyBlock;
    // Shared ownership keeps the tween object alive for as long as this handle is held, even if
    // its other owners let go. The other tween handles below work the same way.
    std::shared_ptr<TweenCase> hitShineTweenCase;
    // A copy of its own, so changing the object the stats came from does not alter the character.
    CharacterStats stats;
    engine::Ref<BaseGunBehavior> gunBehaviour;
    engine::Ref<engine::GameObject> gunTemplateGraphics;
    // Zero until health is set, so a character that has just been constructed reads as having
    // none.
    float currentHealth = 0.0f;
    bool isActive = false;
    Vornay::MovementSettings movementSettings;
    Vornay::MovementSettings movementAimingSettings;
    // A separate copy, not a pointer to one of the two sets above. Editing either of those changes
    // nothing in play until it is assigned here again.
    Vornay::MovementSettings activeMovementSettings;
    bool isMoving = false;
    float speed = 0.0f;
    engine::Vector3 movementVelocity;
    // Kept apart from the detector's own pick and informed only when that pick changes.
    // EnemyDetector::Reload drops its pick without a call, so this reference can still hold the
    // old enemy afterwards.
    engine::Ref<BaseEnemyBehavior> closestEnemyBehaviour;
    engine::Ref<engine::Transform> playerTarget;
    engine::Ref<engine::GameObject> targetRing;
    engine::Ref<engine::MeshRenderer> targetRingRenderer;
    std::shared_ptr<TweenCase> ringTweenCase;
    bool jumpPending = false;         // a model without a gun jumps at the next late update
    float savedDetectorRadius = -1.0f;  // radius to restore after ResetDetector; −1: none pending
    std::shared_ptr<TweenCase> detectorRestoreCase;
    std::shared_ptr<TweenCase> moveForwardCase;
    std::shared_ptr<TweenCase> diedCallCase;

    // Inline statics are defined here in the header, and all source files that include it share
    // the same two variables.
    static inline engine::Ref<CharacterBehaviour> characterBehaviour;
    static inline bool isDead = false;
    // Not inline, unlike the two above, so exactly one source file has to define it.
    static const bool resetHookRegistered;
};

}  // namespace Vornay
