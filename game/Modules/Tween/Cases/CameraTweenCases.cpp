/*
 * Creates the two camera tweens, one for orthographic size and one for field of view. Both
 * factories differ only in the case type they name, and that type decides which lens property is
 * read and written.
 */
#include "game/Modules/Tween/Cases/CameraTweenCases.h"

#include "game/Modules/Tween/Cases/TweenFactory.h"

namespace Vornay {

std::shared_ptr<CameraTweenCases::CameraSize> CameraTweenCases::DOSize(engine::Camera* tweenObject, float resultValue,
                                                                       float time, float delay, bool unscaledTime,
                                                                       UpdateMethod tweenType) {
    // The case reads the current size in its constructor, so a later change to the camera does not
    // move the starting point.
    return TweenFactory::Make<CameraSize>("DOSize", tweenObject, time, delay, unscaledTime, tweenType, resultValue);
}

std::shared_ptr<CameraTweenCases::CameraFOV> CameraTweenCases::DOFieldOfView(engine::Camera* tweenObject,
                                                                             float resultValue, float time, float delay,
                                                                             bool unscaledTime,
                                                                             UpdateMethod tweenType) {
    return TweenFactory::Make<CameraFOV>("DOFieldOfView", tweenObject, time, delay, unscaledTime, tweenType,
                                         resultValue);
}

}  // namespace Vornay
