#pragma once
// Drags its content inside a viewport. After release the content coasts with decaying speed;
// past the content's edges it is held (clamped), pulled back by a spring (elastic) or free.

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    ENGINE_NESTED_ENUM(MovementType, Unrestricted = 0, Elastic = 1, Clamped = 2)

    [[nodiscard]] RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* value) { content_ = value; }
    // The visible area; this object's rect when none is set.
    [[nodiscard]] RectTransform* viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* value) { viewport_ = value; }
    [[nodiscard]] RectTransform* viewRect() const;

    [[nodiscard]] bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    [[nodiscard]] bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    [[nodiscard]] MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType value) { movementType_ = value; }
    // Seconds the spring takes to bring elastic content back.
    [[nodiscard]] float elasticity() const { return elasticity_; }
    void SetElasticity(float value) { elasticity_ = value; }
    [[nodiscard]] bool inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    // Fraction of the speed kept after one second.
    [[nodiscard]] float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float value) { decelerationRate_ = value; }
    [[nodiscard]] float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }

    // Canvas units per second.
    [[nodiscard]] const Vector2& velocity() const { return velocity_; }
    void SetVelocity(const Vector2& value) { velocity_ = value; }
    void StopMovement() { velocity_ = Vector2::zero; }

    // 0 shows the content's left or bottom end, 1 its right or top end.
    [[nodiscard]] Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(const Vector2& value);
    [[nodiscard]] float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    [[nodiscard]] float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

    // Raised with the normalised position after the content moved.
    [[nodiscard]] AuthoredEvent<Vector2>& onValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        v("content", content_);
        v("horizontal", horizontal_);
        v("vertical", vertical_);
        v("movementType", movementType_);
        v("elasticity", elasticity_);
        v("inertia", inertia_);
        v("decelerationRate", decelerationRate_);
        v("scrollSensitivity", scrollSensitivity_);
        v("viewport", viewport_);
        v("onValueChanged", onValueChanged_);
    }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Box {
        Vector2 min;
        Vector2 max;
        [[nodiscard]] Vector2 size() const { return max - min; }
        friend bool operator==(const Box& a, const Box& b) { return a.min == b.min && a.max == b.max; }
    };
    [[nodiscard]] Box ViewBounds() const;
    // The content's box in the view's space, grown to the view's size when smaller.
    [[nodiscard]] Box ContentBounds() const;
    // How far the content must move back to lie within the view after moving by `delta`.
    [[nodiscard]] Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionOnAxis(float value, int axis);

    Ref<RectTransform> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    Ref<RectTransform> viewport_;
    AuthoredEvent<Vector2> onValueChanged_;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    Box prevViewBounds_;
    Box prevContentBounds_;
};

}  // namespace engine
