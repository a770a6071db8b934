/*
 * Moves, turns and scales transforms over time, either by driving one property through a generic
 * case or by a class of its own for motions that need more state. The accessor structs give
 * PropertyTweenCase matching Get and Set functions, so one template serves world, local,
 * single-axis and rotation variants. The other cases derive from TweenCase or TweenCaseFunction
 * and supply Validate, Invoke for a step and DefaultComplete for the end state. They hold their
 * transforms through engine::Ref, and Validate tells whether those still resolve. Callers go
 * through the static factories at the end, which return a shared pointer to the concrete case
 * type.
 */
#pragma once
// Factories that animate a transform. Each accepts any component and acts on its transform,
// captures the current value as the start, starts the case and returns it for chaining.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/Modules/Tween/Cases/PropertyTweenCase.h"
#include "game/Modules/Tween/Easing/Ease.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Modules/Tween/TweenCaseFunction.h"
#include "game/Modules/Tween/UpdateMethod.h"

namespace Vornay {

// Has no data members, just nested types and static functions, so it acts as a scope and no
// instance is needed.
class TransformTweenCases {
    using Transform = engine::Transform;
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;

    // Accessors are passed as types and hold no state. Get and Set must use the same space:
    // reading a world position and writing it as a local one would make the object jump as soon as
    // its parent has an offset.
    struct PositionAccess {
        static Vector3 Get(const Transform& t) { return t.position(); }
        static void Set(Transform& t, const Vector3& v) { t.SetPosition(v); }
    };
    // Start and result are both in the parent's space, so the object keeps following its parent
    // while the case runs.
    struct LocalPositionAccess {
        static Vector3 Get(const Transform& t) { return t.localPosition(); }
        static void Set(Transform& t, const Vector3& v) { t.SetLocalPosition(v); }
    };
    struct ScaleAccess {
        static Vector3 Get(const Transform& t) { return t.localScale(); }
        static void Set(Transform& t, const Vector3& v) { t.SetLocalScale(v); }
    };
    // One coordinate; the other two are read on every step, so other movement of them survives.
    template <class Whole, int Axis>
    struct AxisAccess {
        // Axis indexes the vector: 0 is x, 1 is y and 2 is z. There is no range check, so a new
        // alias must stay within 0 to 2.
        static float Get(const Transform& t) { return Whole::Get(t)[Axis]; }
        static void Set(Transform& t, float v) {
            // Reads the whole vector afresh, replaces one coordinate and writes it back. With Axis
            // 1 and v = 5, (1, 2, 3) becomes (1, 5, 3). This lets an x case and a y case run on
            // one transform together; a cached vector would make each undo the other's steps.
            Vector3 value = Whole::Get(t);
            value[Axis] = v;
            Whole::Set(t, value);
        }
    };
    // Euler angles are interpolated as plain numbers: 350 to 10 turns back through 180.
    struct EulerAccess {
        // Because the angles are plain numbers, a result beyond 360 gives whole turns: from 0 to
        // 720 on one axis, halfway is 360 and the object turns twice.
        static Vector3 Get(const Transform& t) { return t.eulerAngles(); }
        static void Set(Transform& t, const Vector3& v) { t.SetEulerAngles(v); }
    };
    // A quaternion names an orientation and not a number of turns, so 0 and 360 degrees are the
    // same target here. Use the Euler form for a spin of several turns.
    struct RotationAccess {
        static Quaternion Get(const Transform& t) { return t.rotation(); }
        static void Set(Transform& t, const Quaternion& q) { t.SetRotation(q); }
    };
    struct LocalRotationAccess {
        static Quaternion Get(const Transform& t) { return t.localRotation(); }
        static void Set(Transform& t, const Quaternion& q) { t.SetLocalRotation(q); }
    };
    // Also ends when its object is switched off itself.
    struct LocalEulerAccess {
        static Vector3 Get(const Transform& t) { return t.localEulerAngles(); }
        static void Set(Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }
        // The null test must come first, as the second half dereferences the game object.
        // activeSelf is the object's own switch, so a parent being switched off does not end the
        // case by this test. Of the accessors here, this is the one that adds a Valid check.
        static bool Valid(const Transform& t) { return t.gameObject() && t.gameObject()->activeSelf(); }
    };

public:
    using Position = PropertyTweenCase<Transform, Vector3, PositionAccess>;
    using PositionX = PropertyTweenCase<Transform, float, AxisAccess<PositionAccess, 0>>;
    using PositionY = PropertyTweenCase<Transform, float, AxisAccess<PositionAccess, 1>>;
    using PositionZ = PropertyTweenCase<Transform, float, AxisAccess<PositionAccess, 2>>;
    using LocalMove = PropertyTweenCase<Transform, Vector3, LocalPositionAccess>;
    using LocalPositionX = PropertyTweenCase<Transform, float, AxisAccess<LocalPositionAccess, 0>>;
    using LocalPositionY = PropertyTweenCase<Transform, float, AxisAccess<LocalPositionAccess, 1>>;
    using LocalPositionZ = PropertyTweenCase<Transform, float, AxisAccess<LocalPositionAccess, 2>>;
    using Scale = PropertyTweenCase<Transform, Vector3, ScaleAccess>;
    using ScaleX = PropertyTweenCase<Transform, float, AxisAccess<ScaleAccess, 0>>;
    using ScaleY = PropertyTweenCase<Transform, float, AxisAccess<ScaleAccess, 1>>;
    using ScaleZ = PropertyTweenCase<Transform, float, AxisAccess<ScaleAccess, 2>>;
    using RotateAngle = PropertyTweenCase<Transform, Vector3, EulerAccess>;
    using RotateQuaternion = PropertyTweenCase<Transform, Quaternion, RotationAccess>;
    using LocalRotate = PropertyTweenCase<Transform, Quaternion, LocalRotationAccess>;
    using LocalRotateAngle = PropertyTweenCase<Transform, Vector3, LocalEulerAccess>;

