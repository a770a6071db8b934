/*
 * Lets a button be clicked in the world through its box collider. It is listed with
 * WorldSpaceRaycaster from OnEnable to OnDisable, answers ray tests against the collider, and
 * passes presses and releases on to the Button of the same object.
 */
#include "game/Scripts/UI/Buttons/WorldSpaceButton.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/PointerEventData.h"
#include "game/Scripts/UI/Buttons/WorldSpaceRaycaster.h"

namespace Vornay {

ENGINE_COMPONENT(WorldSpaceButton);

void WorldSpaceButton::Awake() {
    button = gameObject()->GetComponent<engine::Button>();
    boxCollider = gameObject()->GetComponent<engine::BoxCollider>();
}

void WorldSpaceButton::OnEnable() { WorldSpaceRaycaster::AddWorldSpaceButton(this); }

void WorldSpaceButton::OnDisable() { WorldSpaceRaycaster::RemoveWorldSpaceButton(this); }

bool WorldSpaceButton::Raycast(const engine::Ray& ray) const {
    const engine::BoxCollider* collider = boxCollider.Get();
    // Without a collider each ray misses.
    if (!collider) return false;
    engine::RaycastHit hit;
    // The hit details are dropped; what counts is whether the ray meets the box within
    // MAX_RAY_DISTANCE.
    return collider->Raycast(ray, hit, MAX_RAY_DISTANCE);
}

void WorldSpaceButton::Press(engine::PointerEventData& eventData) {
    if (engine::Button* b = button.Get()) b->OnPointerDown(eventData);
}

void WorldSpaceButton::Release(engine::PointerEventData& eventData) {
    engine::Button* b = button.Get();
    if (!b) return;
    b->OnPointerUp(eventData);
    // The release may have switched the button off.
    if (button) b->OnPointerClick(eventData);
}

}  // namespace Vornay
