/*
 * Creates the volume tween by handing the source, the timing and the final volume to the tween
 * factory.
 */
#include "game/Modules/Tween/Cases/AudioTweenCases.h"

#include "game/Modules/Tween/Cases/TweenFactory.h"

namespace Vornay {

std::shared_ptr<AudioTweenCases::Volume> AudioTweenCases::DOVolume(engine::AudioSource* tweenObject, float resultValue,
                                                                   float time, float delay, bool unscaledTime,
                                                                   UpdateMethod tweenType) {
    // resultValue goes last because it is Volume's own constructor argument.
    return TweenFactory::Make<Volume>("DOVolume", tweenObject, time, delay, unscaledTime, tweenType, resultValue);
}

}  // namespace Vornay
