/*
 * Switches a body's physics parts between frozen and simulated. Initialise fills rbCases and
 * freezes each part it accepts; the activating calls and Disable then walk that list alone, so
 * they do nothing before Initialise has run, and bodies added to the tree later need another call
 * to it.
 */
#include "game/Game/Scripts/Enemy/RagdollBehavior.h"

#include "engine/core/GameObject.h"

namespace Vornay {

void RigidbodyCase::Disable() {
    if (auto* body = rigidbody.Get()) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        body->Sleep();
    }
    if (auto* c = collider.Get()) c->SetEnabled(false);
}

void RigidbodyCase::Activate() {
    if (auto* body = rigidbody.Get()) {
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
        body->WakeUp();
    }
    if (auto* c = collider.Get()) c->SetEnabled(true);
}

namespace {
// Active up to the parent by their own flags: the body is built while its tree is still waking,
// before the tree counts as active in the scene.
bool ActiveUpTo(const engine::Transform* t, const engine::Transform* root) {
    // The root's own flag is tested before the walk stops, and flags above the root are ignored,
    // so a tree under a still inactive ancestor passes.
    for (; t; t = t->parent()) {
        if (!t->gameObject()->activeSelf()) return false;
        if (t == root) return true;
    }
    return true;
}
}  // namespace

void RagdollBehavior::Initialise(engine::Transform* ragdollParentTransform) {
    rbCases.clear();
    if (!ragdollParentTransform) return;
    for (engine::Rigidbody* body : ragdollParentTransform->GetComponentsInChildren<engine::Rigidbody>(true)) {
        if (body->gameObject()->layer() != RAGDOLL_LAYER) continue;
        if (!ActiveUpTo(body->transform(), ragdollParentTransform)) continue;
        RigidbodyCase part(body, body->GetComponent<engine::Collider>());
        part.Disable();
        rbCases.push_back(part);
    }
}

void RagdollBehavior::Activate() {
    for (auto& part : rbCases) part.Activate();
}

void RagdollBehavior::ActivateWithForce(const engine::Vector3& point, float force, float radius) {
    for (auto& part : rbCases) {
        part.Activate();
        // The force comes after Activate because a kinematic body does not respond to forces.
        if (auto* body = part.rigidbody.Get()) body->AddExplosionForce(force, point, radius);
    }
}

void RagdollBehavior::Disable() {
    for (auto& part : rbCases) {
        if (part.rigidbody) part.Disable();
    }
}

}  // namespace Vornay
