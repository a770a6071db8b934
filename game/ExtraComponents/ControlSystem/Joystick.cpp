/*
 * Steers from touches on an on-screen joystick. A press moves the background under the finger,
 * marks the joystick active and runs the first OnDrag; a drag turns the finger's offset from the
 * background's centre into input and moves the handle; a release goes through ResetControl, which
 * puts both back. The flags isActive and canDrag decide whether drags count. Initialise has to run
 * before any touch, since it caches the rects, the camera and the resting position that the
 * handlers use.
 */
#include "game/ExtraComponents/ControlSystem/Joystick.h"

#include "engine/assets/Registration.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/Scripts/UI/Buttons/WorldSpaceRaycaster.h"

namespace Vornay {

using engine::Vector2;

ENGINE_COMPONENT(Joystick);

namespace {

const Vector2 kCentre{0.5f, 0.5f};

}  // namespace

// Control must already hold its input type when this runs: with a type other than UIJoystick the
// whole object is switched off and Control keeps the source it has.
void Joystick::Awake() {
    if (Control::GetInputType() == InputType::UIJoystick) {
        Control::SetControl(this);
    } else {
        gameObject()->SetActive(false);
    }
}

void Joystick::Initialise(engine::Canvas* parentCanvas) {
    canvas = parentCanvas;
    // An overlay canvas is laid out directly in screen pixels, so the coordinate conversions get
    // no camera.
    canvasCamera = parentCanvas && parentCanvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay
                       ? parentCanvas->worldCamera()
                       : nullptr;
    instance = this;

    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    backgroundRectTransform = backgroundImage ? backgroundImage->rectTransform() : nullptr;
    handleRectTransform = handleImage ? handleImage->rectTransform() : nullptr;
    joystickAnimator = GetComponent<engine::Animator>();

    if (auto* background = backgroundRectTransform.Get()) background->SetPivot(kCentre);
    if (auto* handle = handleRectTransform.Get()) {
        // With anchors and pivot all in the middle, an anchored position of zero is the centre of
        // the handle's parent, which OnDrag's offsets count from.
        handle->SetAnchorMin(kCentre);
        handle->SetAnchorMax(kCentre);
        handle->SetPivot(kCentre);
        handle->SetAnchoredPosition(Vector2::zero);
    }
    isActive = false;
    isTutorialDisplayed = useTutorial;
    SetTutorialVisible(useTutorial);
    Paint(backgroundDisableColor, handleDisableColor);
    // The resting place: ResetControl returns the background here after a touch has moved it.
    if (auto* background = backgroundRectTransform.Get()) defaultAnchoredPosition = background->anchoredPosition();
}

void Joystick::OnPointerDown(engine::PointerEventData& eventData) {
    // A touch on a button in the world presses the button and never steers.
    if (WorldSpaceRaycaster::Raycast(eventData)) {
        // OnDrag checks this, so sliding the finger off the button later still does not steer.
        canDrag = false;
        return;
    }
    canDrag = true;
    if (isTutorialDisplayed) {
        // Once touched, the hint never comes back.
        SetTutorialVisible(false);
        isTutorialDisplayed = false;
    }
    engine::RectTransform* background = backgroundRectTransform.Get();
    const auto* area = background ? dynamic_cast<const engine::RectTransform*>(background->parent()) : nullptr;
    Vector2 local;
    if (area && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position,
                                                                                canvasCamera.Get(), local)) {
        // From the parent's pivot to the background's anchor point.
        const engine::Rect& r = area->rect();
        const Vector2 anchor = (background->anchorMin() + background->anchorMax()) * 0.5f;
        // Anchored positions count from this point. With a parent 800 wide whose rect starts at x
        // = -400 and an anchor of 0, it lies at -400, so a touch at local x = -100 gives an
        // anchored x of 300.
        const Vector2 anchorPoint{r.x + anchor.x * r.width, r.y + anchor.y * r.height};
        background->SetAnchoredPosition(local - anchorPoint);
    }
    Paint(backgroundActiveColor, handleActiveColor);
    // OnDrag ignores events until this is set, so it has to precede the call below.
    isActive = true;
    onMovementInputActivated.Invoke();
    OnDrag(eventData);
}

