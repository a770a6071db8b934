#include "engine/ui/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

UIBehaviour* UIBehaviour::From(Component* component) {
    if (!component || component == component->transform()) return nullptr;
    return dynamic_cast<UIBehaviour*>(component);
}

}  // namespace engine
