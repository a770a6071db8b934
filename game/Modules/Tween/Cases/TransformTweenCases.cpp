/*
 * Moves, turns and scales transforms over time. The factories reduce a component to its transform
 * and hand it to TweenFactory::Make with the timing and the case's own arguments. Cases with a
 * fixed start record it in the constructor, so it dates from creation and not from the end of a
 * delay. Invoke then writes the pose for the current pass, and DefaultComplete writes the end
 * pose. The constructors accept a null transform and skip their setup, but Invoke and
 * DefaultComplete use the pointers unchecked, so they must not run without their targets.
 */
#include "game/Modules/Tween/Cases/TransformTweenCases.h"

#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "game/Modules/Tween/Cases/SystemTweenCases.h"
#include "game/Modules/Tween/Cases/TweenFactory.h"
#include "game/Scripts/Utils/Bezier.h"

namespace Vornay {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// A null component becomes a null transform here, which the case constructors below accept by
// leaving their start values unset.
Transform* TransformOf(engine::Component* component) { return component ? component->transform() : nullptr; }

// The normalised direction, or zero for a direction too short to have one.
Vector3 DirectionOf(const Vector3& v) {
    const float length = v.magnitude();
    // Dividing by a length near zero would give huge or undefined values; with zero instead, the
    // random push in BuildKeyPoints simply disappears.
    return length > 1e-5f ? v / length : Vector3::zero;
}

// Key points of the curved moves: lifted by the offsets and pushed a random distance in [-2, 2]
// along the way.
void BuildKeyPoints(const Vector3& start, const Vector3& end, float upOffset, float rightOffset, Vector3& keyPoint1,
                    Vector3& keyPoint2) {
    const Vector3 dir = end - start;
    // The sideways axis of the move: world right, turned by the rotation that takes forward onto
    // the direction of travel. So rightOffset is relative to the path, while upOffset stays on the
    // world's vertical.
    const Vector3 right = Quaternion::FromToRotation(Vector3::forward, dir) * Vector3::right;
    const Vector3 n = DirectionOf(dir);
    const Vector3 lift = Vector3::up * upOffset + right * rightOffset;
    const float r1 = engine::Random::Range(-2.0f, 2.0f);
    const float r2 = engine::Random::Range(-2.0f, 2.0f);
    // For a move from (0, 0, 0) to (0, 0, 10) with upOffset 3, rightOffset 1, r1 = 1 and r2 = -2,
    // the key points are (1, 3, 1) and (1, 3, 8).
    keyPoint1 = start + lift + n * r1;
    keyPoint2 = end + lift + n * r2;
}

}  // namespace

// ---- PositionXZ

TransformTweenCases::PositionXZ::PositionXZ(Transform* tweenObject_, float resultValueX_, float resultValueZ_)
    : tweenObject(tweenObject_), resultValueX(resultValueX_), resultValueZ(resultValueZ_) {
    if (!tweenObject_) return;
    const Vector3 p = tweenObject_->position();
    startValueX = p.x;
    startValueZ = p.z;
    parentObject = tweenObject_->gameObject();
}

void TransformTweenCases::PositionXZ::Invoke(float) {
    intepolatedState = Interpolate(state);
    // The height comes from the current position and not from the start, so something else can
    // move the object up and down at the same time; this case owns only x and z.
    Vector3 p = tweenObject->position();
    p.x = startValueX + (resultValueX - startValueX) * intepolatedState;
    p.z = startValueZ + (resultValueZ - startValueZ) * intepolatedState;
    tweenObject->SetPosition(p);
}

void TransformTweenCases::PositionXZ::DefaultComplete() {
    // Sets the exact end values, again keeping the current height, so an easing that ends off 1
    // leaves no error.
    Vector3 p = tweenObject->position();
    p.x = resultValueX;
    p.z = resultValueZ;
    tweenObject->SetPosition(p);
}

// ---- PushScale

TransformTweenCases::PushScale::PushScale(Transform* tweenObject_, Vector3 firstScaleValue_, Vector3 secondScaleValue_,
                                          float firstTime_, float secondTime_, Ease::Type firstScaleEasing_,
                                          Ease::Type secondScaleEasing_)
    : TweenCaseFunction(tweenObject_, secondScaleValue_),
      firstScaleValue(firstScaleValue_),
      secondScaleValue(secondScaleValue_),
      firstTime(firstTime_),
      secondTime(secondTime_),
      firstScaleEasing(firstScaleEasing_),
      secondScaleEasing(secondScaleEasing_) {
    if (!tweenObject_) return;
    startValue = tweenObject_->localScale();
    parentObject = tweenObject_->gameObject();
}

