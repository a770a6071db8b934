#pragma once
// A camera: perspective or orthographic projection of the world onto its part of the screen, and
// the conversions between world, viewport (0..1 from the bottom-left) and screen pixels.
// The view looks along the transform's forward axis; camera space has z toward the
// viewer, so view-space depth is negative in front of the camera.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraClearFlags.h"

namespace engine {

class Camera : public Behaviour {
public:
    // The first enabled camera of an active object tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera of an active object, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    [[nodiscard]] bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    // Vertical, in degrees.
    [[nodiscard]] float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    // Half the vertical size of the view in world units.
    [[nodiscard]] float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    [[nodiscard]] float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    [[nodiscard]] float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    // Width over height: from the pixel rect unless set.
    [[nodiscard]] float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspectSet_ = false; }
    // The viewport part of the screen this camera draws to, normalised.
    [[nodiscard]] const Rect& rect() const { return rect_; }
    void SetRect(const Rect& rect) { rect_ = rect; }
    [[nodiscard]] Rect pixelRect() const;
    [[nodiscard]] int pixelWidth() const;
    [[nodiscard]] int pixelHeight() const;
    // Drawing order among cameras: lower first.
    [[nodiscard]] float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Layers this camera draws (bit per layer).
    [[nodiscard]] int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    [[nodiscard]] CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    [[nodiscard]] const Color& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }

    [[nodiscard]] Matrix4x4 worldToCameraMatrix() const;
    [[nodiscard]] Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    [[nodiscard]] Matrix4x4 projectionMatrix() const;

    // z of the results is the distance in front of the camera along its forward axis (negative
    // behind it); z of the inputs is that distance.
    [[nodiscard]] Vector3 WorldToViewportPoint(const Vector3& position) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& position) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(const Vector3& position) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& position) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(const Vector3& position) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(const Vector3& position) const;
    // From the near plane through the point; orthographic rays run along the forward axis.
    [[nodiscard]] Ray ViewportPointToRay(const Vector3& position) const;
    [[nodiscard]] Ray ScreenPointToRay(const Vector3& position) const;

    template <class V>
    void Fields(V& v) {
        v("orthographic", orthographic_);
        v("fieldOfView", fieldOfView_);
        v("orthographicSize", orthographicSize_);
        v("nearClipPlane", nearClipPlane_);
        v("farClipPlane", farClipPlane_);
        v("rect", rect_);
        v("depth", depth_);
        v("cullingMask", cullingMask_);
        v("clearFlags", clearFlags_);
        v("backgroundColor", backgroundColor_);
    }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool orthographic_ = false;
    float fieldOfView_ = 60.0f;
    float orthographicSize_ = 5.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float aspect_ = 1.0f;
    bool aspectSet_ = false;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    float depth_ = 0.0f;
    int cullingMask_ = -1;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
};

}  // namespace engine
