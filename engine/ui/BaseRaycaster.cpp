/*
 * Keeps a raycaster in the UI system's shared list while it is enabled, and searches its ancestors
 * for the top-most raycaster.
 */
#include "engine/ui/BaseRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISystem.h"

namespace engine {

BaseRaycaster* BaseRaycaster::rootRaycaster() const {
    const BaseRaycaster* top = this;
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        // The walk goes on after a hit, so the highest one wins.
        if (auto* r = t->gameObject()->GetComponent<BaseRaycaster>()) top = r;
    }
    return const_cast<BaseRaycaster*>(top);
}

void BaseRaycaster::OnEnable() { UISystem::Get().raycasters.Add(this); }

void BaseRaycaster::OnDisable() { UISystem::Get().raycasters.Remove(this); }

}  // namespace engine
