/*
 * Creates and runs the tweens of a UI rectangle. Factories that take a graphic first turn it into
 * its rectangle with RectOf and then call the overload for rectangles, so each tween is built in
 * one place. Plain position and size tweens use PropertyTweenCase; the vertical offset and the
 * shake have their own step code here. These two read their starting position in the constructor
 * and write the anchored position from it on each step.
 */
#include "game/Modules/Tween/Cases/RectTransformTweenCases.h"

#include <utility>

#include "engine/math/Random.h"
#include "game/Modules/Tween/Cases/TweenFactory.h"

namespace Vornay {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

RectTransform* RectTransformTweenCases::RectOf(engine::Graphic* graphic) {
    // The cast gives null when the transform is not a RectTransform. A null graphic gives null
    // too, so callers can pass the result on without a check of their own.
    return graphic ? dynamic_cast<RectTransform*>(graphic->transform()) : nullptr;
}

RectTransformTweenCases::AnchoredPositionWithVerticalOffset::AnchoredPositionWithVerticalOffset(
    RectTransform* tweenObject_, Vector2 resultValue_, engine::AnimationCurve verticalOffset_)
    : TweenCaseFunction(tweenObject_, resultValue_), verticalOffset(std::move(verticalOffset_)) {
    // With a null rectangle the start and the parent object stay unset, and Validate returns
    // false, which keeps Invoke from being valid to call.
    if (!tweenObject_) return;
    startValue = tweenObject_->anchoredPosition();
    parentObject = tweenObject_->gameObject();
}

void RectTransformTweenCases::AnchoredPositionWithVerticalOffset::Invoke(float) {
    const float eased = Interpolate(state);
    // The curve is read at the linear state, not at the eased value, so the easing does not shift
    // the moment at which the curve's shape appears.
    const float offset = verticalOffset.Evaluate(state);
    // The curve scales the target height, not the current one. With start y 20, result y 100, an
    // eased progress of 0.5 and a curve value of 1.4, the target is 140 and y becomes 20 + (140 -
    // 20) x 0.5 = 80. The x part ignores the curve.
    tweenObject->SetAnchoredPosition(Vector2(startValue.x + (resultValue.x - startValue.x) * eased,
                                             startValue.y + (resultValue.y * offset - startValue.y) * eased));
}

void RectTransformTweenCases::AnchoredPositionWithVerticalOffset::DefaultComplete() {
    // Sets the plain result without the curve, so the last step leads smoothly into it only if the
    // curve ends at 1.
    tweenObject->SetAnchoredPosition(resultValue);
}

RectTransformTweenCases::Shake::Shake(RectTransform* tweenObject_, float magnitude_)
    : tweenObject(tweenObject_), magnitude(magnitude_) {
    if (!tweenObject_) return;
    // Centre of the shake and also the position restored at the end, so it has to be read before
    // the first step moves the rectangle.
    startPosition = tweenObject_->anchoredPosition();
    parentObject = tweenObject_->gameObject();
}

void RectTransformTweenCases::Shake::Invoke(float) {
    // Each step is measured from the stored start, so offsets do not add up and the rectangle
    // cannot drift. With magnitude 10 and an eased progress of 0.5, it stays within 5 units of the
    // start. Position changes made by other code during the shake are overwritten.
    tweenObject->SetAnchoredPosition(startPosition +
                                     engine::Random::insideUnitCircle() * magnitude * Interpolate(state));
}

void RectTransformTweenCases::Shake::DefaultComplete() { tweenObject->SetAnchoredPosition(startPosition); }

std::shared_ptr<RectTransformTweenCases::AnchoredPosition> RectTransformTweenCases::DOAnchoredPosition(
    RectTransform* tweenObject, Vector2 resultValue, float time, float delay, bool unscaledTime,
    UpdateMethod tweenType) {
    // The Vector2 result selects the case that works on the two-dimensional anchored position.
    return TweenFactory::Make<AnchoredPosition>("DOAnchoredPosition", tweenObject, time, delay, unscaledTime, tweenType,
                                                resultValue);
}

std::shared_ptr<RectTransformTweenCases::AnchoredPosition> RectTransformTweenCases::DOAnchoredPosition(
    engine::Graphic* tweenObject, Vector2 resultValue, float time, float delay, bool unscaledTime,
    UpdateMethod tweenType) {
    // RectOf returns a RectTransform pointer, so this picks the rectangle overload and does not
    // call itself.
    return DOAnchoredPosition(RectOf(tweenObject), resultValue, time, delay, unscaledTime, tweenType);
}

std::shared_ptr<RectTransformTweenCases::AnchoredPosition3D> RectTransformTweenCases::DOAnchoredPosition(
    RectTransform* tweenObject, Vector3 resultValue, float time, float delay, bool unscaledTime,
    UpdateMethod tweenType) {
    // Same name as the Vector2 version, but this case reads and writes all three axes.
    return TweenFactory::Make<AnchoredPosition3D>("DOAnchoredPosition", tweenObject, time, delay, unscaledTime,
                                                  tweenType, resultValue);
}

std::shared_ptr<RectTransformTweenCases::AnchoredPosition3D> RectTransformTweenCases::DOAnchoredPosition(
    engine::Graphic* tweenObject, Vector3 resultValue, float time, float delay, bool unscaledTime,
    UpdateMethod tweenType) {
    return DOAnchoredPosition(RectOf(tweenObject), resultValue, time, delay, unscaledTime, tweenType);
}

std::shared_ptr<RectTransformTweenCases::AnchoredPositionWithVerticalOffset>
RectTransformTweenCases::DOAnchoredPositionWithVerticalOffset(RectTransform* tweenObject, Vector2 resultValue,
                                                              const engine::AnimationCurve& verticalOffset, float time,
                                                              float delay, bool unscaledTime, UpdateMethod tweenType) {
    // The result and the curve follow the timing in the order of the case's constructor. The case
    // keeps a curve object of its own, not a reference to the caller's.
    return TweenFactory::Make<AnchoredPositionWithVerticalOffset>("DOAnchoredPositionWithVerticalOffset", tweenObject,
                                                                  time, delay, unscaledTime, tweenType, resultValue,
                                                                  verticalOffset);
}

std::shared_ptr<RectTransformTweenCases::SizeScale> RectTransformTweenCases::DOSize(RectTransform* tweenObject,
                                                                                    Vector2 resultValue, float time,
                                                                                    float delay, bool unscaledTime,
                                                                                    UpdateMethod tweenType) {
    // resultValue is the final size delta itself; DOSizeScale is the one that multiplies.
    return TweenFactory::Make<SizeScale>("DOSize", tweenObject, time, delay, unscaledTime, tweenType, resultValue);
}

std::shared_ptr<RectTransformTweenCases::SizeScale> RectTransformTweenCases::DOSize(engine::Graphic* tweenObject,
                                                                                    Vector2 resultValue, float time,
                                                                                    float delay, bool unscaledTime,
                                                                                    UpdateMethod tweenType) {
    return DOSize(RectOf(tweenObject), resultValue, time, delay, unscaledTime, tweenType);
}

std::shared_ptr<RectTransformTweenCases::SizeScale> RectTransformTweenCases::DOSizeScale(RectTransform* tweenObject,
                                                                                         float resultValue, float time,
                                                                                         float delay, bool unscaledTime,
                                                                                         UpdateMethod tweenType) {
    // The size is read here because the target has to be known before the case is made. The null
    // check is needed as this line would otherwise dereference the pointer before the case can
    // deal with it.
    const Vector2 size = tweenObject ? tweenObject->sizeDelta() : Vector2::zero;
    // A factor becomes an absolute target: a size delta of (200, 50) with 1.5 ends at (300, 75). A
    // component that is 0 stays 0 whatever the factor.
    return TweenFactory::Make<SizeScale>("DOSizeScale", tweenObject, time, delay, unscaledTime, tweenType,
                                         size * resultValue);
}

std::shared_ptr<RectTransformTweenCases::SizeScale> RectTransformTweenCases::DOSizeScale(engine::Graphic* tweenObject,
                                                                                         float resultValue, float time,
                                                                                         float delay, bool unscaledTime,
                                                                                         UpdateMethod tweenType) {
    // The size is read in the rectangle overload, so both versions scale from the same property.
    return DOSizeScale(RectOf(tweenObject), resultValue, time, delay, unscaledTime, tweenType);
}

std::shared_ptr<RectTransformTweenCases::Shake> RectTransformTweenCases::DOAnchoredPositionShake(
    RectTransform* tweenObject, float magnitude, float time, float delay, bool unscaledTime, UpdateMethod tweenType) {
    // The magnitude takes the place of a result value, since a shake ends where it began.
    return TweenFactory::Make<Shake>("DOAnchoredPositionShake", tweenObject, time, delay, unscaledTime, tweenType,
                                     magnitude);
}

std::shared_ptr<RectTransformTweenCases::Shake> RectTransformTweenCases::DOAnchoredPositionShake(
    engine::Graphic* tweenObject, float magnitude, float time, float delay, bool unscaledTime, UpdateMethod tweenType) {
    return DOAnchoredPositionShake(RectOf(tweenObject), magnitude, time, delay, unscaledTime, tweenType);
}

}  // namespace Vornay