void Joystick::OnDrag(engine::PointerEventData& eventData) {
    if (!isActive || !canDrag) return;
    engine::RectTransform* background = backgroundRectTransform.Get();
    if (!background) return;
    const Vector2 centre = engine::RectTransformUtility::WorldToScreenPoint(canvasCamera.Get(), background->position());
    const engine::Rect& r = background->rect();
    const Vector2 halfSize{r.width * 0.5f, r.height * 0.5f};
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // The rect is in canvas units but the pointer is in pixels. A background 200 wide at scale 2
    // has a radius of 200 pixels, so a finger 100 pixels to the right gives an input of 0.5.
    const Vector2 radius = halfSize * scale;
    if (radius.x == 0.0f || radius.y == 0.0f) {
        // A background without size has no direction to give.
        input = Vector2::zero;
    } else {
        input = (eventData.position - centre) / radius;
        const float magnitude = input.magnitude();
        // Lengths between the dead zone and 1 are kept as they are, not stretched. With a dead
        // zone of 0.2, a length of 0.1 becomes 0, 0.5 stays 0.5, and 1.5 is cut to 1 in the same
        // direction.
        if (magnitude <= deadZone) {
            input = Vector2::zero;
        } else if (magnitude > 1.0f) {
            input = input.normalized();
        }
    }
    // Uses halfSize, not radius, because anchored positions are in canvas units: input 0.5 on a
    // half size of 100 puts the handle at 50 times handleRange.
    if (auto* handle = handleRectTransform.Get()) handle->SetAnchoredPosition(halfSize * input * handleRange);
}

void Joystick::OnPointerUp(engine::PointerEventData& eventData) {
    // Called on every release, since the press may have gone to a button in the world instead of
    // the joystick.
    WorldSpaceRaycaster::OnPointerUp(eventData);
    ResetControl();
}

void Joystick::ResetControl() {
    isActive = false;
    Paint(backgroundDisableColor, handleDisableColor);
    if (auto* background = backgroundRectTransform.Get()) background->SetAnchoredPosition(defaultAnchoredPosition);
    input = Vector2::zero;
    if (auto* handle = handleRectTransform.Get()) handle->SetAnchoredPosition(Vector2::zero);
}

void Joystick::EnableMovementControl() { gameObject()->SetActive(true); }

void Joystick::DisableMovementControl() {
    gameObject()->SetActive(false);
    isActive = false;
    // Clears the touch as well, so input is zero when the joystick is switched on again.
    ResetControl();
}

void Joystick::HideVisuals() {
    // Paint reads this flag, so a press or release while hidden changes the colours but keeps
    // alpha at 0.
    hideVisualsActive = true;
    for (auto* image : {backgroundImage.Get(), handleImage.Get()}) {
        if (image) image->SetColor(engine::Color(image->color().r, image->color().g, image->color().b, 0.0f));
    }
}

void Joystick::ShowVisuals() {
    hideVisualsActive = false;
    for (auto* image : {backgroundImage.Get(), handleImage.Get()}) {
        // Full alpha holds until the next Paint, which applies the alpha of the configured
        // background colour.
        if (image) image->SetColor(engine::Color(image->color().r, image->color().g, image->color().b, 1.0f));
    }
}

void Joystick::Paint(const engine::Color& background, const engine::Color& handle) {
    const float alpha = hideVisualsActive ? 0.0f : background.a;
    if (auto* image = backgroundImage.Get()) image->SetColor(engine::Color(background.r, background.g, background.b, alpha));
    if (auto* image = handleImage.Get()) image->SetColor(engine::Color(handle.r, handle.g, handle.b, alpha));
}

void Joystick::SetTutorialVisible(bool visible) {
    // The animator runs only while the hint is shown; either it or the pointer object may be
    // absent.
    if (auto* animator = joystickAnimator.Get()) animator->SetEnabled(visible);
    if (auto* pointer = pointerObject.Get()) pointer->SetActive(visible);
}

}  // namespace Vornay
