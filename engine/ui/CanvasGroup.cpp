/*
 * Tells the UI behaviours on and below a group when its interactivity may have changed, and
 * answers whether an object may be interacted with by walking up through the enabled groups.
 * Setters notify only on a real change.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

ENGINE_COMPONENT(CanvasGroup);

namespace {

void NotifyTree(Transform* t) {
    if (!t->gameObject()->activeInHierarchy()) return;
    for (UIBehaviour* b : t->gameObject()->GetComponents<UIBehaviour>()) b->OnCanvasGroupChanged();
    const auto children = t->children();
    for (Transform* c : children) NotifyTree(c);
}

}  // namespace

void CanvasGroup::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    NotifyChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (ignoreParentGroups_ == value) return;
    ignoreParentGroups_ = value;
    NotifyChanged();
}

void CanvasGroup::NotifyChanged() {
    // Templates are skipped, as is a group not yet on an object.
    if (gameObject() && !gameObject()->isTemplate()) NotifyTree(transform());
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* object) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        for (const CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            // Tested before the ignore flag, so a non-interactable group blocks even when it
            // ignores its parents. A null object meets no group and is allowed.
            if (g->enabled() && !g->interactable()) return false;
            if (g->enabled() && g->ignoreParentGroups()) return true;
        }
    }
    return true;
}

}  // namespace engine
