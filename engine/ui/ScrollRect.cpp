/*
 * Moves a content rect inside a view rect by dragging, coasting and springing back, and reports
 * the scroll position as 0 to 1 per axis. The drag handlers place the content relative to where
 * the drag began; LateUpdate measures velocity while dragging and uses it once the pointer is
 * released. Limits are worked out in the view's local space: ContentBounds gives the content's box
 * there, and CalculateOffset the correction that brings it back to the edge. LateUpdate also
 * compares bounds and position with those of the previous frame and raises onValueChanged when
 * they differ.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/assets/Registration.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_COMPONENT(ScrollRect);

namespace {

// How far content dragged `overStretching` past the edge of a view of `viewSize` moves: less
// and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    // Pulled 100 past the edge of a 200 view: pulled = 0.275, and the result is about 43. It
    // approaches viewSize but does not reach it, and carries the sign of the pull.
    const float pulled = std::fabs(overStretching) * 0.55f / viewSize;
    return (1.0f - 1.0f / (pulled + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

bool IsLeft(const PointerEventData& e) { return e.button == PointerEventData::InputButton::Left; }

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return rectTransform();
}

ScrollRect::Box ScrollRect::ViewBounds() const {
    const RectTransform* view = viewRect();
    if (!view) return {};
    return {view->rect().min(), view->rect().max()};
}

ScrollRect::Box ScrollRect::ContentBounds() const {
    const RectTransform* c = content_.Get();
    const RectTransform* view = viewRect();
    if (!c || !view) return {};
    std::array<Vector3, 4> corners;
    c->GetWorldCorners(corners);
    Vector2 lo{Mathf::Infinity, Mathf::Infinity};
    Vector2 hi{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    // Taking the extremes of all four corners gives an upright box in view space even when the
    // content is rotated or scaled against the view.
    for (const Vector3& w : corners) {
        const Vector3 p = view->InverseTransformPoint(w);
        lo = Vector2::Min(lo, {p.x, p.y});
        hi = Vector2::Max(hi, {p.x, p.y});
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    const Box viewBox = ViewBounds();
    Vector2 size = hi - lo;
    Vector2 centre = (lo + hi) * 0.5f;
    const Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewBox.size()[axis] - size[axis];
        if (excess > 0.0f) {
            // Growth is shared out by the pivot, so the pivot's side stays put. Content from 0 to
            // 60 with pivot 0 in a 100 wide view has excess 40; its centre goes from 30 to 50 and
            // the box becomes 0 to 100.
            centre[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = viewBox.size()[axis];
        }
    }
    return {centre - size * 0.5f, centre + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const Box view = ViewBounds();
    Box content = ContentBounds();
    // Shifts the measured box rather than the content, so a move can be tested before it is made.
    content.min += delta;
    content.max += delta;
    if (horizontal_) {
        const float beforeMin = view.min.x - content.min.x;
        const float afterMax = view.max.x - content.max.x;
        // A negative beforeMin means a gap at the left. With the view at 0 to 100 and content at
        // 10 to 210 it is -10, which moves the content back left. As ContentBounds is at least
        // view-sized, gaps at both ends cannot be open together; the 0.001 tolerance ignores
        // rounding noise.
        if (beforeMin < -0.001f) {
            offset.x = beforeMin;
        } else if (afterMax > 0.001f) {
            offset.x = afterMax;
        }
    }
    if (vertical_) {
        const float beforeMin = view.min.y - content.min.y;
        const float afterMax = view.max.y - content.max.y;
        if (afterMax > 0.001f) {
            offset.y = afterMax;
        } else if (beforeMin < -0.001f) {
            offset.y = beforeMin;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.Get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    // A locked axis keeps its present value, so callers may pass a full two-axis position.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Pressing on coasting content stops it, even if no drag follows.
    if (IsLeft(eventData)) velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsLeft(eventData) || !IsActive() || !content_) return;
    pointerStartLocal_ = Vector2::zero;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                             eventData.pressEventCamera(), pointerStartLocal_);
    // OnDrag measures from this pair of pointer and content positions, so both must be taken at
    // the same moment.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !IsLeft(eventData) || !IsActive() || !content_) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                  eventData.pressEventCamera(), local)) {
        return;
    }
    // Built from the drag's start rather than the last event, so the rubber-band reduction below
    // does not pile up from one event to the next.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The bounds are measured where the content is now, so the delta has to be relative to that
    // and not to the drag's start.
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().size();
        // The offset has already put the content exactly on the edge; this lets part of the
        // overshoot back in. With offset -100 and a 200 view, the content rests about 43 past the
        // edge.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // Velocity is left as it is, so that LateUpdate can coast with it.
    if (IsLeft(eventData)) dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c) return;
    // Pending layout can resize the content, so it is applied before any bounds are measured.
    LayoutRebuilder::RebuildMarked();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero);
    if (!dragging_ && dt > 0.0f && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        const Vector2 start = c->anchoredPosition();
        Vector2 position = start;
        for (int axis = 0; axis < 2; ++axis) {
            // Past an edge the spring takes the place of inertia on that axis, starting from the
            // current velocity; the other axis may go on coasting.
            if (movementType_ == MovementType::Elastic && offset[axis] != 0.0f) {
                // A spring towards the edge, taking about `elasticity` seconds.
                float speed = velocity_[axis];
                position[axis] = Mathf::SmoothDamp(start[axis], start[axis] + offset[axis], speed, elasticity_,
                                                   Mathf::Infinity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia_) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a
                // speed of 1000 falls to 135 after one second however many frames that took. Below
                // 1 unit per second it is cut to zero, since the decay alone would only creep
                // towards it.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // The content itself is still at start, so the step is passed as a delta and cut back
            // to the edge.
            offset = CalculateOffset(position - start);
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0.0f) {
        // prevPosition_ still holds last frame's position here, so this must come before the
        // update below. The blend smooths jerky input: at dt = 0.02 the velocity moves 20% of the
        // way to the newest value.
        const Vector2 moved = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, moved, dt * 10.0f);
    }
    const Box view = ViewBounds();
    const Box content = ContentBounds();
    if (!(view == prevViewBounds_) || !(content == prevContentBounds_) || c->anchoredPosition() != prevPosition_) {
        onValueChanged_.Invoke(normalizedPosition());
        prevViewBounds_ = view;
        prevContentBounds_ = content;
        // Read again after the listeners have run, so a move made by one of them is not counted as
        // drag speed in the next frame.
        prevPosition_ = c->anchoredPosition();
    }
}

void ScrollRect::OnDisable() {
    // Cleared here so that the component starts at rest when enabled again, even if the drag's end
    // was not delivered.
    dragging_ = false;
    velocity_ = Vector2::zero;
}

float ScrollRect::horizontalNormalizedPosition() const {
    const Box view = ViewBounds();
    const Box content = ContentBounds();
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (content.size().x <= view.size().x || Mathf::Approximately(content.size().x, view.size().x)) {
        return view.min.x > content.min.x ? 1.0f : 0.0f;
    }
    // The share of the hidden width lying left of the view: view 0 to 100 and content -50 to 250
    // give 50 / 200 = 0.25.
    return (view.min.x - content.min.x) / (content.size().x - view.size().x);
}

float ScrollRect::verticalNormalizedPosition() const {
    const Box view = ViewBounds();
    const Box content = ContentBounds();
    if (content.size().y <= view.size().y || Mathf::Approximately(content.size().y, view.size().y)) {
        return view.min.y > content.min.y ? 1.0f : 0.0f;
    }
    return (view.min.y - content.min.y) / (content.size().y - view.size().y);
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedPositionOnAxis(value.x, 0);
    SetNormalizedPositionOnAxis(value.y, 1);
}

// The inverse of the normalized getters. It ignores the horizontal and vertical switches and does
// not clamp the value, so numbers outside 0 to 1 place the content past its ends.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* c = content_.Get();
    if (!c) return;
    LayoutRebuilder::RebuildMarked();
    const Box view = ViewBounds();
    const Box content = ContentBounds();
    const float hidden = content.size()[axis] - view.size()[axis];
    // For a view starting at 0, 200 hidden units and value 0.25, the content's lower edge belongs
    // at -50; the content is then shifted by the distance from its present edge.
    const float wantedMin = view.min[axis] - value * hidden;
    Vector3 local = c->localPosition();
    const float moved = local[axis] + wantedMin - content.min[axis];
    // Differences up to 0.01 are dropped, which also leaves the velocity on that axis running. A
    // real jump clears it, so that coasting does not carry the content away from the requested
    // place.
    if (std::fabs(local[axis] - moved) > 0.01f) {
        local[axis] = moved;
        c->SetLocalPosition(local);
        velocity_[axis] = 0.0f;
    }
}

}  // namespace engine
