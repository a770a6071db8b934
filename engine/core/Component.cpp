/*
 * Answers questions about a component through its game object and gives a neutral result while it
 * has none: no transform, the tag "Untagged", no match, no message sent.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const {
    // Static, because the caller receives a reference that must outlive the call.
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

void Component::SendMessage(std::string_view method) const {
    if (gameObject_) gameObject_->SendMessage(method);
}

// Before Awake has been reached this is false, even on an active object.
bool Component::isActiveAndEnabled() const {
    return IsAlive() && awoken_ && gameObject_ && gameObject_->activeInHierarchy() && IsEnabledSelf();
}

void Component::OnDestroyRequested() {}

}  // namespace engine
