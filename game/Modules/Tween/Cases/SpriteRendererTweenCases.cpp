/*
 * Creates the tweens that recolour or fade a sprite, handing target, timing and end value to
 * TweenFactory::Make and returning the case it builds.
 */
#include "game/Modules/Tween/Cases/SpriteRendererTweenCases.h"

#include "game/Modules/Tween/Cases/TweenFactory.h"

namespace Vornay {

std::shared_ptr<SpriteRendererTweenCases::ColorChange> SpriteRendererTweenCases::DOColor(
    engine::SpriteRenderer* tweenObject, engine::Color resultValue, float time, float delay, bool unscaledTime,
    UpdateMethod tweenType) {
    return TweenFactory::Make<ColorChange>("DOColor", tweenObject, time, delay, unscaledTime, tweenType, resultValue);
}

std::shared_ptr<SpriteRendererTweenCases::Fade> SpriteRendererTweenCases::DOFade(engine::SpriteRenderer* tweenObject,
                                                                                 float resultValue, float time,
                                                                                 float delay, bool unscaledTime,
                                                                                 UpdateMethod tweenType) {
    // resultValue is the alpha to end on: a sprite at alpha 1 with resultValue 0 fades out, while
    // its colour channels stay free for other code.
    return TweenFactory::Make<Fade>("DOFade", tweenObject, time, delay, unscaledTime, tweenType, resultValue);
}

}  // namespace Vornay
