/*
 * Turns pointer events into a movement vector that other code reads through IControlBehavior. The
 * three pointer handlers receive the touch, while MovementInput and IsMovementInputNonZero answer
 * from the stored input and isActive. A static Ref behind Instance lets other code reach the
 * joystick without holding a reference of its own. The public settings are visited by Fields; the
 * private members hold run-time state and are not.
 */
#pragma once
// The on-screen joystick: appears under the finger where a touch starts and steers while the
// finger is held. The game page initialises it with its canvas.

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ExtraComponents/ControlSystem/IControlBehavior.h"

namespace Vornay {

class Joystick : public engine::Behaviour,
                 public IControlBehavior,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> handleImage;
    engine::Color backgroundActiveColor = engine::Color::white;
    engine::Color backgroundDisableColor = engine::Color::white;
    engine::Color handleActiveColor = engine::Color::white;
    engine::Color handleDisableColor = engine::Color::white;
    // How far the handle moves, in halves of the background's size.
    float handleRange = 1.0f;
    // Input of this length or less reads as none.
    float deadZone = 0.0f;
    // Shows the hint animation and pointer until the first touch.
    bool useTutorial = false;
    engine::Ref<engine::GameObject> pointerObject;

    // Check the result before use, since a Ref that has not been set holds no object.
    [[nodiscard]] static Joystick* Instance() { return instance.Get(); }

    void Awake() override;
    void Initialise(engine::Canvas* canvas);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // The stick's two axes are laid on the ground plane: input.y becomes z and the vertical y
    // stays 0, so an input of (0.6, 0.8) reads as (0.6, 0, 0.8).
    [[nodiscard]] engine::Vector3 MovementInput() const override { return {input.x, 0.0f, input.y}; }
    // Answers from the flag and not from the length of input, so code that changes one has to keep
    // the other in step.
    [[nodiscard]] bool IsMovementInputNonZero() const override { return isActive; }
    // Constant zero, in agreement with IsLookInputNonZero: this control supplies movement only.
    [[nodiscard]] engine::Vector3 LookInput() const { return engine::Vector3::zero; }
    [[nodiscard]] bool IsLookInputNonZero() const { return false; }
    void EnableMovementControl() override;
    void DisableMovementControl() override;
    void ResetControl() override;
    SimpleEvent& OnMovementInputActivated() override { return onMovementInputActivated; }

    void HideVisuals();
    void ShowVisuals();

    [[nodiscard]] bool IsActive() const { return isActive; }
    [[nodiscard]] bool IsTutorialDisplayed() const { return isTutorialDisplayed; }
    // The two-axis value before it is mapped to the ground plane. The reference points into this
    // object, so copy it if it must outlast the joystick.
    [[nodiscard]] const engine::Vector2& Input() const { return input; }

    // The visitor gets each setting's name and a reference to it. A new setting must be added here
    // to reach the visitor.
    template <class V>
    void Fields(V& v) {
        v("backgroundImage", backgroundImage);
        v("handleImage", handleImage);
        v("backgroundActiveColor", backgroundActiveColor);
        v("backgroundDisableColor", backgroundDisableColor);
        v("handleActiveColor", handleActiveColor);
        v("handleDisableColor", handleDisableColor);
        v("handleRange", handleRange);
        v("deadZone", deadZone);
        v("useTutorial", useTutorial);
        v("pointerObject", pointerObject);
    }

private:
    // Both images in their colours, with the background colour's alpha (0 while hidden).
    void Paint(const engine::Color& background, const engine::Color& handle);
    void SetTutorialVisible(bool visible);

    // One slot for the whole program, however many joysticks exist.
    static inline engine::Ref<Joystick> instance;

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> backgroundRectTransform;
    engine::Ref<engine::RectTransform> handleRectTransform;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Camera> canvasCamera;
    engine::Ref<engine::Animator> joystickAnimator;
    bool isActive = false;
    bool canDrag = false;
    bool isTutorialDisplayed = false;
    bool hideVisualsActive = false;
    engine::Vector2 input;
    engine::Vector2 defaultAnchoredPosition;
    // Handed out by reference, so listeners attach to this object's own event.
    SimpleEvent onMovementInputActivated;
};

}  // namespace Vornay
