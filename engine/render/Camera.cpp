/*
 * Converts points between world, viewport and screen, and keeps the list of enabled cameras that
 * main() and allCameras() search. World points pass through the view and projection matrices to
 * the viewport, then through pixelRect() to the screen; the way back rebuilds the point from the
 * field of view or orthographic size instead of inverting the matrices. The pixel rect also
 * supplies the aspect unless one was set, so screen size affects both directions.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Registration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

ENGINE_COMPONENT(Camera);

namespace {

// Built on first use and kept in the order of enabling. It holds plain pointers, so OnDisable has
// to take a camera out before it goes away.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

[[maybe_unused]] const bool resetHooked = [] {
    Engine::onReset().Add([] { Enabled().clear(); });
    return true;
}();

}  // namespace

Camera* Camera::main() {
    for (Camera* c : Enabled()) {
        if (c->IsAlive() && c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Enabled()) {
        if (c->IsAlive() && c->isActiveAndEnabled()) out.push_back(c);
    }
    return out;
}

void Camera::OnEnable() {
    auto& list = Enabled();
    // A repeated enable keeps the camera's place, which matters because main() returns the first
    // match.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

// At 180 degrees the tangent of the half angle has no finite value, and at 0 the view would have
// no height.
void Camera::SetFieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 0.00001f, 179.0f); }

float Camera::aspect() const {
    if (aspectSet_) return aspect_;
    const int h = pixelHeight();
    // A view without height gets a square aspect instead of a division by zero.
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

void Camera::SetAspect(float aspect) {
    aspect_ = aspect;
    aspectSet_ = true;
}

Rect Camera::pixelRect() const {
    const auto w = static_cast<float>(Screen::width());
    const auto h = static_cast<float>(Screen::height());
    // The normalised rect is clipped to the screen.
    const float x0 = Mathf::Clamp01(rect_.x);
    const float y0 = Mathf::Clamp01(rect_.y);
    const float x1 = Mathf::Clamp01(rect_.x + rect_.width);
    const float y1 = Mathf::Clamp01(rect_.y + rect_.height);
    // The edges are clipped, not the size: x 0.75 with width 0.5 on a 1000 pixel screen runs from
    // 0.75 to 1, so 250 pixels remain. A rect wholly off screen ends up with zero size.
    return Rect(x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    const Matrix4x4 cameraToWorld = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one);
    // The transform looks along +z but camera space along -z, so z is flipped after the inverse: a
    // point 5 units ahead gets z -5. The matrix is built with unit scale, so the object's own
    // scale doesn't stretch the view.
    return Matrix4x4::Scale(Vector3{1.0f, 1.0f, -1.0f}) * cameraToWorld.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic_) {
        return Matrix4x4::Ortho(-orthographicSize_ * a, orthographicSize_ * a, -orthographicSize_, orthographicSize_,
                                nearClipPlane_, farClipPlane_);
    }
    return Matrix4x4::Perspective(fieldOfView_, a, nearClipPlane_, farClipPlane_);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    // In perspective, w is zero for a point level with the camera itself; dividing by 1 keeps the
    // result finite.
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    const Rect r = pixelRect();
    return {r.x + position.x * r.width, r.y + position.y * r.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    const Rect r = pixelRect();
    // An empty pixel rect gives 0 on that axis instead of dividing by zero.
    return {r.width != 0.0f ? (position.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (position.y - r.y) / r.height : 0.0f,
            position.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    const float nx = position.x * 2.0f - 1.0f;
    const float ny = position.y * 2.0f - 1.0f;
    const float distance = position.z;
    float halfHeight = orthographicSize_;
    if (!orthographic_) halfHeight = distance * std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    // Example: field of view 90, aspect 2, viewport (0.75, 0.5), distance 10. The half height is
    // 10 and nx is 0.5, so local is (10, 0, 10). This is the transform's own space, where forward
    // is +z, so no flip is needed.
    const Vector3 local{nx * halfHeight * aspect(), ny * halfHeight, distance};
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    const Vector3 origin = ViewportToWorldPoint(Vector3{position.x, position.y, nearClipPlane_});
    if (orthographic_) return Ray(origin, transform()->forward());
    // Perspective rays fan out from the camera position. The near plane must be above zero, or
    // both points coincide and no direction is left.
    return Ray(origin, origin - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

}  // namespace engine
