/*
 * Stores position, rotation and scale relative to the parent and works out world values on demand
 * by walking up the parent chain. World setters convert into the parent's space and end in the
 * local setters, which mark the whole subtree as changed. World results are not cached, so reading
 * them costs more the deeper the object sits. Changes of parent or order also keep the scene's
 * root list in step with the parent links.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// An axis scaled to zero cannot be inverted, so it yields zero instead of infinity: (6, 4, 5) by
// (2, 0, 1) gives (3, 0, 5).
Vector3 Divide(const Vector3& a, const Vector3& b) {
    auto safe = [](float x, float y) { return y != 0.0f ? x / y : 0.0f; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

}  // namespace

namespace {
std::uint64_t anyChange = 0;
}  // namespace

std::uint64_t Transform::anyChangeVersion() { return anyChange; }

// Descendants are marked too because their world values depend on this transform. Changing a
// parent with two leaf children raises the global counter by three.
void Transform::MarkChanged() {
    hasChanged_ = true;
    ++changeVersion_;
    ++anyChange;
    for (Transform* c : children_) c->MarkChanged();
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // Normalising here stops repeated turns from drifting away from unit length, which the
    // rotation maths relies on.
    localRotation_ = q.normalized();
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkChanged();
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

// The order of the two calls does not affect the pose, since each converts through the parent
// alone. The subtree is marked twice.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

// Multiplies scales axis by axis and leaves rotation out. Under a parent scaled (2, 1, 1), a
// unit-scale child turned 90 degrees about z still reports (2, 1, 1), although its own x axis lies
// along the parent's y.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }
void Transform::SetUp(const Vector3& up) { SetRotation(Quaternion::FromToRotation(Vector3::up, up)); }
void Transform::SetRight(const Vector3& right) { SetRotation(Quaternion::FromToRotation(Vector3::right, right)); }

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    const Vector3 local = localRotation_ * Vector3::Scale(localScale_, p) + localPosition_;
    return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes TransformPoint in reverse, outermost ancestor first, then translation, rotation and
// scale. For an unrotated root at x = 1 with scale 2, local 3 maps to world 7, and back as (7 - 1)
// / 2 = 3.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    return Divide(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }

// Same as TransformPoint without the translations, so scale and rotation apply but position does
// not.
Vector3 Transform::TransformVector(const Vector3& v) const {
    const Vector3 local = localRotation_ * Vector3::Scale(localScale_, v);
    return parent_ ? parent_->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
    return Divide(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    if (relativeTo == Space::World) {
        SetPosition(position() + translation);
    } else {
        // TransformDirection applies rotation alone, so the distance moved is not stretched by the
        // object's scale.
        SetPosition(position() + TransformDirection(translation));
    }
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; multiplying on the left, as
        // the world branches do, turns about world axes.
        SetLocalRotation(localRotation_ * delta);
    } else {
        const Quaternion world = rotation();
        // The product reduces to delta * world.
        SetRotation(world * (Quaternion::Inverse(world) * delta * world));
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Swings the offset from the point, then turns the object by the same rotation. Half a turn
    // about y around the origin takes (1, 0, 0) to (-1, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.position(), worldUp); }

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 dir = worldPosition - position();
    // Closer than about a millionth of a unit there is no usable direction, so the rotation is
    // left alone.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

// ---------------------------------------------------------------------------------------------
// Hierarchy

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    GameObject* go = gameObject();
    if (!go) return;
    // A transform cannot become a child of itself or of its own descendant.
    for (Transform* p = parent; p; p = p->parent_) {
        if (p == this) return;
    }
    // The world pose must be read before unlinking, because it is computed through the old parent
    // chain.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    Engine& engine = Engine::Get();
    if (Transform* old = parent_) {
        // This also clears parent_, so the old parent's hook runs with the child already gone.
        old->RemoveChild(this);
        old->OnChildrenChanged();
    } else {
        engine.DetachRoot(go);
    }
    parent_ = parent;
    engine.NoteHierarchyChanged();
    // An object losing its parent stays in its current scene and becomes a root there.
    Scene* scene = parent ? parent->gameObject()->scene() : go->scene();
    if (parent) {
        parent->children_.push_back(this);
        parent->OnChildrenChanged();
    }
    // The tree follows its new parent's scene (templates stay outside every scene).
    if (scene != go->scene()) {
        // Each object holds its own scene pointer, so the whole subtree is walked, with an
        // explicit stack in place of recursion.
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->scene_ = scene;
            for (Transform* t : g->transform_->children_) stack.push_back(t->gameObject());
        }
    }
    if (!parent && scene) engine.AttachRoot(go, scene);

    if (worldPositionStays) {
        // Solves for local values that reproduce the old world pose: world scale 6 under a parent
        // of scale 2 becomes local 3. The fields are written directly so that one MarkChanged
        // below covers all three.
        localPosition_ = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent ? Quaternion::Inverse(parent->rotation()) * worldRot : worldRot;
        localScale_ = parent ? Divide(worldScale, parent->lossyScale()) : worldScale;
    }
    MarkChanged();
    OnTransformParentChanged(worldPositionStays);
    // Runs last, when links, scene and pose are settled.
    engine.OnActivationChanged(go);
}

// Changes the links alone; notifying the old parent is left to the caller.
void Transform::RemoveChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    child->parent_ = nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
    return children_[static_cast<std::size_t>(index)];
}

// Takes the first child matching each part and never backtracks: "a/b" fails if the first "a"
// lacks a "b", even when a second "a" has one. Empty parts are skipped, and an empty path returns
// this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : current->children_) {
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == parent) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* siblings = nullptr;
    std::vector<Transform*> roots;
    if (parent_) {
        siblings = &parent_->children_;
    } else if (Scene* s = gameObject()->scene()) {
        // Closes the holes first, as the loop below dereferences every entry and the index must
        // count live roots.
        s->CompactRoots();
        for (GameObject* g : s->roots_) roots.push_back(g->transform());
        siblings = &roots;
    } else {
        return 0;
    }
    auto it = std::find(siblings->begin(), siblings->end(), this);
    return it == siblings->end() ? 0 : static_cast<int>(it - siblings->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        // The index applies to the list after removal: moving A to 2 in A B C D gives B C A D.
        // Out-of-range values are clamped to the ends.
        const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(v.size())));
        v.insert(v.begin() + static_cast<std::ptrdiff_t>(at), this);
        parent_->OnChildrenChanged();
    } else if (Scene* s = gameObject()->scene()) {
        s->CompactRoots();
        auto& v = s->roots_;
        v.erase(std::remove(v.begin(), v.end(), gameObject()), v.end());
        const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(v.size())));
        v.insert(v.begin() + static_cast<std::ptrdiff_t>(at), gameObject());
        s->CompactRoots();  // renumbers the slots after the move
    }
}

void Transform::SetAsLastSibling() {
    // The count is one past the last valid position; the clamp in SetSiblingIndex brings it back.
    const int n = parent_ ? parent_->childCount() : (gameObject()->scene() ? gameObject()->scene()->rootCount() : 0);
    SetSiblingIndex(n);
}

void Transform::DetachChildren() {
    // Iterates over a copy because SetParent erases from children_ during the loop.
    const auto children = children_;
    for (Transform* c : children) c->SetParent(nullptr, true);
}

}  // namespace engine
