#pragma once
// The transform of UI objects: a rectangle placed by anchors in the parent's rectangle, a pivot,
// an anchored position (pivot relative to the anchors) and a size delta.
//
// The anchored position is kept when the parent's rectangle, the anchors or the pivot change (the
// local position follows); writing the local or world position moves the anchored position.

#include <array>
#include <string_view>
#include <type_traits>

#include "engine/core/Enum.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class FieldReader;

class RectTransform : public Transform {
public:
    ENGINE_NESTED_ENUM(Axis, Horizontal = 0, Vertical = 1)
    ENGINE_NESTED_ENUM(Edge, Left = 0, Right = 1, Top = 2, Bottom = 3)

    RectTransform() = default;
    [[nodiscard]] std::string_view TypeName() const override { return "RectTransform"; }

    [[nodiscard]] const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value);
    [[nodiscard]] const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value);
    [[nodiscard]] const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& value);
    [[nodiscard]] const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value);

    // The pivot's position relative to the anchor reference point, in the parent's units.
    [[nodiscard]] Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    [[nodiscard]] Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);

    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    [[nodiscard]] Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    [[nodiscard]] Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    // The rectangle in local space, relative to the pivot.
    [[nodiscard]] const Rect& rect() const { return rect_; }

    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rect to one parent edge at an inset, with a size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Recomputes the rectangles of this tree from its parent (after unusual direct writes).
    void ForceUpdateRectTransforms();

    template <class V>
    void Fields(V& v) {
        Transform::Fields(v);
        Vector2 anchored = anchoredPosition();
        v("anchorMin", anchorMin_);
        v("anchorMax", anchorMax_);
        v("anchoredPosition", anchored);
        v("sizeDelta", sizeDelta_);
        v("pivot", pivot_);
        if constexpr (std::is_same_v<V, FieldReader>) Place(anchored);
    }

protected:
    using Transform::OnTransformParentChanged;
    void OnTransformParentChanged(bool worldPositionStays) override;
    void OnChildrenChanged() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] Vector2 ComputeAnchorReference(const Rect& parentRect) const;
    // Re-derives the rect and the local position from the parent, keeping `anchored`.
    void Place(const Vector2& anchored);
    void OnRectChanged();
    void MarkParentLayout();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
    // The anchor reference point in the parent's local space when the position was last placed.
    Vector2 anchorReference_;
    // The anchored position as last written, valid while the local position is the one we wrote.
    Vector2 anchoredPosition_;
    Vector2 placedLocal_;
};

}  // namespace engine
