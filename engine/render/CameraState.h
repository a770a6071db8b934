#pragma once
// Where a camera is, where it looks and its lens: what a virtual camera produces and the brain
// blends and applies.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/LensSettings.h"

namespace engine {

struct CameraState {
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    LensSettings lens;

    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace engine