void TransformTweenCases::PushScale::Invoke(float) {
    // Progress is turned back into time to compare it with firstTime. With firstTime 0.2 and
    // duration 0.5, a state of 0.4 gives 0.2, the end of the first leg, and 0.7 gives 0.35,
    // halfway through the second.
    relativeState = state * duration;
    Vector3 from;
    Vector3 to;
    float t = 0.0f;
    Ease::Type easing;
    if (relativeState <= firstTime) {
        from = startValue;
        to = firstScaleValue;
        // A first leg of no length keeps t at 0 instead of dividing by zero.
        if (firstTime != 0.0f) t = engine::Mathf::Clamp01(relativeState / firstTime);
        easing = firstScaleEasing;
    } else {
        from = firstScaleValue;
        to = secondScaleValue;
        // The second leg gets whatever the duration leaves after the first, so it ends together
        // with the case: at 0.35 in the example above, t = (0.35 - 0.2) / 0.3 = 0.5.
        const float secondSpan = duration - firstTime;
        if (secondSpan != 0.0f) t = engine::Mathf::Clamp01((relativeState - firstTime) / secondSpan);
        easing = secondScaleEasing;
    }
    // Each leg runs its own easing from 0 again, and the case's general easing plays no part. The
    // legs join smoothly at firstScaleValue only if the first easing ends at 1.
    tweenObject->SetLocalScale(from + (to - from) * Ease::Interpolate(t, easing));
}

void TransformTweenCases::PushScale::DefaultComplete() { tweenObject->SetLocalScale(secondScaleValue); }

// ---- PingPongScale

TransformTweenCases::PingPongScale::PingPongScale(Transform* tweenObject_, float minValue_, float maxValue_, float time,
                                                  Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing)
    : tweenObject(tweenObject_),
      minValue(minValue_),
      maxValue(maxValue_),
      halfTime(time * 0.5f),
      negativeEaseFunction(Ease::GetFunction(negativeScaleEasing)) {
    // The rising half goes through the inherited easeFunction and Interpolate; the falling half
    // calls negativeEaseFunction directly.
    easeFunction = Ease::GetFunction(positiveScaleEasing);
    duration = time;
    if (tweenObject_) parentObject = tweenObject_->gameObject();
}

void TransformTweenCases::PingPongScale::Invoke(float deltaTime) {
    // Time is added up from the deltas passed in instead of being taken from state. With a time of
    // 1, halfTime is 0.5: a total of 0.25 is halfway up and 0.75 is halfway down.
    totalTime += deltaTime;
    direction = totalTime <= halfTime;
    // This value stands when the case has no length: the scale rests at the minimum and neither
    // division runs.
    float value = minValue;
    if (halfTime > 0.0f) {
        if (direction) {
            value = minValue + (maxValue - minValue) * Interpolate(totalTime / halfTime);
        } else {
            // The falling half starts at maxValue and measures its time from halfTime. Between 1
            // and 1.2 with a linear easing, a total of 0.75 gives (0.75 - 0.5) / 0.5 = 0.5 and a
            // scale of 1.1.
            value =
                maxValue + (minValue - maxValue) * negativeEaseFunction->Interpolate((totalTime - halfTime) / halfTime);
        }
    }
    tempScaleValue = value;
    tweenObject->SetLocalScale(Vector3(value, value, value));
}

void TransformTweenCases::PingPongScale::DefaultComplete() {
    // The pulse ends at minValue, not at the scale the object had before the tween, which this
    // case does not record.
    tweenObject->SetLocalScale(Vector3(minValue, minValue, minValue));
}

// ---- RotateConstant

TransformTweenCases::RotateConstant::RotateConstant(Transform* objectTransform_, Vector3 rotationVector_)
    : objectTransform(objectTransform_), rotationVector(rotationVector_) {
    // No start rotation is kept: the turning builds on the current rotation, so other code may
    // rotate the object meanwhile.
    if (objectTransform_) parentObject = objectTransform_->gameObject();
}

