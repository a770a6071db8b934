/*
 * Keeps the enabled event systems in a list shared through UISystem, whose first entry is the
 * current one. Process hands the frame to the first active input module on the same object, and
 * does nothing without one. RaycastAll collects the hits of the active raycasters into the
 * caller's list and sorts them with ComesFirst, so the front entry is the top-most hit.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UISystem.h"

namespace engine {

ENGINE_COMPONENT(EventSystem);

namespace {

// Top-most first: cameras drawn later, then raycaster priority, sorting order, drawing depth,
// nearer hits, then the order the raycasters reported them.
bool ComesFirst(const RaycastResult& a, const RaycastResult& b) {
    const BaseRaycaster* ma = a.module.Get();
    const BaseRaycaster* mb = b.module.Get();
    // Module settings matter only between two different modules that still exist; hits of one
    // module go straight to the values stored in the results.
    if (ma != mb && ma && mb) {
        const Camera* ca = ma->eventCamera();
        const Camera* cb = mb->eventCamera();
        // Needs a camera on both sides; if either has none, the priorities below decide.
        if (ca && cb && ca->depth() != cb->depth()) return ca->depth() > cb->depth();
        if (ma->sortOrderPriority() != mb->sortOrderPriority()) return ma->sortOrderPriority() > mb->sortOrderPriority();
        if (ma->renderOrderPriority() != mb->renderOrderPriority()) {
            return ma->renderOrderPriority() > mb->renderOrderPriority();
        }
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    // Here and for the index the smaller value wins, unlike the keys above.
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

}  // namespace

EventSystem* EventSystem::current() {
    return UISystem::Get().eventSystems.First();
}

void EventSystem::SetCurrent(EventSystem* eventSystem) {
    // Null is ignored, so the current system can't be cleared this way.
    if (eventSystem) UISystem::Get().eventSystems.MoveToFront(eventSystem);
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    // Old hits are dropped first because the raycasters share this list, which callers can reuse.
    results.clear();
    for (BaseRaycaster* r : UISystem::Get().raycasters.Live()) {
        if (r->IsActive()) r->Raycast(eventData, results);
    }
    std::stable_sort(results.begin(), results.end(), ComesFirst);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const BaseInputModule* module = currentInputModule();
    return module && module->IsPointerOverGameObject(pointerId);
}

BaseInputModule* EventSystem::currentInputModule() const {
    // Asked every frame: the components are looked through in place.
    for (Component* c : gameObject()->components()) {
        auto* m = UIBehaviour::As<BaseInputModule>(c);
        if (m && m->IsActive()) return m;
    }
    return nullptr;
}

void EventSystem::Process() {
    BaseInputModule* module = currentInputModule();
    if (module) module->Process();
}

void EventSystem::OnEnable() { UISystem::Get().eventSystems.Add(this); }

// When the current system is disabled, the next one in the list takes over.
void EventSystem::OnDisable() { UISystem::Get().eventSystems.Remove(this); }

}  // namespace engine
