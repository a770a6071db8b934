/*
 * Pairs a template with the pose that ActiveRoom::SpawnCustomObject gives to its copy. The copy
 * belongs to the room and is destroyed with it, while the template is left alone.
 */
#pragma once
// An object instantiated into a room from its template.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Vornay {

struct CustomObjectData {
    // When this is unset, SpawnCustomObject returns null and creates nothing.
    engine::Ref<engine::GameObject> templateRef;
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity;
    // Starts at one because a zero scale would collapse the copy to a point.
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};

    CustomObjectData() = default;
    CustomObjectData(engine::GameObject* objectTemplate, engine::Vector3 pos, engine::Quaternion rot,
                     engine::Vector3 scl)
        : templateRef(objectTemplate), position(pos), rotation(rot), scale(scl) {}

    template <class V>
    void Fields(V& v) {
        v("templateRef", templateRef);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }
};

}  // namespace Vornay