    // x and z of the world position from their values at creation; y from the current position.
    class PositionXZ final : public TweenCase {
    public:
        PositionXZ(Transform* tweenObject, float resultValueX, float resultValueZ);
        // Asks the Ref anew on each call instead of remembering an answer, so a transform that
        // goes away during the tween is noticed. The other cases that hold a transform follow the
        // same pattern.
        bool Validate() override { return tweenObject.Get() != nullptr; }
        void Invoke(float) override;
        void DefaultComplete() override;

    private:
        engine::Ref<Transform> tweenObject;
        // The start pair stays fixed for the whole run while y has no field at all, which is what
        // leaves height free for other code to change.
        float startValueX = 0.0f;
        float startValueZ = 0.0f;
        // The result pair has no default value, unlike the start pair, so the constructor has to
        // set it; an unset float would be indeterminate.
        float resultValueX;
        float resultValueZ;
        float intepolatedState = 0.0f;
    };

    // Two stages: start -> first scale in firstTime, then -> second scale in secondTime, each with
    // its own easing (the case's own easing is not used).
    class PushScale final : public TweenCaseFunction<Transform, Vector3> {
    public:
        // The two times split the run in proportion. With firstTime 0.2 and secondTime 0.3 the
        // duration is 0.5, so the first stage ends at overall progress 0.4, and progress 0.7 is
        // halfway through the second stage. The case's duration must therefore equal the sum of
        // the two times, or the stages no longer fit it.
        PushScale(Transform* tweenObject, Vector3 firstScaleValue, Vector3 secondScaleValue, float firstTime,
                  float secondTime, Ease::Type firstScaleEasing, Ease::Type secondScaleEasing);
        bool Validate() override { return tweenObject.Get() != nullptr; }
        void Invoke(float) override;
        void DefaultComplete() override;

    private:
        Vector3 firstScaleValue;
        Vector3 secondScaleValue;
        float firstTime;
        float secondTime;
        // Kept as enum values, one for each stage, whereas PingPongScale holds an easing object.
        Ease::Type firstScaleEasing;
        Ease::Type secondScaleEasing;
        float relativeState = 0.0f;
    };

