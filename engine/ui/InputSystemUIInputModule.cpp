/*
 * Turns the touchscreen's current touches into UI pointer events. Process() hands each touch to
 * ProcessTouch, which finds or creates its entry in pointers_, raycasts once, and lets the press,
 * release, move and drag steps work from that hit. The entry is keyed by touch id and carries the
 * press target, drag target and enter state between calls, so the later steps depend on what
 * ProcessPress stored. Each path that drops an entry runs ProcessRelease first, so the targets get
 * their closing events before the state is gone.
 */
#include "engine/ui/InputSystemUIInputModule.h"

#include <algorithm>

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UISystem.h"

namespace engine {

ENGINE_COMPONENT(InputSystemUIInputModule);

void InputSystemUIInputModule::Process() {
    const Touchscreen* screen = Touchscreen::current();
    const std::vector<Touch> touches = screen ? screen->touches() : std::vector<Touch>{};
    // With no touches but live pointers the pass must still run, or the sweep below would never
    // release them.
    if (touches.empty() && pointers_.empty()) return;
    UISystem::Get().PrepareForRaycasts();
    // Ids handled in this call. A touch released in ProcessTouch has already left pointers_, so
    // the sweep cannot release it twice.
    std::vector<int> seen;
    for (const Touch& touch : touches) {
        seen.push_back(touch.touchId);
        ProcessTouch(touch);
    }
    // A pointer whose touch vanished (device removed) is released without a click.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
            ProcessRelease(it->second, true);
            // Continue from the iterator erase returns, as the erased one is no longer valid.
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
}

void InputSystemUIInputModule::ProcessTouch(const Touch& touch) {
    auto found = pointers_.find(touch.touchId);
    if (found == pointers_.end()) {
        // A touch that ended before we ever saw it press is of no interest.
        if (!touch.pressedThisFrame) return;
        found = pointers_.emplace(touch.touchId, PointerEventData(this)).first;
        found->second.pointerId = touch.touchId;
        // Starting at the touch's own position makes the first delta zero, not a jump from the
        // default position.
        found->second.position = touch.position;
    }
    PointerEventData& pointer = found->second;
    pointer.Reset();
    // Must come before position is overwritten: a move from (100, 50) to (104, 47) gives a delta
    // of (4, -3).
    pointer.delta = touch.position - pointer.position;
    pointer.position = touch.position;
    pointer.button = PointerEventData::InputButton::Left;
    Raycast(pointer);

    // Press and release are separate checks, so a tap that begins and ends within one frame runs
    // both and can still click.
    if (touch.pressedThisFrame) {
        pointer.delta = Vector2::zero;
        ProcessPress(pointer);
    }
    // The release frame skips move and drag, so movement in that frame brings no further OnDrag.
    if (touch.releasedThisFrame || !touch.isInProgress()) {
        ProcessRelease(pointer, touch.phase == TouchPhase::Canceled);
        // This destroys the object `pointer` refers to, so nothing may touch it afterwards.
        pointers_.erase(found);
        return;
    }
    ProcessMove(pointer);
    ProcessDrag(pointer);
}

void InputSystemUIInputModule::Raycast(PointerEventData& pointer) {
    // The buffer is shared by all pointers and must not keep another finger's hits. Without an
    // event system it stays empty.
    raycastResults_.clear();
    if (EventSystem* es = eventSystem()) es->RaycastAll(pointer, raycastResults_);
    pointer.pointerCurrentRaycast = FindFirstRaycast(raycastResults_);
}

void InputSystemUIInputModule::ProcessPress(PointerEventData& pointer) {
    GameObject* over = pointer.pointerCurrentRaycast.gameObject.Get();
    pointer.eligibleForClick = true;
    pointer.dragging = false;
    pointer.useDragThreshold = true;
    pointer.pressPosition = pointer.position;
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;

    // A finger enters what it touches when it lands.
    if (pointer.pointerEnter.Get() != over) HandlePointerExitAndEnter(pointer, over);

    // The object that took the press may be an ancestor of `over`. ProcessRelease later compares
    // it with the click handler.
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(over, pointer, &IPointerDownHandler::OnPointerDown);
    // Something that only clicks still takes the press.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    // A finger's pointer lives from its press to its release, so every press is a first click.
    pointer.clickCount = 1;
    pointer.clickTime = Time::unscaledTime();
    // The previous target has to be saved before pointerPress is overwritten.
    if (pointer.pointerPress.Get() != pressed) pointer.lastPress = pointer.pointerPress;
    pointer.pointerPress = pressed;
    pointer.rawPointerPress = over;

    // The drag target is looked up separately and can differ from the press target; ProcessDrag
    // settles which of them keeps the finger.
    pointer.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = pointer.pointerDrag.Get()) {
        ExecuteEvents::Execute(drag, pointer, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

// The order is up, then click or drop, then end of drag, then exit. `canceled` suppresses only
// click and drop; the other events still go out, so no target is left pressed or dragging.
void InputSystemUIInputModule::ProcessRelease(PointerEventData& pointer, bool canceled) {
    GameObject* over = pointer.pointerCurrentRaycast.gameObject.Get();
    if (GameObject* pressed = pointer.pointerPress.Get()) {
        ExecuteEvents::Execute(pressed, pointer, &IPointerUpHandler::OnPointerUp);
    }
    // The click goes to the press target only if the release is over something it would click.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Read again because the OnPointerUp handler has run since the first read.
    GameObject* pressed = pointer.pointerPress.Get();
    // Press on button A and release over button B: the handler found is B, not A, so neither is
    // clicked. A drop is considered only when no click was sent.
    if (!canceled && pressed && pressed == clickHandler && pointer.eligibleForClick) {
        ExecuteEvents::Execute(pressed, pointer, &IPointerClickHandler::OnPointerClick);
    } else if (!canceled && pointer.pointerDrag.Get() && pointer.dragging) {
        ExecuteEvents::ExecuteHierarchy(over, pointer, &IDropHandler::OnDrop);
    }
    pointer.eligibleForClick = false;
    if (pointer.pointerPress.Get()) pointer.lastPress = pointer.pointerPress;
    pointer.pointerPress = nullptr;
    pointer.rawPointerPress = nullptr;

    // Only a drag that got OnBeginDrag gets OnEndDrag; a potential drag that never passed the
    // threshold ends silently.
    if (GameObject* drag = pointer.pointerDrag.Get(); drag && pointer.dragging) {
        ExecuteEvents::Execute(drag, pointer, &IEndDragHandler::OnEndDrag);
    }
    pointer.dragging = false;
    pointer.pointerDrag = nullptr;

    // A lifted finger leaves everything it was over.
    HandlePointerExitAndEnter(pointer, nullptr);
}

void InputSystemUIInputModule::ProcessMove(PointerEventData& pointer) {
    HandlePointerExitAndEnter(pointer, pointer.pointerCurrentRaycast.gameObject.Get());
}

void InputSystemUIInputModule::ProcessDrag(PointerEventData& pointer) {
    GameObject* drag = pointer.pointerDrag.Get();
    if (!pointer.IsPointerMoving() || !drag) return;
    if (!pointer.dragging) {
        const EventSystem* es = eventSystem();
        const float threshold = es ? static_cast<float>(es->pixelDragThreshold()) : 10.0f;
        // Distance is measured from the press point, so slow movement adds up over frames. Squares
        // avoid a root: with a threshold of 10, an offset of (6, 8) gives 100 >= 100 and starts
        // the drag.
        const bool farEnough = (pointer.pressPosition - pointer.position).sqrMagnitude() >= threshold * threshold;
        if (!pointer.useDragThreshold || farEnough) {
            ExecuteEvents::Execute(drag, pointer, &IBeginDragHandler::OnBeginDrag);
            pointer.dragging = true;
        }
    }
    // From here the drag is running, possibly begun just above, so OnBeginDrag and the first
    // OnDrag can come in the same call. An object that is both pressed and dragged keeps its press
    // and can still be clicked on release.
    if (!pointer.dragging) return;
    // Once another object drags, the pressed one is released and will not be clicked.
    if (GameObject* pressed = pointer.pointerPress.Get(); pressed && pressed != pointer.pointerDrag.Get()) {
        ExecuteEvents::Execute(pressed, pointer, &IPointerUpHandler::OnPointerUp);
        pointer.eligibleForClick = false;
        pointer.pointerPress = nullptr;
        pointer.rawPointerPress = nullptr;
    }
    if (GameObject* d = pointer.pointerDrag.Get()) ExecuteEvents::Execute(d, pointer, &IDragHandler::OnDrag);
}

// A negative id asks about any pointer. The answer comes from the stored pointerEnter, not from a
// new raycast.
bool InputSystemUIInputModule::IsPointerOverGameObject(int pointerId) const {
    for (const auto& [id, pointer] : pointers_) {
        if ((pointerId < 0 || id == pointerId) && pointer.pointerEnter.Get()) return true;
    }
    return false;
}

void InputSystemUIInputModule::OnDisable() {
    // Fingers still down are ignored after a later enable until they press again, since
    // ProcessTouch creates entries only on a press.
    for (auto& [id, pointer] : pointers_) ProcessRelease(pointer, true);
    pointers_.clear();
}

}  // namespace engine
