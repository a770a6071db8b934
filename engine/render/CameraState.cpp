/*
 * Mixes two camera views by a fraction t, lens and pose separately, for blends between cameras.
 */
#include "engine/render/CameraState.h"

#include "engine/math/Mathf.h"

namespace engine {

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
    LensSettings out;
    // Fields of view 60 and 40 at t 0.25 give 55.
    out.fieldOfView = Mathf::Lerp(a.fieldOfView, b.fieldOfView, t);
    out.orthographicSize = Mathf::Lerp(a.orthographicSize, b.orthographicSize, t);
    out.nearClipPlane = Mathf::Lerp(a.nearClipPlane, b.nearClipPlane, t);
    out.farClipPlane = Mathf::Lerp(a.farClipPlane, b.farClipPlane, t);
    return out;
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    CameraState out;
    out.position = Vector3::Lerp(a.position, b.position, t);
    // Slerp turns at an even rate, so the easing of t alone shapes the speed.
    out.rotation = Quaternion::Slerp(a.rotation, b.rotation, t);
    out.lens = LensSettings::Lerp(a.lens, b.lens, t);
    return out;
}

}  // namespace engine