    // Uniform scale min -> max in the first half, max -> min in the second, by elapsed time.
    class PingPongScale final : public TweenCase {
    public:
        // For example, with min 1, max 3, linear easings and a duration of 2 seconds, the scale is
        // 2 after half a second, 3 after one second and 1 again at the end.
        PingPongScale(Transform* tweenObject, float minValue, float maxValue, float time,
                      Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing);
        bool Validate() override { return tweenObject.Get() != nullptr; }
        // The step length is named here because the case goes by elapsed time and not by overall
        // progress. Its state builds up from call to call, so a given moment can't be reached by a
        // single call with a progress value.
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        engine::Ref<Transform> tweenObject;
        float minValue;
        float maxValue;
        // Together with direction this is the running state. A second run of the same object would
        // need both back at their initial values.
        float totalTime = 0.0f;
        float halfTime;
        float tempScaleValue = 0.0f;
        // True stands for the first half, from min to max, which is why it is the initial value.
        bool direction = true;
        // The second half needs an easing of its own. There is no matching field here for the
        // positive one.
        std::shared_ptr<Ease::IEasingFunction> negativeEaseFunction;
    };

    // Turns the transform about its own axes by rotationVector x the frame's scaled step.
    class RotateConstant final : public TweenCase {
    public:
        // There is no target, just a rate. With (0, 90, 0), steps that sum to 0.5 add up to a turn
        // of 45 about y.
        RotateConstant(Transform* objectTransform, Vector3 rotationVector);
        bool Validate() override { return objectTransform.Get() != nullptr; }
        void Invoke(float) override;
        // Empty because a constant turn has no final value to snap to: completing early leaves the
        // transform at the rotation it has reached.
        void DefaultComplete() override {}

    private:
        engine::Ref<Transform> objectTransform;
        Vector3 rotationVector;
    };

    // Turns towards a point; the start value is the position at creation.
    class LookAt final : public TweenCaseFunction<Transform, Vector3> {
    public:
        LookAt(Transform* tweenObject, Vector3 point);
        bool Validate() override { return tweenObject.Get() != nullptr; }
        void Invoke(float) override;
        void DefaultComplete() override;

    private:
        // Needs its own field because the base case's value type is Vector3 and its start value
        // already holds the position.
        Quaternion startRotation;
    };

    // Turns about z towards a point; x and y angles become 0. The start value is the Euler angles.
    class LookAt2D final : public TweenCaseFunction<Transform, Vector3> {
    public:
        // The values are written out, so a number stored or cast elsewhere keeps its meaning if
        // the entries are reordered.
        enum class LookAtType { Up = 0, Right = 1, Forward = 2 };
        LookAt2D(Transform* tweenObject, Vector3 point, LookAtType type);
        bool Validate() override { return tweenObject.Get() != nullptr; }
        void Invoke(float) override;
        void DefaultComplete() override;
        // One angle describes the whole result, since x and y end up at 0. It reads 0 until the
        // case has set it.
        [[nodiscard]] float RotationZ() const { return rotationZ; }

    private:
        LookAtType type;
        float rotationZ = 0.0f;
    };

    // Start position + a fresh random unit vector x magnitude x eased progress; back at the end.
    class Shake final : public TweenCaseFunction<Transform, Vector3> {
    public:
        // The distance from the start is magnitude times eased progress: with magnitude 2 and
        // eased progress 0.5 the object sits 1 unit away in a random direction. The shaking so
        // grows towards the end. Each step is measured from the start position and not from the
        // last one, so the offsets don't add up to a drift, but other movement of the object is
        // overwritten.
        Shake(Transform* tweenObject, float magnitude);
        bool Validate() override { return tweenObject.Get() != nullptr; }
        void Invoke(float) override;
        // Has to put the start position back, since the last step can leave the object up to the
        // full magnitude away from it.
        void DefaultComplete() override;

    private:
        float magnitude;
    };

    // A cubic curve from the position to the result through two key points lifted by the offsets
    // and pushed a random distance along the way.
    class BezierPosition final : public TweenCaseFunction<Transform, Vector3> {
    public:
        // A cubic curve touches its first and last points but just bends towards the key points.
        // At progress 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8, so with both ends at height
        // 0 and both key points at height 4 the curve passes at height 3. Choose upOffset larger
        // than the height the object should reach.
        BezierPosition(Transform* tweenObject, Vector3 resultValue, float upOffset, float rightOffset);
        bool Validate() override { return tweenObject.Get() != nullptr; }
        void Invoke(float) override;
        void DefaultComplete() override;
        // Returns a reference into the case, valid as long as the case lives; copy the point if it
        // must outlast it.
        [[nodiscard]] const Vector3& KeyPoint1() const { return keyPoint1; }
        [[nodiscard]] const Vector3& KeyPoint2() const { return keyPoint2; }