void TransformTweenCases::RotateConstant::Invoke(float) {
    objectTransform->Rotate(rotationVector * engine::Time::deltaTime());
}

// ---- LookAt

TransformTweenCases::LookAt::LookAt(Transform* tweenObject_, Vector3 point) : TweenCaseFunction(tweenObject_, point) {
    if (!tweenObject_) return;
    // startValue is a position here although the case animates rotation: it is the point from
    // which Invoke measures the look direction.
    startValue = tweenObject_->position();
    startRotation = tweenObject_->rotation();
    parentObject = tweenObject_->gameObject();
}

void TransformTweenCases::LookAt::Invoke(float) {
    // The goal rotation is built from the fixed start position with world up as the upper side.
    // Blending starts from startRotation and not from the current rotation, so passes do not
    // compound.
    const Quaternion look = Quaternion::LookRotation(resultValue - startValue, Vector3::up);
    tweenObject->SetRotation(Quaternion::Slerp(startRotation, look, Interpolate(state)));
}

// Aims from where the object is at this moment, which counts if it has been moved during the
// tween.
void TransformTweenCases::LookAt::DefaultComplete() { tweenObject->LookAt(resultValue); }

// ---- LookAt2D

TransformTweenCases::LookAt2D::LookAt2D(Transform* tweenObject_, Vector3 point, LookAtType type_)
    : TweenCaseFunction(tweenObject_, point), type(type_) {
    if (!tweenObject_) return;
    startValue = tweenObject_->eulerAngles();
    // The angle is worked out once, from the position at creation. A point on the object itself
    // gives a zero direction, for which atan2 returns 0.
    const Vector3 d = DirectionOf(point - tweenObject_->position());
    rotationZ = std::atan2(d.y, d.x) * 57.29578f;
    // atan2 gives the angle for an object whose right side is its front. When the top is the
    // front, a quarter turn less is needed: a point straight above needs 90 - 90 = 0.
    if (type == LookAtType::Up) rotationZ -= 90.0f;
    parentObject = tweenObject_->gameObject();
}

void TransformTweenCases::LookAt2D::Invoke(float) {
    const float z = startValue.z + (rotationZ - startValue.z) * Interpolate(state);
    // Only z is animated; x and y are written as 0, so a tilt the object had is gone from the
    // first pass on.
    tweenObject->SetRotation(Quaternion::Euler(0.0f, 0.0f, z));
}

void TransformTweenCases::LookAt2D::DefaultComplete() {
    tweenObject->SetRotation(Quaternion::Euler(0.0f, 0.0f, rotationZ));
}

// ---- Shake

TransformTweenCases::Shake::Shake(Transform* tweenObject_, float magnitude_)
    : TweenCaseFunction(tweenObject_, Vector3::zero), magnitude(magnitude_) {
    if (!tweenObject_) return;
    // Both ends of the tween are the resting position, which Invoke jitters around and
    // DefaultComplete restores.
    startValue = tweenObject_->position();
    resultValue = startValue;
    parentObject = tweenObject_->gameObject();
}

void TransformTweenCases::Shake::Invoke(float) {
    // The offset is added to startValue and not to the current position, so the jitter cannot
    // drift away. Its length is magnitude times the eased progress: 0.5 at a factor of 0.4 puts
    // the object 0.2 from rest, in a new random direction on each pass.
    tweenObject->SetPosition(startValue + engine::Random::onUnitSphere() * magnitude * Interpolate(state));
}

void TransformTweenCases::Shake::DefaultComplete() { tweenObject->SetPosition(startValue); }

// ---- BezierPosition

TransformTweenCases::BezierPosition::BezierPosition(Transform* tweenObject_, Vector3 resultValue_, float upOffset,
                                                    float rightOffset)
    : TweenCaseFunction(tweenObject_, resultValue_) {
    if (!tweenObject_) return;
    startValue = tweenObject_->position();
    // Needs startValue first. The key points are random, so they are fixed once here; drawing them
    // on each pass would make the path jump.
    BuildKeyPoints(startValue, resultValue, upOffset, rightOffset, keyPoint1, keyPoint2);
    parentObject = tweenObject_->gameObject();
}

void TransformTweenCases::BezierPosition::Invoke(float) {
    tweenObject->SetPosition(Bezier::EvaluateCubic(startValue, keyPoint1, keyPoint2, resultValue, Interpolate(state)));
}

