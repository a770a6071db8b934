/*
 * Creates the tweens that drive a colour or float shader property of a renderer. Both factories
 * pass the target and timing first and the constructor arguments that follow the renderer last, so
 * the trailing order must match PropertyBlockCase.
 */
#include "game/Modules/Tween/Cases/RendererTweenCases.h"

#include "game/Modules/Tween/Cases/TweenFactory.h"

namespace Vornay {

std::shared_ptr<RendererTweenCases::PropertyBlockColor> RendererTweenCases::DOPropertyBlockColor(
    engine::Renderer* tweenObject, int colorID, const engine::MaterialPropertyBlock& materialPropertyBlock,
    engine::Color resultValue, float time, float delay, bool unscaledTime, UpdateMethod tweenType) {
    return TweenFactory::Make<PropertyBlockColor>("DOPropertyBlockColor", tweenObject, time, delay, unscaledTime,
                                                  tweenType, colorID, materialPropertyBlock, resultValue);
}

std::shared_ptr<RendererTweenCases::PropertyBlockFloat> RendererTweenCases::DOPropertyBlockFloat(
    engine::Renderer* tweenObject, int floatID, const engine::MaterialPropertyBlock& materialPropertyBlock,
    float resultValue, float time, float delay, bool unscaledTime, UpdateMethod tweenType) {
    // The block is read during construction for the start value, so it should already hold the
    // value of floatID to animate from.
    return TweenFactory::Make<PropertyBlockFloat>("DOPropertyBlockFloat", tweenObject, time, delay, unscaledTime,
                                                  tweenType, floatID, materialPropertyBlock, resultValue);
}

}  // namespace Vornay