    private:
        // The key points are stored because they contain a random part: drawing them again on each
        // step would make the curve jump. Two cases with equal arguments can still take different
        // paths.
        Vector3 keyPoint1;
        Vector3 keyPoint2;
    };

    // The same curve, ending at a transform that may move meanwhile.
    class BezierFollow final : public TweenCase {
    public:
        BezierFollow(Transform* fromTransform, Transform* toTransform, float upOffset, float rightOffset);
        // Both ends are required: losing the target makes the case invalid just as losing the
        // moving object does.
        bool Validate() override { return fromTransform.Get() != nullptr && toTransform.Get() != nullptr; }
        void Invoke(float) override;
        void DefaultComplete() override;

    private:
        // Must be remembered, because the case itself moves fromTransform. Taking its current
        // position as the start of the curve would feed each step's result into the next.
        Vector3 startPosition;
        engine::Ref<Transform> fromTransform;
        engine::Ref<Transform> toTransform;
        Vector3 keyPoint1;
        Vector3 keyPoint2;
        // BezierPosition uses its offsets without storing them. Keeping them here allows the key
        // points to be worked out against an end that has moved.
        float upOffset;
        float rightOffset;
    };

    // Along points, progress spread over the path by distance; the easing shapes each segment.
    // An empty or zero-length path completes at once.
    class Path final : public TweenCaseFunction<Transform, Vector3> {
    public:
        // Longer segments get a larger share of progress. With segment lengths 1 and 3 the first
        // takes progress 0 to 0.25 and the second 0.25 to 1, so 0.625 is halfway through the
        // second. As the easing applies to each segment, an easing that slows at its ends slows
        // the object at every point of the path.
        Path(Transform* tweenObject, std::vector<Vector3> path);
        bool Validate() override { return tweenObject.Get() != nullptr; }
        void Invoke(float) override;
        void DefaultComplete() override;
        [[nodiscard]] int Index() const { return index; }

    private:
        // The case owns its list of points, so the caller may change or free its own list after
        // creation.
        std::vector<Vector3> path;
        std::vector<float> maxStateValues;
        int index = 0;
        // False by default, which suits a path without length: there is no distance to share
        // progress by, and 0 divided by 0 would give NaN positions.
        bool travels = false;
    };

    // Chases a transform at a speed (never negative) until within the minimum distance.
    class Follow final : public TweenCase {
    public:
        Follow(Transform* tweenObject, Transform* target, float speed, float minimumDistance);
        bool Validate() override { return tweenObject.Get() != nullptr && target.Get() != nullptr; }
        // Works from the frame's time step because the distance covered depends on speed: at speed
        // 4 a step of 0.5 seconds allows 2 units.
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        engine::Ref<Transform> tweenObject;
        engine::Ref<Transform> target;
        // Stored squared so that it can be compared with a squared distance without a square root.
        // A minimum of 3 is kept as 9, and an offset of (2, 2, 1), whose squared length is 9, lies
        // exactly on the limit. Never compare it with a plain distance.
        float minimumDistanceSqr;
        // A negative speed would drive the object away from the target, and the distance that ends
        // the case would never be reached.
        float speed;
    };

    using Method = UpdateMethod;

