/*
 * Pairs a handle to the element with a snapshot of its placement; one object serves one lift, from
 * construction through SetNewParent to Reset.
 */
#pragma once
// A UI element lifted onto the tutorial canvas, with what is needed to put it back.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace Vornay {

class TransformCase {
public:
    static constexpr const char* DUMMY_NAME = "[TUTORIAL DUMMY]";

    explicit TransformCase(engine::RectTransform* element);

    void SetNewParent(engine::Transform* newParent, bool createDummy);
    void Reset();

    [[nodiscard]] engine::RectTransform* RectTransform() const { return rectTransform.Get(); }
    [[nodiscard]] engine::GameObject* DummyObject() const { return dummyObject.Get(); }

private:
    engine::Ref<engine::RectTransform> rectTransform;
    // The parent at construction, under which the dummy is created and to which Reset returns the
    // element.
    engine::Ref<engine::Transform> parentTransform;
    engine::Vector2 anchoredPosition;
    engine::Vector2 size;
    engine::Vector3 scale;
    engine::Quaternion rotation;
    int siblingIndex = 0;
    // Empty unless SetNewParent was asked for a dummy; Reset clears it.
    engine::Ref<engine::GameObject> dummyObject;
};

}  // namespace Vornay