void TransformTweenCases::BezierPosition::DefaultComplete() { tweenObject->SetPosition(resultValue); }

// ---- BezierFollow

TransformTweenCases::BezierFollow::BezierFollow(Transform* fromTransform_, Transform* toTransform_, float upOffset_,
                                                float rightOffset_)
    : fromTransform(fromTransform_), toTransform(toTransform_), upOffset(upOffset_), rightOffset(rightOffset_) {
    // Both transforms are needed to shape the curve; if either is missing nothing is set up, and
    // Invoke must not run.
    if (!fromTransform_ || !toTransform_) return;
    startPosition = fromTransform_->position();
    BuildKeyPoints(startPosition, toTransform_->position(), upOffset, rightOffset, keyPoint1, keyPoint2);
    parentObject = fromTransform_->gameObject();
}

void TransformTweenCases::BezierFollow::Invoke(float) {
    // The end point is read anew on each pass while the start and key points stay fixed, so the
    // tail of the curve swings along with a moving target and the object still meets it.
    fromTransform->SetPosition(
        Bezier::EvaluateCubic(startPosition, keyPoint1, keyPoint2, toTransform->position(), Interpolate(state)));
}

// Reads the target once more, since it may have moved after the last Invoke.
void TransformTweenCases::BezierFollow::DefaultComplete() { fromTransform->SetPosition(toTransform->position()); }

// ---- Path

TransformTweenCases::Path::Path(Transform* tweenObject_, std::vector<Vector3> path_)
    : TweenCaseFunction(tweenObject_, path_.empty() ? Vector3::zero : path_.back()), path(std::move(path_)) {
    // The base is initialised before the path member, so back() has been read before the vector is
    // moved from. An empty path gives the base a zero result that the object is never sent to.
    if (tweenObject_) {
        startValue = tweenObject_->position();
        parentObject = tweenObject_->gameObject();
    }
    // The running length up to the end of each segment, the first one going from the start
    // position to path[0]. Segments of length 1 and 3 give 1 and 4, which the division below turns
    // into 0.25 and 1.
    float total = 0.0f;
    maxStateValues.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        total += Vector3::Distance(i == 0 ? startValue : path[i - 1], path[i]);
        maxStateValues.push_back(total);
    }
    // Nothing to travel: the case finishes on its first pass instead of dividing by zero.
    if (!(total > 0.0f)) {
        // The negated test also catches a total that is not a number. travels is not set on this
        // branch, and without it Invoke leaves the object where it is.
        MarkCompleted();
        return;
    }
    // As shares of the whole length the entries can be compared with state, so a long segment gets
    // more time than a short one, and the last share is exactly 1.
    for (float& v : maxStateValues) v /= total;
    travels = true;
}

void TransformTweenCases::Path::Invoke(float) {
    if (!travels) return;
    const int last = static_cast<int>(path.size()) - 1;
    // Applies when state is 1 or more, which no share exceeds.
    index = last;
    for (int i = 0; i <= last; ++i) {
        // The first share above state marks the current segment. With shares 0.25 and 1, a state
        // of 0.25 already belongs to the second segment, at its beginning.
        if (maxStateValues[static_cast<std::size_t>(i)] > state) {
            index = i;
            break;
        }
    }
    const Vector3 from = index == 0 ? startValue : path[static_cast<std::size_t>(index - 1)];
    const Vector3 to = path[static_cast<std::size_t>(index)];
    const float lower = index == 0 ? 0.0f : maxStateValues[static_cast<std::size_t>(index - 1)];
    const float upper = maxStateValues[static_cast<std::size_t>(index)];
    // Progress inside the segment: a state of 0.625 gives (0.625 - 0.25) / 0.75 = 0.5. Equal
    // bounds occur when the path ends in repeated points and state has reached 1; from and to are
    // then the same place, so 0 serves.
    const float t = upper > lower ? engine::Mathf::Clamp01((state - lower) / (upper - lower)) : 0.0f;
    // The easing is applied to each segment separately, so anything but a linear one changes the
    // object's pace anew between one point and the next.
    tweenObject->SetPosition(from + (to - from) * Interpolate(t));
}