    // The start is captured at the call, before the delay runs. An object moved by something else
    // during the delay therefore starts from its old position.
    static std::shared_ptr<Position> DOMove(engine::Component* tweenObject, Vector3 resultValue, float time,
                                            float delay = 0.0f, bool unscaledTime = false,
                                            Method tweenType = Method::PerFrame);
    // Towards the other transform's position at creation; later movement of it is not followed.
    static std::shared_ptr<Position> DOMove(engine::Component* tweenObject, Transform* resultValue, float time,
                                            float delay = 0.0f, bool unscaledTime = false,
                                            Method tweenType = Method::PerFrame);
    // Can be combined with DOMoveY and DOMoveZ on one object, each with its own time and easing.
    // Combined with DOMove, which writes all three coordinates, the later write of a frame wins.
    static std::shared_ptr<PositionX> DOMoveX(engine::Component* tweenObject, float resultValue, float time,
                                              float delay = 0.0f, bool unscaledTime = false,
                                              Method tweenType = Method::PerFrame);
    static std::shared_ptr<PositionY> DOMoveY(engine::Component* tweenObject, float resultValue, float time,
                                              float delay = 0.0f, bool unscaledTime = false,
                                              Method tweenType = Method::PerFrame);
    static std::shared_ptr<PositionZ> DOMoveZ(engine::Component* tweenObject, float resultValue, float time,
                                              float delay = 0.0f, bool unscaledTime = false,
                                              Method tweenType = Method::PerFrame);
    // One case for both coordinates, so they share time, delay and easing and finish together.
    static std::shared_ptr<PositionXZ> DOMoveXZ(engine::Component* tweenObject, float resultValueX, float resultValueZ,
                                                float time, float delay = 0.0f, bool unscaledTime = false,
                                                Method tweenType = Method::PerFrame);
    // The result is relative to the parent: under an unrotated, unscaled parent at (10, 0, 0), a
    // result of (1, 0, 0) ends at world x 11.
    static std::shared_ptr<LocalMove> DOLocalMove(engine::Component* tweenObject, Vector3 resultValue, float time,
                                                  float delay = 0.0f, bool unscaledTime = false,
                                                  Method tweenType = Method::PerFrame);
    // Follows the parent's x axis, which differs from the world's x axis as soon as the parent is
    // rotated.
    static std::shared_ptr<LocalPositionX> DOLocalMoveX(engine::Component* tweenObject, float resultValue, float time,
                                                        float delay = 0.0f, bool unscaledTime = false,
                                                        Method tweenType = Method::PerFrame);
    static std::shared_ptr<LocalPositionY> DOLocalMoveY(engine::Component* tweenObject, float resultValue, float time,
                                                        float delay = 0.0f, bool unscaledTime = false,
                                                        Method tweenType = Method::PerFrame);
    static std::shared_ptr<LocalPositionZ> DOLocalMoveZ(engine::Component* tweenObject, float resultValue, float time,
                                                        float delay = 0.0f, bool unscaledTime = false,
                                                        Method tweenType = Method::PerFrame);
    // The result is the final scale and not a factor: from 2 with a result of 3 the object ends at
    // 3, not 6.
    static std::shared_ptr<Scale> DOScale(engine::Component* tweenObject, Vector3 resultValue, float time,
                                          float delay = 0.0f, bool unscaledTime = false,
                                          Method tweenType = Method::PerFrame);
    // Uniformly to (v, v, v).
    static std::shared_ptr<Scale> DOScale(engine::Component* tweenObject, float resultValue, float time,
                                          float delay = 0.0f, bool unscaledTime = false,
                                          Method tweenType = Method::PerFrame);
    // Stretches one axis and leaves the other two as they are, so an object of uniform scale does
    // not stay uniform.
    static std::shared_ptr<ScaleX> DOScaleX(engine::Component* tweenObject, float resultValue, float time,
                                            float delay = 0.0f, bool unscaledTime = false,
                                            Method tweenType = Method::PerFrame);
    static std::shared_ptr<ScaleY> DOScaleY(engine::Component* tweenObject, float resultValue, float time,
                                            float delay = 0.0f, bool unscaledTime = false,
                                            Method tweenType = Method::PerFrame);
    static std::shared_ptr<ScaleZ> DOScaleZ(engine::Component* tweenObject, float resultValue, float time,
                                            float delay = 0.0f, bool unscaledTime = false,
                                            Method tweenType = Method::PerFrame);
    // Duration = firstScaleTime + secondScaleTime.
    static std::shared_ptr<PushScale> DOPushScale(engine::Component* tweenObject, Vector3 firstScale,
                                                  Vector3 secondScale, float firstScaleTime, float secondScaleTime,
                                                  Ease::Type firstScaleEasing = Ease::Type::Linear,
                                                  Ease::Type secondScaleEasing = Ease::Type::Linear, float delay = 0.0f,
                                                  bool unscaledTime = false, Method tweenType = Method::PerFrame);
    // The easings come before delay in the argument order, so a caller who wants a delay has to
    // spell out both easings.
    static std::shared_ptr<PushScale> DOPushScale(engine::Component* tweenObject, float firstScale, float secondScale,
                                                  float firstScaleTime, float secondScaleTime,
                                                  Ease::Type firstScaleEasing = Ease::Type::Linear,
                                                  Ease::Type secondScaleEasing = Ease::Type::Linear, float delay = 0.0f,
                                                  bool unscaledTime = false, Method tweenType = Method::PerFrame);
    // Always in the per-frame phase.
    static std::shared_ptr<PingPongScale> DOPingPongScale(engine::Component* tweenObject, float minValue,
                                                          float maxValue, float time, Ease::Type positiveScaleEasing,
                                                          Ease::Type negativeScaleEasing, float delay = 0.0f,
                                                          bool unscaledTime = false);
    // The argument type picks the path. With Euler angles a turn from 350 to 10 can be made to go
    // forwards by passing 370, which is 20 further on.
    static std::shared_ptr<RotateAngle> DORotate(engine::Component* tweenObject, Vector3 resultValue, float time,
                                                 float delay = 0.0f, bool unscaledTime = false,
                                                 Method tweenType = Method::PerFrame);
    // Takes the target as an orientation, so the numeric detour of the Euler overload does not
    // arise.
    static std::shared_ptr<RotateQuaternion> DORotate(engine::Component* tweenObject, Quaternion resultValue,
                                                      float time, float delay = 0.0f, bool unscaledTime = false,
                                                      Method tweenType = Method::PerFrame);
    static std::shared_ptr<LocalRotate> DOLocalRotate(engine::Component* tweenObject, Quaternion resultValue,
                                                      float time, float delay = 0.0f, bool unscaledTime = false,
                                                      Method tweenType = Method::PerFrame);
    // Uses the accessor with the extra active check, so switching the object off ends this tween;
    // the quaternion overload has no such check in its accessor.
    static std::shared_ptr<LocalRotateAngle> DOLocalRotate(engine::Component* tweenObject, Vector3 resultValue,
                                                           float time, float delay = 0.0f, bool unscaledTime = false,
                                                           Method tweenType = Method::PerFrame);
    // Time sets how long the turning lasts and so its total: (0, 90, 0) for 2 seconds at normal
    // time scale turns by 180 about y.
    static std::shared_ptr<RotateConstant> DORotateConstant(engine::Component* tweenObject, Vector3 rotationVector,
                                                            float time, float delay = 0.0f, bool unscaledTime = false,
                                                            Method tweenType = Method::PerFrame);
    // The result is a point to face, not a direction or a set of angles.
    static std::shared_ptr<LookAt> DOLookAt(engine::Component* tweenObject, Vector3 resultValue, float time,
                                            float delay = 0.0f, bool unscaledTime = false,
                                            Method tweenType = Method::PerFrame);
    // The type has no default and stands before time, so each caller has to choose it.
    static std::shared_ptr<LookAt2D> DOLookAt2D(engine::Component* tweenObject, Vector3 resultValue,
                                                LookAt2D::LookAtType type, float time, float delay = 0.0f,
                                                bool unscaledTime = false, Method tweenType = Method::PerFrame);
    static std::shared_ptr<Shake> DOShake(engine::Component* tweenObject, float magnitude, float time,
                                          float delay = 0.0f, bool unscaledTime = false,
                                          Method tweenType = Method::PerFrame);
    static std::shared_ptr<BezierPosition> DOBezierMove(engine::Component* tweenObject, Vector3 resultValue,
                                                        float upOffset, float rightOffset, float time,
                                                        float delay = 0.0f, bool unscaledTime = false,
                                                        Method tweenType = Method::PerFrame);
    // The end is given as a transform and must outlast the tween for the curve to be finished.
    static std::shared_ptr<BezierFollow> DOBezierFollow(engine::Component* tweenObject, Transform* resultValue,
                                                        float upOffset, float rightOffset, float time,
                                                        float delay = 0.0f, bool unscaledTime = false,
                                                        Method tweenType = Method::PerFrame);
    // The path is taken by value: pass it with std::move to avoid copying a long list.
    static std::shared_ptr<Path> DoPath(engine::Component* tweenObject, std::vector<Vector3> path, float time,
                                        float delay = 0.0f, bool unscaledTime = false,
                                        Method tweenType = Method::PerFrame);
    // There is no time parameter because distance ends the chase, and delay has no default here. A
    // target that keeps moving away faster than speed is never reached, so the case then runs
    // until it is stopped or one of the transforms is gone.
    static std::shared_ptr<Follow> DoFollow(engine::Component* tweenObject, Transform* target, float speed,
                                            float minimumDistance, float delay, bool unscaledTime = false,
                                            Method tweenType = Method::PerFrame);
};

}  // namespace Vornay
