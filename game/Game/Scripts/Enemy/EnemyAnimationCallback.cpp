/*
 * Forwards animation events to the owning enemy. Each receiver registered by name below passes one
 * fixed EnemyCallbackType to OnCallbackInvoked, which hands it to the enemy's OnAnimatorCallback,
 * where the kind decides what it means. The enemy comes from Initialise or from the serialised
 * reference. Development builds add two helpers that walk the parts on the Ragdoll layer below
 * this transform: one scales their colliders, the other strips their physics components.
 */
#include "game/Game/Scripts/Enemy/EnemyAnimationCallback.h"

#include "engine/assets/Registration.h"
#include "engine/core/MethodRegistry.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"

#if GAME_DEVELOPMENT
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#endif

namespace Vornay {

ENGINE_COMPONENT(EnemyAnimationCallback);
// The clips find receivers by these names, so renaming a method means changing the clips that name
// it as well as its line here.
ENGINE_METHOD(EnemyAnimationCallback, OnHitCallback);
ENGINE_METHOD(EnemyAnimationCallback, OnHitFinishCallback);
ENGINE_METHOD(EnemyAnimationCallback, OnBossLeftStepCallback);
ENGINE_METHOD(EnemyAnimationCallback, OnBossRightStepCallback);
ENGINE_METHOD(EnemyAnimationCallback, OnBossDeathFallCallback);
ENGINE_METHOD(EnemyAnimationCallback, OnBossEnterFallCallback);
ENGINE_METHOD(EnemyAnimationCallback, OnBossKickCallback);
ENGINE_METHOD(EnemyAnimationCallback, OnBossEnterFallFinishedCallback);
ENGINE_METHOD(EnemyAnimationCallback, OnReloadFinishedCallback);
ENGINE_METHOD(EnemyAnimationCallback, OnLeftHitCallback);
ENGINE_METHOD(EnemyAnimationCallback, OnRightHitCallback);
ENGINE_METHOD(EnemyAnimationCallback, OnCallbackInvoked);

void EnemyAnimationCallback::Initialise(BaseEnemyBehavior* enemy) { baseEnemyBehavior = enemy; }

void EnemyAnimationCallback::OnCallbackInvoked(EnemyCallbackType type) {
    // With no enemy behind the reference the event is dropped, so a model can play its clips
    // before Initialise has run.
    if (auto* enemy = baseEnemyBehavior.Get()) enemy->OnAnimatorCallback(type);
}

void EnemyAnimationCallback::OnHitCallback() { OnCallbackInvoked(EnemyCallbackType::Hit); }
void EnemyAnimationCallback::OnHitFinishCallback() { OnCallbackInvoked(EnemyCallbackType::HitFinish); }
void EnemyAnimationCallback::OnBossLeftStepCallback() { OnCallbackInvoked(EnemyCallbackType::BossLeftStep); }
void EnemyAnimationCallback::OnBossRightStepCallback() { OnCallbackInvoked(EnemyCallbackType::BossRightStep); }
void EnemyAnimationCallback::OnBossDeathFallCallback() { OnCallbackInvoked(EnemyCallbackType::BossDeathFall); }
void EnemyAnimationCallback::OnBossEnterFallCallback() { OnCallbackInvoked(EnemyCallbackType::BossEnterFall); }
void EnemyAnimationCallback::OnBossKickCallback() { OnCallbackInvoked(EnemyCallbackType::BossKick); }
void EnemyAnimationCallback::OnBossEnterFallFinishedCallback() {
    OnCallbackInvoked(EnemyCallbackType::BossEnterFallFinished);
}
void EnemyAnimationCallback::OnReloadFinishedCallback() { OnCallbackInvoked(EnemyCallbackType::ReloadFinished); }
void EnemyAnimationCallback::OnLeftHitCallback() { OnCallbackInvoked(EnemyCallbackType::LeftHit); }
void EnemyAnimationCallback::OnRightHitCallback() { OnCallbackInvoked(EnemyCallbackType::RightHit); }

#if GAME_DEVELOPMENT
namespace {
template <class F>
void ForEachRagdollPart(engine::Transform* root, F&& f) {
    const int ragdollLayer = engine::LayerMask::NameToLayer("Ragdoll");
    // The transforms are gathered before the first call to f, so f may remove components from a
    // part but must not destroy the part itself, as later entries could then point at destroyed
    // objects. The root is skipped even when it is on the Ragdoll layer.
    for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true)) {
        if (t != root && t->gameObject()->layer() == ragdollLayer) f(t->gameObject());
    }
}
}  // namespace

void EnemyAnimationCallback::MultiplyRagdollWidth() {
    ForEachRagdollPart(transform(), [this](engine::GameObject* go) {
        if (auto* sphere = go->GetComponent<engine::SphereCollider>()) {
            sphere->SetRadius(sphere->radius() * ragdollSizeMultiplier);
        }
        if (auto* capsule = go->GetComponent<engine::CapsuleCollider>()) {
            capsule->SetRadius(capsule->radius() * ragdollSizeMultiplier);
        }
        // Only x and z grow, which keeps the part's length along y: at 1.5 a box of 0.2 x 0.5 x
        // 0.2 becomes 0.3 x 0.5 x 0.3. The capsule likewise keeps its height.
        if (auto* box = go->GetComponent<engine::BoxCollider>()) {
            engine::Vector3 size = box->size();
            size.x *= ragdollSizeMultiplier;
            size.z *= ragdollSizeMultiplier;
            box->SetSize(size);
        }
    });
}

void EnemyAnimationCallback::ClearRagdoll() {
    ForEachRagdollPart(transform(), [](engine::GameObject* go) {
        // Within a part the joints go before the body they are attached to, so no joint is left on
        // an object whose body has just been destroyed.
        for (auto* joint : go->GetComponents<engine::CharacterJoint>()) engine::Object::DestroyImmediate(joint);
        for (auto* body : go->GetComponents<engine::Rigidbody>()) engine::Object::DestroyImmediate(body);
        for (auto* collider : go->GetComponents<engine::Collider>()) engine::Object::DestroyImmediate(collider);
    });
}
#endif

}  // namespace Vornay
