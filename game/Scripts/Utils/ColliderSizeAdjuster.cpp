/*
 * Multiplies the dimensions and centres of box, capsule and sphere colliders in the hierarchy by
 * one factor, then does the same for the obstacle on this object alone. Nothing records that it
 * ran, so each call shrinks the shapes again: a size of 6.4 becomes 1, then 0.15625.
 */
#include "game/Scripts/Utils/ColliderSizeAdjuster.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace Vornay {

ENGINE_COMPONENT(ColliderSizeAdjuster);

void ColliderSizeAdjuster::AdjustSize() {
    constexpr float k = SIZE_MULTIPLIER;
    engine::GameObject* go = gameObject();
    for (auto* box : go->GetComponentsInChildren<engine::BoxCollider>(true)) {
        box->SetSize(box->size() * k);
        // The centre is an offset in the same units as the size; left unscaled, the box would
        // drift away from the model.
        box->SetCenter(box->center() * k);
    }
    for (auto* capsule : go->GetComponentsInChildren<engine::CapsuleCollider>(true)) {
        capsule->SetHeight(capsule->height() * k);
        capsule->SetRadius(capsule->radius() * k);
        capsule->SetCenter(capsule->center() * k);
    }
    for (auto* sphere : go->GetComponentsInChildren<engine::SphereCollider>(true)) {
        sphere->SetRadius(sphere->radius() * k);
        sphere->SetCenter(sphere->center() * k);
    }
    // The obstacle is optional, and those on children are left as they are.
    if (auto* obstacle = go->GetComponent<engine::NavMeshObstacle>()) {
        obstacle->SetCenter(obstacle->center() * k);
        obstacle->SetSize(obstacle->size() * k);
    }
}

}  // namespace Vornay
