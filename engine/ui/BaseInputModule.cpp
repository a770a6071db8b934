/*
 * Picks raycast hits and keeps a pointer's hover state in step with the object under it.
 * HandlePointerExitAndEnter uses FindCommonRoot to limit exit and enter events to the part of the
 * hierarchy that changed, recording the entered objects in the event data for the next call.
 */
#include "engine/ui/BaseInputModule.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

EventSystem* BaseInputModule::eventSystem() const { return GetComponent<EventSystem>(); }

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    for (const RaycastResult& r : candidates) {
        // The given order decides; entries whose object is gone are skipped.
        if (r.gameObject.Get()) return r;
    }
    return {};
}

GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    // Climbing from a itself makes the first match the nearest shared ancestor, which may be a or
    // b.
    for (Transform* ta = a->transform(); ta; ta = ta->parent()) {
        for (Transform* tb = b->transform(); tb; tb = tb->parent()) {
            if (ta == tb) return ta->gameObject();
        }
    }
    return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& eventData, GameObject* newEnterTarget) {
    GameObject* previous = eventData.pointerEnter.Get();
    if (!newEnterTarget || !previous) {
        // Iterates over a copy, because handlers receive eventData and could change the list.
        const auto hovered = eventData.hovered;
        for (const auto& h : hovered) {
            if (GameObject* go = h.Get()) ExecuteEvents::Execute(go, eventData, &IPointerExitHandler::OnPointerExit);
        }
        eventData.hovered.clear();
        if (!newEnterTarget) {
            eventData.pointerEnter = nullptr;
            return;
        }
    }
    if (previous == newEnterTarget && previous) return;

    // Moving between two siblings exits one and enters the other, while their parent gets neither
    // event. Without a previous target the root is null and the whole chain is entered.
    GameObject* commonRoot = FindCommonRoot(previous, newEnterTarget);
    if (previous) {
        for (Transform* t = previous->transform(); t && t->gameObject() != commonRoot; t = t->parent()) {
            ExecuteEvents::Execute(t->gameObject(), eventData, &IPointerExitHandler::OnPointerExit);
            const Ref<GameObject> left(t->gameObject());
            std::erase_if(eventData.hovered, [&](const Ref<GameObject>& h) { return h == left; });
        }
    }
    // Set before the enter events, so their handlers already see the new target.
    eventData.pointerEnter = newEnterTarget;
    for (Transform* t = newEnterTarget->transform(); t && t->gameObject() != commonRoot; t = t->parent()) {
        ExecuteEvents::Execute(t->gameObject(), eventData, &IPointerEnterHandler::OnPointerEnter);
        eventData.hovered.emplace_back(t->gameObject());
    }
}

}  // namespace engine
