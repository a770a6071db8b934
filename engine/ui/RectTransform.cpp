/*
 * Derives a UI rectangle and its local position from the parent's rectangle, the anchors, the
 * pivot and the size delta. Setters change their fields and end in Place, which computes both
 * results. When the rect changes, Place calls OnRectChanged, which notifies the object's UI
 * behaviours and places the child rects again, so a change runs down the tree until rects stop
 * changing. Reparenting, enabling and disabling also mark the parent's layout for a rebuild.
 */
#include "engine/ui/RectTransform.h"

#include <cstring>

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

ENGINE_COMPONENT(RectTransform);

namespace {

// Exact comparison: the cached anchored position is only trusted while the local position is
// bit for bit the one this class wrote.
bool Same(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }
bool Same(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

Vector2 LerpPerAxis(const Vector2& a, const Vector2& b, const Vector2& t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

template <class Visit>
void ForEachUIBehaviour(GameObject* go, Visit&& visit) {
    if (!go || !go->activeInHierarchy()) return;
    const auto components = go->GetComponents<UIBehaviour>();
    for (UIBehaviour* b : components) {
        // An earlier callback in this loop may have destroyed a later behaviour.
        if (b->IsAlive()) visit(*b);
    }
}

void NotifyParentChangeInTree(Transform* t) {
    ForEachUIBehaviour(t->gameObject(), [](UIBehaviour& b) {
        b.OnTransformParentChanged();
        b.OnCanvasHierarchyChanged();
    });
    const auto children = t->children();
    for (Transform* c : children) NotifyParentChangeInTree(c);
}

}  // namespace

// Under a parent that is not a RectTransform the rect is empty, so the anchors add nothing and
// sizeDelta alone gives the size.
Rect RectTransform::ParentRect() const {
    if (const auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect_;
    return Rect::zero;
}

// The pivot picks the point between the two anchors. For a parent from x -100 with width 200,
// anchors 0 and 1 and pivot 0.5 give -100 + 200 * 0.5 = 0.
Vector2 RectTransform::ComputeAnchorReference(const Rect& parentRect) const {
    const Vector2 anchor = LerpPerAxis(anchorMin_, anchorMax_, pivot_);
    return parentRect.min() + Vector2::Scale(parentRect.size(), anchor);
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3& local = localPosition();
    const Vector2 local2{local.x, local.y};
    // While the local position is untouched, the stored value comes back exactly, without rounding
    // from a subtraction. After an outside write it is worked out from the last anchor reference.
    if (Same(local2, placedLocal_)) return anchoredPosition_;
    return local2 - anchorReference_;
}

void RectTransform::Place(const Vector2& anchored) {
    const Rect parentRect = ParentRect();
    anchorReference_ = ComputeAnchorReference(parentRect);
    anchoredPosition_ = anchored;
    const Vector3 local = localPosition();
    const Vector2 wanted = anchorReference_ + anchored;
    if (!Same({local.x, local.y}, wanted)) SetLocalPosition({wanted.x, wanted.y, local.z});
    // Must equal the local position just written, or anchoredPosition() would stop using the
    // stored value.
    placedLocal_ = wanted;

    // The anchors' span of the parent plus sizeDelta. With parent width 200, anchors 0 to 1 and
    // sizeDelta -20 the width is 180, and pivot 0.5 puts the left edge at -90.
    const Vector2 size = Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect r{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    // Children depend on this rect, not on the local position, so a pure move ends here.
    if (Same(r, rect_)) return;
    rect_ = r;
    OnRectChanged();
}

void RectTransform::OnRectChanged() {
    // The object's own behaviours hear of the new rect before the children are placed in it.
    ForEachUIBehaviour(gameObject(), [](UIBehaviour& b) { b.OnRectTransformDimensionsChange(); });
    const auto children = this->children();
    for (Transform* c : children) {
        if (auto* rt = dynamic_cast<RectTransform*>(c)) rt->Place(rt->anchoredPosition());
    }
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    if (Same(value, anchorMin_)) return;
    const Vector2 anchored = anchoredPosition();
    anchorMin_ = value;
    Place(anchored);
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    if (Same(value, anchorMax_)) return;
    const Vector2 anchored = anchoredPosition();
    anchorMax_ = value;
    Place(anchored);
}

void RectTransform::SetPivot(const Vector2& value) {
    if (Same(value, pivot_)) return;
    const Vector2 anchored = anchoredPosition();
    pivot_ = value;
    Place(anchored);
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    if (Same(value, sizeDelta_)) return;
    const Vector2 anchored = anchoredPosition();
    sizeDelta_ = value;
    Place(anchored);
}

void RectTransform::SetAnchoredPosition(const Vector2& value) { Place(value); }

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    const Vector3 local = localPosition();
    // Place keeps the local z, so z has to be written separately.
    if (local.z != value.z) SetLocalPosition({local.x, local.y, value.z});
    Place({value.x, value.y});
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    // Moves the lower-left corner only: the size shrinks by the move and the pivot follows its share.
    const Vector2 move = value - offsetMin();
    // With pivot 0.5 and a move of 10, the size shrinks by 10 and the position shifts by 5: the
    // lower edge moves 10 and the upper edge stays. The move must be taken before sizeDelta_
    // changes, since offsetMin() reads it.
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(move, Vector2::one - pivot_);
    sizeDelta_ = sizeDelta_ - move;
    Place(anchored);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 move = value - offsetMax();
    // The mirror case: the size grows by the move and the pivot follows by its own share, so the
    // lower-left corner stays.
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(move, pivot_);
    sizeDelta_ = sizeDelta_ + move;
    Place(anchored);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    const Rect& r = rect_;
    corners[0] = {r.xMin(), r.yMin(), 0.0f};
    corners[1] = {r.xMin(), r.yMax(), 0.0f};
    corners[2] = {r.xMax(), r.yMax(), 0.0f};
    corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    for (Vector3& c : corners) c = TransformPoint(c);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const float parentSize = ParentRect().size()[i];
    Vector2 delta = sizeDelta_;
    // Solves the size formula in Place for sizeDelta. A width of 150 in a parent of 200 with
    // anchors 0.25 and 0.75 needs 150 - 100 = 50.
    delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool farEdge = edge == Edge::Top || edge == Edge::Right;
    const float anchor = farEdge ? 1.0f : 0.0f;
    const Vector2 keep = anchoredPosition();
    // The fields are written directly so that Place runs once, with all of them in step.
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    Vector2 anchored = keep;
    // Measures from the edge to the pivot, negative from a far edge. Inset 10, size 50 and pivot
    // 0.5 give 35 from the left and -35 from the right.
    anchored[axis] = farEdge ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    Place(anchored);
}

void RectTransform::ForceUpdateRectTransforms() {
    Place(anchoredPosition());
    // Place reaches the children only when the rect changed, so they are visited here regardless.
    const auto children = this->children();
    for (Transform* c : children) {
        if (auto* rt = dynamic_cast<RectTransform*>(c)) rt->ForceUpdateRectTransforms();
    }
}

void RectTransform::OnTransformParentChanged(bool worldPositionStays) {
    if (worldPositionStays) {
        // The world position was kept: the anchored position is whatever places it there.
        const Vector3 local = localPosition();
        // anchorReference_ still belongs to the old parent here, so the reference is computed
        // afresh from the new one.
        const Vector2 reference = ComputeAnchorReference(ParentRect());
        Place(Vector2{local.x, local.y} - reference);
    } else {
        Place(anchoredPosition());
    }
    // Runs after placing, so the callbacks see the rect under the new parent.
    NotifyParentChangeInTree(this);
    MarkParentLayout();
}

void RectTransform::OnChildrenChanged() {
    ForEachUIBehaviour(gameObject(), [](UIBehaviour& b) { b.OnTransformChildrenChanged(); });
}

void RectTransform::OnEnable() { MarkParentLayout(); }

void RectTransform::OnDisable() { MarkParentLayout(); }

// Starts at the parent, because its layout group is what places this rect; without a RectTransform
// parent there is nothing to mark.
void RectTransform::MarkParentLayout() {
    if (auto* p = dynamic_cast<RectTransform*>(parent())) LayoutRebuilder::MarkLayoutForRebuild(p);
}

}  // namespace engine
