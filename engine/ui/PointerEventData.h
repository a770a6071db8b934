#pragma once
// One pointer (a finger, or the mouse fed as one) as the event system tracks it from press to
// release: where it is, what it is over, what it pressed and what it drags.

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;

class PointerEventData : public BaseEventData {
public:
    ENGINE_NESTED_ENUM(InputButton, Left = 0, Right = 1, Middle = 2)

    using BaseEventData::BaseEventData;

    // The object the pointer is over and every ancestor that got an enter event.
    Ref<GameObject> pointerEnter;
    std::vector<Ref<GameObject>> hovered;
    // The object that received the press (or would take the click), and the one before it.
    Ref<GameObject> pointerPress;
    Ref<GameObject> lastPress;
    // What was under the pointer at the press, handler or not.
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // Cleared when a drag takes over or the pointer is released.
    bool eligibleForClick = false;
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // Unscaled time of the last press; presses close together count up clickCount.
    float clickTime = 0.0f;
    int clickCount = 0;
    Vector2 scrollDelta;
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;

    [[nodiscard]] bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    [[nodiscard]] bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
    // The cameras of the raycasters that found the current and the pressed objects.
    [[nodiscard]] Camera* enterEventCamera() const;
    [[nodiscard]] Camera* pressEventCamera() const;
};

}  // namespace engine
