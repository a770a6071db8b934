/*
 * Animates a camera's orthographic size or field of view. Each property has an accessor, and
 * PropertyTweenCase turns that accessor into a full tween with its start value, steps and exact
 * final write.
 */
#pragma once
// Factories that animate a camera's lens.

#include <memory>

#include "engine/render/Camera.h"
#include "game/Modules/Tween/Cases/PropertyTweenCase.h"
#include "game/Modules/Tween/UpdateMethod.h"

namespace Vornay {

class CameraTweenCases {
    // Touches the size alone; the tween does not ask which projection the camera uses.
    struct SizeAccess {
        static float Get(const engine::Camera& c) { return c.orthographicSize(); }
        static void Set(engine::Camera& c, float v) { c.SetOrthographicSize(v); }
    };
    struct FieldOfViewAccess {
        static float Get(const engine::Camera& c) { return c.fieldOfView(); }
        static void Set(engine::Camera& c, float v) { c.SetFieldOfView(v); }
    };

public:
    using CameraSize = PropertyTweenCase<engine::Camera, float, SizeAccess>;
    using CameraFOV = PropertyTweenCase<engine::Camera, float, FieldOfViewAccess>;

    // Orthographic size.
    static std::shared_ptr<CameraSize> DOSize(engine::Camera* tweenObject, float resultValue, float time,
                                              float delay = 0.0f, bool unscaledTime = false,
                                              UpdateMethod tweenType = UpdateMethod::PerFrame);
    // The result is in the same unit that fieldOfView() returns. From 60 to 30, an eased progress
    // of 0.5 writes 45.
    static std::shared_ptr<CameraFOV> DOFieldOfView(engine::Camera* tweenObject, float resultValue, float time,
                                                    float delay = 0.0f, bool unscaledTime = false,
                                                    UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Vornay