void TransformTweenCases::Path::DefaultComplete() {
    // An empty path has no last point, so the object stays where it is.
    if (!path.empty()) tweenObject->SetPosition(path.back());
}

// ---- Follow

TransformTweenCases::Follow::Follow(Transform* tweenObject_, Transform* target_, float speed_, float minimumDistance)
    : tweenObject(tweenObject_),
      target(target_),
      minimumDistanceSqr(minimumDistance * minimumDistance),
      // A negative speed would move away from the target without limit.
      speed(speed_ > 0.0f ? speed_ : 0.0f) {
    // A speed that is not a number also ends up as 0 above, because the comparison with zero
    // fails. At speed 0 the case ends only when the target itself comes within range.
    if (tweenObject_) parentObject = tweenObject_->gameObject();
}

void TransformTweenCases::Follow::Invoke(float deltaTime) {
    const Vector3 goal = target->position();
    // The step is a distance, speed times the delta of the pass: 5 * 0.02 moves the object 0.1
    // closer. MoveTowards stops at the goal, so a large delta does not overshoot.
    const Vector3 p = Vector3::MoveTowards(tweenObject->position(), goal, speed * deltaTime);
    tweenObject->SetPosition(p);
    // Measured after the move and in squares, which saves a root: a minimum distance of 0.5 is
    // stored as 0.25, and a remaining gap of 0.4 gives 0.16 and ends the case.
    if ((goal - p).sqrMagnitude() <= minimumDistanceSqr) MarkCompleted();
}

// Completion puts the object on the target itself, not at the minimum distance.
void TransformTweenCases::Follow::DefaultComplete() { tweenObject->SetPosition(target->position()); }

// ---- factories

std::shared_ptr<TransformTweenCases::Position> TransformTweenCases::DOMove(engine::Component* tweenObject,
                                                                           Vector3 resultValue, float time, float delay,
                                                                           bool unscaledTime, Method tweenType) {
    return TweenFactory::Make<Position>("DOMove", TransformOf(tweenObject), time, delay, unscaledTime, tweenType,
                                        resultValue);
}

// Takes the other transform's position once, at the call, so a target that moves afterwards is not
// chased; DOBezierFollow and DoFollow read theirs on each pass.
std::shared_ptr<TransformTweenCases::Position> TransformTweenCases::DOMove(engine::Component* tweenObject,
                                                                           Transform* resultValue, float time,
                                                                           float delay, bool unscaledTime,
                                                                           Method tweenType) {
    // Without the other transform there is nowhere to go: the case stops at its first pass.
    return TweenFactory::Make<Position>("DOMove", resultValue ? TransformOf(tweenObject) : nullptr, time, delay,
                                        unscaledTime, tweenType, resultValue ? resultValue->position() : Vector3::zero);
}

std::shared_ptr<TransformTweenCases::PositionX> TransformTweenCases::DOMoveX(engine::Component* tweenObject,
                                                                             float resultValue, float time, float delay,
                                                                             bool unscaledTime, Method tweenType) {
    return TweenFactory::Make<PositionX>("DOMoveX", TransformOf(tweenObject), time, delay, unscaledTime, tweenType,
                                         resultValue);
}

std::shared_ptr<TransformTweenCases::PositionY> TransformTweenCases::DOMoveY(engine::Component* tweenObject,
                                                                             float resultValue, float time, float delay,
                                                                             bool unscaledTime, Method tweenType) {
    return TweenFactory::Make<PositionY>("DOMoveY", TransformOf(tweenObject), time, delay, unscaledTime, tweenType,
                                         resultValue);
}

std::shared_ptr<TransformTweenCases::PositionZ> TransformTweenCases::DOMoveZ(engine::Component* tweenObject,
                                                                             float resultValue, float time, float delay,
                                                                             bool unscaledTime, Method tweenType) {
    return TweenFactory::Make<PositionZ>("DOMoveZ", TransformOf(tweenObject), time, delay, unscaledTime, tweenType,
                                         resultValue);
}

std::shared_ptr<TransformTweenCases::PositionXZ> TransformTweenCases::DOMoveXZ(engine::Component* tweenObject,
                                                                               float resultValueX, float resultValueZ,
                                                                               float time, float delay,
                                                                               bool unscaledTime, Method tweenType) {
    // One case drives both axes, so they share an easing and end together, and y is left free for
    // other tweens.
    return TweenFactory::Make<PositionXZ>("DOMoveXZ", TransformOf(tweenObject), time, delay, unscaledTime, tweenType,
                                          resultValueX, resultValueZ);
}

