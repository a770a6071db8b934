/*
 * Plays a break-up around one shared list: Initialise records where each fragment sits, Explode
 * detaches, pushes and shrinks them, and Restore puts them back from the records. Initialise has
 * to run first, since Explode moves only recorded fragments. The isExploded flag blocks a second
 * Explode until Restore clears it.
 */
#include "game/Scripts/Animations/FracturedExplosion.h"

#include <utility>

#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

using engine::Vector3;

void FracturedExplosion::Initialise() {
    // Rebuilt from the current children, so detached pieces would drop out of the records: call
    // Restore before recording again.
    fractures.clear();
    if (engine::GameObject* fractured = fracturedObject.Get()) {
        for (engine::Transform* child : fractured->transform()->children()) {
            FractureData data;
            data.transform = child;
            data.parent = child->parent();
            data.rb = child->GetComponent<engine::Rigidbody>();
            data.localPos = child->localPosition();
            data.localRot = child->localEulerAngles();
            data.localScale = child->localScale();
            fractures.push_back(std::move(data));
        }
    }
    if (auto* solid = solidObject.Get()) solid->SetActive(true);
    if (auto* fractured = fracturedObject.Get()) fractured->SetActive(false);
}

void FracturedExplosion::Explode(SimpleCallback onExploded) {
    engine::GameObject* fractured = fracturedObject.Get();
    Explode(fractured ? fractured->transform()->position() : Vector3::zero, std::move(onExploded));
}

void FracturedExplosion::Explode(const Vector3& epicenterPosition, SimpleCallback onExploded) {
    if (isExploded) return;
    isExploded = true;
    if (auto* solid = solidObject.Get()) solid->SetActive(false);
    if (auto* fractured = fracturedObject.Get()) fractured->SetActive(true);
    for (FractureData& fracture : fractures) {
        engine::Transform* piece = fracture.transform.Get();
        if (!piece) continue;
        piece->SetParent(nullptr, true);
        if (engine::Rigidbody* body = fracture.rb.Get()) {
            const Vector3 away = piece->position() - epicenterPosition;
            const float distance = away.magnitude();
            // A piece at the epicentre has no direction and gets no push, which also avoids
            // dividing by almost zero. Elsewhere distance does not weaken the force: an offset of
            // (3, 0, 4) has length 5 and gives (0.6, 0, 0.8) times force.
            const Vector3 direction = distance > 1e-5f ? away / distance : Vector3::zero;
            body->AddForce(direction * force, engine::ForceMode::Force);
        }
        fracture.scaleCase =
            TransformTweenCases::DOScale(piece, 0.0f, scaleDuration, scaleDelay)->SetEasing(scaleEasing);
    }
    // Lasts as long as a shrink with its delay, 0.3 + 0.3 = 0.6 by default, so the callback comes
    // as the pieces vanish.
    explodeTweenCase = Tween::DelayedCall(scaleDuration + scaleDelay, std::move(onExploded));
}

void FracturedExplosion::Restore() {
    for (FractureData& fracture : fractures) {
        // A shrink still running would undo the restored scale.
        TweenExtensions::KillActive(fracture.scaleCase);
        fracture.scaleCase.reset();
        engine::Transform* piece = fracture.transform.Get();
        if (!piece) continue;
        if (engine::Rigidbody* body = fracture.rb.Get()) body->SetVelocity(Vector3::zero);
        // The parent comes first because the recorded values are relative to it.
        piece->SetParent(fracture.parent.Get(), false);
        piece->SetLocalPosition(fracture.localPos);
        piece->SetLocalEulerAngles(fracture.localRot);
        piece->SetLocalScale(fracture.localScale);
    }
    if (auto* solid = solidObject.Get()) solid->SetActive(true);
    if (auto* fractured = fracturedObject.Get()) fractured->SetActive(false);
    TweenExtensions::KillActive(explodeTweenCase);
    isExploded = false;
}

}  // namespace Vornay
