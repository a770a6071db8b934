#pragma once
// Position, rotation and scale of an object in a parent-child hierarchy.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World = 0, Self = 1 };

class Transform : public Component {
public:
    Transform() = default;
    [[nodiscard]] std::string_view TypeName() const override { return "Transform"; }

    // Local values (relative to the parent).
    [[nodiscard]] const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    [[nodiscard]] const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    [[nodiscard]] const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    [[nodiscard]] Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }

    // World values.
    [[nodiscard]] Vector3 position() const;
    void SetPosition(const Vector3& p);
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    [[nodiscard]] Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    [[nodiscard]] Vector3 lossyScale() const;

    [[nodiscard]] Vector3 forward() const { return rotation() * Vector3::forward; }
    [[nodiscard]] Vector3 up() const { return rotation() * Vector3::up; }
    [[nodiscard]] Vector3 right() const { return rotation() * Vector3::right; }
    void SetForward(const Vector3& forward);
    void SetUp(const Vector3& up);
    void SetRight(const Vector3& right);

    [[nodiscard]] Matrix4x4 localToWorldMatrix() const;
    [[nodiscard]] Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    [[nodiscard]] Vector3 TransformPoint(const Vector3& p) const;
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& p) const;
    [[nodiscard]] Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    [[nodiscard]] Vector3 InverseTransformDirection(const Vector3& d) const;
    [[nodiscard]] Vector3 TransformVector(const Vector3& v) const;
    [[nodiscard]] Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);

    // Hierarchy.
    [[nodiscard]] Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform* root() const;
    [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] Transform* GetChild(int index) const;
    [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
    // Finds a child by name, or a descendant by a "a/b/c" path.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform* parent) const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // Set by every change of this transform or an ancestor; cleared by whoever watches it.
    [[nodiscard]] bool hasChanged() const { return hasChanged_; }
    void SetHasChanged(bool changed) { hasChanged_ = changed; }
    // Grows with every change of this transform or an ancestor, so that services can tell a moved
    // object from an unmoved one without comparing poses (never reset).
    [[nodiscard]] std::uint64_t changeVersion() const { return changeVersion_; }
    // Grows with every change of any transform: unchanged means nothing moved since it was read.
    [[nodiscard]] static std::uint64_t anyChangeVersion();

    template <class V>
    void Fields(V& v) {
        v("localPosition", localPosition_);
        v("localRotation", localRotation_);
        v("localScale", localScale_);
    }

protected:
    // Rect transforms re-run their layout when the hierarchy changes.
    virtual void OnTransformParentChanged() {}
    // Called by SetParent in place of the hook above; rect transforms keep their anchored
    // position when the local values are kept.
    virtual void OnTransformParentChanged(bool worldPositionStays) { OnTransformParentChanged(); }
    virtual void OnChildrenChanged() {}
    void MarkChanged();

private:
    friend class GameObject;
    friend class Engine;
    void RemoveChild(Transform* child);

    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    bool hasChanged_ = true;
    std::uint64_t changeVersion_ = 0;
};

}  // namespace engine