std::shared_ptr<TransformTweenCases::LocalMove> TransformTweenCases::DOLocalMove(engine::Component* tweenObject,
                                                                                 Vector3 resultValue, float time,
                                                                                 float delay, bool unscaledTime,
                                                                                 Method tweenType) {
    return TweenFactory::Make<LocalMove>("DOLocalMove", TransformOf(tweenObject), time, delay, unscaledTime, tweenType,
                                         resultValue);
}

std::shared_ptr<TransformTweenCases::LocalPositionX> TransformTweenCases::DOLocalMoveX(engine::Component* tweenObject,
                                                                                       float resultValue, float time,
                                                                                       float delay, bool unscaledTime,
                                                                                       Method tweenType) {
    return TweenFactory::Make<LocalPositionX>("DOLocalMoveX", TransformOf(tweenObject), time, delay, unscaledTime,
                                              tweenType, resultValue);
}

std::shared_ptr<TransformTweenCases::LocalPositionY> TransformTweenCases::DOLocalMoveY(engine::Component* tweenObject,
                                                                                       float resultValue, float time,
                                                                                       float delay, bool unscaledTime,
                                                                                       Method tweenType) {
    return TweenFactory::Make<LocalPositionY>("DOLocalMoveY", TransformOf(tweenObject), time, delay, unscaledTime,
                                              tweenType, resultValue);
}

std::shared_ptr<TransformTweenCases::LocalPositionZ> TransformTweenCases::DOLocalMoveZ(engine::Component* tweenObject,
                                                                                       float resultValue, float time,
                                                                                       float delay, bool unscaledTime,
                                                                                       Method tweenType) {
    return TweenFactory::Make<LocalPositionZ>("DOLocalMoveZ", TransformOf(tweenObject), time, delay, unscaledTime,
                                              tweenType, resultValue);
}

std::shared_ptr<TransformTweenCases::Scale> TransformTweenCases::DOScale(engine::Component* tweenObject,
                                                                         Vector3 resultValue, float time, float delay,
                                                                         bool unscaledTime, Method tweenType) {
    return TweenFactory::Make<Scale>("DOScale", TransformOf(tweenObject), time, delay, unscaledTime, tweenType,
                                     resultValue);
}

std::shared_ptr<TransformTweenCases::Scale> TransformTweenCases::DOScale(engine::Component* tweenObject,
                                                                         float resultValue, float time, float delay,
                                                                         bool unscaledTime, Method tweenType) {
    // Spreads one number over the three axes, so an uneven scale ends even: (1, 2, 1) with a
    // resultValue of 3 goes to (3, 3, 3).
    return TweenFactory::Make<Scale>("DOScale", TransformOf(tweenObject), time, delay, unscaledTime, tweenType,
                                     Vector3(resultValue, resultValue, resultValue));
}

std::shared_ptr<TransformTweenCases::ScaleX> TransformTweenCases::DOScaleX(engine::Component* tweenObject,
                                                                           float resultValue, float time, float delay,
                                                                           bool unscaledTime, Method tweenType) {
    return TweenFactory::Make<ScaleX>("DOScaleX", TransformOf(tweenObject), time, delay, unscaledTime, tweenType,
                                      resultValue);
}

std::shared_ptr<TransformTweenCases::ScaleY> TransformTweenCases::DOScaleY(engine::Component* tweenObject,
                                                                           float resultValue, float time, float delay,
                                                                           bool unscaledTime, Method tweenType) {
    return TweenFactory::Make<ScaleY>("DOScaleY", TransformOf(tweenObject), time, delay, unscaledTime, tweenType,
                                      resultValue);
}

std::shared_ptr<TransformTweenCases::ScaleZ> TransformTweenCases::DOScaleZ(engine::Component* tweenObject,
                                                                           float resultValue, float time, float delay,
                                                                           bool unscaledTime, Method tweenType) {
    return TweenFactory::Make<ScaleZ>("DOScaleZ", TransformOf(tweenObject), time, delay, unscaledTime, tweenType,
                                      resultValue);
}

