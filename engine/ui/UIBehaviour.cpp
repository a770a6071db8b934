/*
 * Narrows transforms and components to their UI types through the type lookup in As, giving null
 * for null input or a type that does not match.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const { return RectOf(transform()); }

RectTransform* UIBehaviour::RectOf(Transform* transform) { return As<RectTransform>(transform); }

UIBehaviour* UIBehaviour::From(Component* component) {
    if (!component || component == component->transform()) return nullptr;
    return As<UIBehaviour>(component);
}

}  // namespace engine
