/*
 * Animates a colour or a float of a material, addressed by a property id. Each constructor stores
 * the id and reads the start value under it, Invoke writes the blend for the current progress, and
 * DefaultComplete writes the exact result. The factories pass the id and the result after the
 * timing arguments, in the order the constructors take them.
 */
#include "game/Modules/Tween/Cases/MaterialTweenCases.h"

#include "game/Modules/Tween/Cases/TweenFactory.h"

namespace Vornay {

MaterialTweenCases::MaterialColor::MaterialColor(engine::Material* material, int colorID_, engine::Color resultValue_)
    : TweenCaseFunction(material, resultValue_), colorID(colorID_) {
    // The member id is already set by the initializer list here. With a null material the start
    // value is not read, and Validate returns false.
    if (material) startValue = material->GetColor(colorID);
}

void MaterialTweenCases::MaterialColor::Invoke(float) {
    // Unclamped, so an easing that goes past 1 overshoots the result instead of stopping at it.
    tweenObject->SetColor(colorID, engine::Color::LerpUnclamped(startValue, resultValue, Interpolate(state)));
}

// Written without interpolation, so the end is exact whatever the easing gave last.
void MaterialTweenCases::MaterialColor::DefaultComplete() { tweenObject->SetColor(colorID, resultValue); }

MaterialTweenCases::MaterialFloat::MaterialFloat(engine::Material* material, int floatID_, float resultValue_)
    : TweenCaseFunction(material, resultValue_), floatID(floatID_) {
    if (material) startValue = material->GetFloat(floatID);
}

void MaterialTweenCases::MaterialFloat::Invoke(float) {
    // From 2 to 6 with an eased progress of 0.25 this writes 2 + 4 x 0.25 = 3.
    tweenObject->SetFloat(floatID, startValue + (resultValue - startValue) * Interpolate(state));
}

void MaterialTweenCases::MaterialFloat::DefaultComplete() { tweenObject->SetFloat(floatID, resultValue); }

std::shared_ptr<MaterialTweenCases::MaterialColor> MaterialTweenCases::DOColor(engine::Material* tweenObject,
                                                                               int colorID, engine::Color resultValue,
                                                                               float time, float delay,
                                                                               bool unscaledTime,
                                                                               UpdateMethod tweenType) {
    return TweenFactory::Make<MaterialColor>("DOColor", tweenObject, time, delay, unscaledTime, tweenType, colorID,
                                             resultValue);
}

std::shared_ptr<MaterialTweenCases::MaterialFloat> MaterialTweenCases::DoFloat(engine::Material* tweenObject,
                                                                               int floatId, float resultValue,
                                                                               float time, float delay,
                                                                               bool unscaledTime,
                                                                               UpdateMethod tweenType) {
    return TweenFactory::Make<MaterialFloat>("DoFloat", tweenObject, time, delay, unscaledTime, tweenType, floatId,
                                             resultValue);
}

}  // namespace Vornay