std::shared_ptr<TransformTweenCases::PushScale> TransformTweenCases::DOPushScale(
    engine::Component* tweenObject, Vector3 firstScale, Vector3 secondScale, float firstScaleTime,
    float secondScaleTime, Ease::Type firstScaleEasing, Ease::Type secondScaleEasing, float delay, bool unscaledTime,
    Method tweenType) {
    // The case lasts for both legs together, 0.2 + 0.3 = 0.5 for example; PushScale then finds the
    // second leg by subtracting firstScaleTime from its duration.
    return TweenFactory::Make<PushScale>("DOPushScale", TransformOf(tweenObject), firstScaleTime + secondScaleTime,
                                         delay, unscaledTime, tweenType, firstScale, secondScale, firstScaleTime,
                                         secondScaleTime, firstScaleEasing, secondScaleEasing);
}

std::shared_ptr<TransformTweenCases::PushScale> TransformTweenCases::DOPushScale(
    engine::Component* tweenObject, float firstScale, float secondScale, float firstScaleTime, float secondScaleTime,
    Ease::Type firstScaleEasing, Ease::Type secondScaleEasing, float delay, bool unscaledTime, Method tweenType) {
    return DOPushScale(tweenObject, Vector3(firstScale, firstScale, firstScale),
                       Vector3(secondScale, secondScale, secondScale), firstScaleTime, secondScaleTime,
                       firstScaleEasing, secondScaleEasing, delay, unscaledTime, tweenType);
}

std::shared_ptr<TransformTweenCases::PingPongScale> TransformTweenCases::DOPingPongScale(
    engine::Component* tweenObject, float minValue, float maxValue, float time, Ease::Type positiveScaleEasing,
    Ease::Type negativeScaleEasing, float delay, bool unscaledTime) {
    // The update method is fixed to per frame, with no parameter for it. time goes in twice, as
    // the duration of the case and as the constructor argument from which halfTime is derived, and
    // the two must agree.
    return TweenFactory::Make<PingPongScale>("DOPingPongScale", TransformOf(tweenObject), time, delay, unscaledTime,
                                             Method::PerFrame, minValue, maxValue, time, positiveScaleEasing,
                                             negativeScaleEasing);
}

std::shared_ptr<TransformTweenCases::RotateAngle> TransformTweenCases::DORotate(engine::Component* tweenObject,
                                                                                Vector3 resultValue, float time,
                                                                                float delay, bool unscaledTime,
                                                                                Method tweenType) {
    // A vector of angles and a quaternion share this name: the argument type picks the overload,
    // and with it the type of case returned.
    return TweenFactory::Make<RotateAngle>("DORotate", TransformOf(tweenObject), time, delay, unscaledTime, tweenType,
                                           resultValue);
}

std::shared_ptr<TransformTweenCases::RotateQuaternion> TransformTweenCases::DORotate(engine::Component* tweenObject,
                                                                                     Quaternion resultValue, float time,
                                                                                     float delay, bool unscaledTime,
                                                                                     Method tweenType) {
    return TweenFactory::Make<RotateQuaternion>("DORotate", TransformOf(tweenObject), time, delay, unscaledTime,
                                                tweenType, resultValue);
}

std::shared_ptr<TransformTweenCases::LocalRotate> TransformTweenCases::DOLocalRotate(engine::Component* tweenObject,
                                                                                     Quaternion resultValue, float time,
                                                                                     float delay, bool unscaledTime,
                                                                                     Method tweenType) {
    return TweenFactory::Make<LocalRotate>("DOLocalRotate", TransformOf(tweenObject), time, delay, unscaledTime,
                                           tweenType, resultValue);
}

std::shared_ptr<TransformTweenCases::LocalRotateAngle> TransformTweenCases::DOLocalRotate(
    engine::Component* tweenObject, Vector3 resultValue, float time, float delay, bool unscaledTime, Method tweenType) {
    return TweenFactory::Make<LocalRotateAngle>("DOLocalRotate", TransformOf(tweenObject), time, delay, unscaledTime,
                                                tweenType, resultValue);
}

std::shared_ptr<TransformTweenCases::RotateConstant> TransformTweenCases::DORotateConstant(
    engine::Component* tweenObject, Vector3 rotationVector, float time, float delay, bool unscaledTime,
    Method tweenType) {
    // rotationVector is how much to turn per unit of time, not the angle to end on; time says only
    // how long the turning lasts.
    return TweenFactory::Make<RotateConstant>("DORotateConstant", TransformOf(tweenObject), time, delay, unscaledTime,
                                              tweenType, rotationVector);
}

std::shared_ptr<TransformTweenCases::LookAt> TransformTweenCases::DOLookAt(engine::Component* tweenObject,
                                                                           Vector3 resultValue, float time, float delay,
                                                                           bool unscaledTime, Method tweenType) {
    return TweenFactory::Make<LookAt>("DOLookAt", TransformOf(tweenObject), time, delay, unscaledTime, tweenType,
                                      resultValue);
}

std::shared_ptr<TransformTweenCases::LookAt2D> TransformTweenCases::DOLookAt2D(engine::Component* tweenObject,
                                                                               Vector3 resultValue,
                                                                               LookAt2D::LookAtType type, float time,
                                                                               float delay, bool unscaledTime,
                                                                               Method tweenType) {
    // type tells which side of the object is to face the point: Up shifts the angle by a quarter
    // turn, and another value leaves the right side facing it.
    return TweenFactory::Make<LookAt2D>("DOLookAt2D", TransformOf(tweenObject), time, delay, unscaledTime, tweenType,
                                        resultValue, type);
}

std::shared_ptr<TransformTweenCases::Shake> TransformTweenCases::DOShake(engine::Component* tweenObject,
                                                                         float magnitude, float time, float delay,
                                                                         bool unscaledTime, Method tweenType) {
    // No end value is passed, because a shake ends at the position it started from.
    return TweenFactory::Make<Shake>("DOShake", TransformOf(tweenObject), time, delay, unscaledTime, tweenType,
                                     magnitude);
}

std::shared_ptr<TransformTweenCases::BezierPosition> TransformTweenCases::DOBezierMove(
    engine::Component* tweenObject, Vector3 resultValue, float upOffset, float rightOffset, float time, float delay,
    bool unscaledTime, Method tweenType) {
    // The offsets bend the path. With both at 0 the key points lie on the line through the two
    // ends, but the random push still varies the pace along it.
    return TweenFactory::Make<BezierPosition>("DOBezierMove", TransformOf(tweenObject), time, delay, unscaledTime,
                                              tweenType, resultValue, upOffset, rightOffset);
}

std::shared_ptr<TransformTweenCases::BezierFollow> TransformTweenCases::DOBezierFollow(
    engine::Component* tweenObject, Transform* resultValue, float upOffset, float rightOffset, float time, float delay,
    bool unscaledTime, Method tweenType) {
    // BezierFollow also stops at its first pass without the transform it follows.
    if (!resultValue && tweenObject) TweenFactory::ReportMissingTarget("DOBezierFollow");
    // The transform to follow is not the tween's own target, so it travels as a plain constructor
    // argument and needs the separate check above.
    return TweenFactory::Make<BezierFollow>("DOBezierFollow", TransformOf(tweenObject), time, delay, unscaledTime,
                                            tweenType, resultValue, upOffset, rightOffset);
}

std::shared_ptr<TransformTweenCases::Path> TransformTweenCases::DoPath(engine::Component* tweenObject,
                                                                       std::vector<Vector3> path, float time,
                                                                       float delay, bool unscaledTime,
                                                                       Method tweenType) {
    // The vector is taken by value and moved on, so the case keeps points of its own and later
    // changes to the caller's path have no effect.
    return TweenFactory::Make<Path>("DoPath", TransformOf(tweenObject), time, delay, unscaledTime, tweenType,
                                    std::move(path));
}

std::shared_ptr<TransformTweenCases::Follow> TransformTweenCases::DoFollow(engine::Component* tweenObject,
                                                                           Transform* target, float speed,
                                                                           float minimumDistance, float delay,
                                                                           bool unscaledTime, Method tweenType) {
    if (!target && tweenObject) TweenFactory::ReportMissingTarget("DoFollow");
    // There is no time parameter: how long the chase takes depends on the target, so the duration
    // is endless and the distance test in Follow ends the case.
    return TweenFactory::Make<Follow>("DoFollow", TransformOf(tweenObject), SystemTweenCases::kEndless, delay,
                                      unscaledTime, tweenType, target, speed, minimumDistance);
}

}  // namespace Vornay
