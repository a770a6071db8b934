/*
 * Offers tweens for the anchored position, in two or three dimensions, and the size delta of a UI
 * rectangle, plus a move with a curved height and a shake. Three accessors feed PropertyTweenCase
 * for the plain properties, while two nested classes carry the extra data that the other tweens
 * need. The cases read their starting values when they are made, so a delay does not postpone that
 * reading. Several of them write the same anchored position, so running two at once on one
 * rectangle lets the later write win.
 */
#pragma once
// Factories that animate a UI rectangle: anchored position, size, shakes. Each accepts the
// rectangle itself or a UI graphic, whose rectangle is used.

#include <memory>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/Modules/Tween/Cases/PropertyTweenCase.h"
#include "game/Modules/Tween/TweenCaseFunction.h"
#include "game/Modules/Tween/UpdateMethod.h"

namespace Vornay {

class RectTransformTweenCases {
    using RectTransform = engine::RectTransform;
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    // Leaves depth out; a tween that must also move z needs the Vector3 overload, which uses the
    // accessor below.
    struct AnchoredAccess {
        static Vector2 Get(const RectTransform& r) { return r.anchoredPosition(); }
        static void Set(RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(v); }
    };
    struct Anchored3DAccess {
        static Vector3 Get(const RectTransform& r) { return r.anchoredPosition3D(); }
        static void Set(RectTransform& r, const Vector3& v) { r.SetAnchoredPosition3D(v); }
    };
    // Works on the size delta, which is the size relative to the anchors. It equals the
    // rectangle's real size only on an axis where the anchors meet.
    struct SizeDeltaAccess {
        static Vector2 Get(const RectTransform& r) { return r.sizeDelta(); }
        static void Set(RectTransform& r, const Vector2& v) { r.SetSizeDelta(v); }
    };

public:
    using AnchoredPosition = PropertyTweenCase<RectTransform, Vector2, AnchoredAccess>;
    using AnchoredPosition3D = PropertyTweenCase<RectTransform, Vector3, Anchored3DAccess>;
    using SizeScale = PropertyTweenCase<RectTransform, Vector2, SizeDeltaAccess>;

    // x as usual; y is pulled through the curve, read at the linear progress.
    class AnchoredPositionWithVerticalOffset final : public TweenCaseFunction<RectTransform, Vector2> {
    public:
        // Takes the curve by value and moves it into the member, so the case does not depend on
        // the lifetime of the caller's curve.
        AnchoredPositionWithVerticalOffset(RectTransform* tweenObject, Vector2 resultValue,
                                           engine::AnimationCurve verticalOffset);
        // Checked through the reference, because the rectangle may be gone before the tween ends;
        // Invoke and DefaultComplete do not check again.
        bool Validate() override { return tweenObject.Get() != nullptr; }
        void Invoke(float) override;
        void DefaultComplete() override;

    private:
        // Multiplies the result's y on each step. A constant 1 gives an ordinary straight move,
        // and a result y of 0 leaves the curve without effect.
        engine::AnimationCurve verticalOffset;
    };

    // Start + a fresh random point in the unit circle x magnitude x eased progress; back at the end.
    class Shake final : public TweenCase {
    public:
        // Derives from TweenCase directly, as there is no result value to interpolate towards, and
        // so keeps its own reference and start.
        Shake(RectTransform* tweenObject, float magnitude);
        bool Validate() override { return tweenObject.Get() != nullptr; }
        void Invoke(float) override;
        // Puts the rectangle back at the stored start, which removes the last random offset.
        void DefaultComplete() override;

    private:
        engine::Ref<RectTransform> tweenObject;
        // Read once in the constructor. If two shakes overlap, the second takes the already
        // displaced position as its start and restores that one.
        Vector2 startPosition;
        // Largest distance from the start, in anchored position units, when the eased progress is
        // 1.
        float magnitude;
    };

    // The rectangle of a graphic; null when its object has none.
    static RectTransform* RectOf(engine::Graphic* graphic);

    // The first argument and the result type together pick among the four overloads. A bare
    // nullptr as target fits both pointer types and does not compile, so a null needs a typed
    // pointer.
    static std::shared_ptr<AnchoredPosition> DOAnchoredPosition(RectTransform* tweenObject, Vector2 resultValue,
                                                                float time, float delay = 0.0f,
                                                                bool unscaledTime = false,
                                                                UpdateMethod tweenType = UpdateMethod::PerFrame);
    static std::shared_ptr<AnchoredPosition> DOAnchoredPosition(engine::Graphic* tweenObject, Vector2 resultValue,
                                                                float time, float delay = 0.0f,
                                                                bool unscaledTime = false,
                                                                UpdateMethod tweenType = UpdateMethod::PerFrame);
    // Use this one when z matters as well; the Vector2 overload neither reads nor writes it.
    static std::shared_ptr<AnchoredPosition3D> DOAnchoredPosition(RectTransform* tweenObject, Vector3 resultValue,
                                                                  float time, float delay = 0.0f,
                                                                  bool unscaledTime = false,
                                                                  UpdateMethod tweenType = UpdateMethod::PerFrame);
    static std::shared_ptr<AnchoredPosition3D> DOAnchoredPosition(engine::Graphic* tweenObject, Vector3 resultValue,
                                                                  float time, float delay = 0.0f,
                                                                  bool unscaledTime = false,
                                                                  UpdateMethod tweenType = UpdateMethod::PerFrame);
    // Has a version for the rectangle only; a caller with a graphic can pass it through RectOf
    // first.
    static std::shared_ptr<AnchoredPositionWithVerticalOffset> DOAnchoredPositionWithVerticalOffset(
        RectTransform* tweenObject, Vector2 resultValue, const engine::AnimationCurve& verticalOffset, float time,
        float delay = 0.0f, bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::PerFrame);
    // Both components are animated together under one easing, from the current size delta to
    // resultValue.
    static std::shared_ptr<SizeScale> DOSize(RectTransform* tweenObject, Vector2 resultValue, float time,
                                             float delay = 0.0f, bool unscaledTime = false,
                                             UpdateMethod tweenType = UpdateMethod::PerFrame);
    static std::shared_ptr<SizeScale> DOSize(engine::Graphic* tweenObject, Vector2 resultValue, float time,
                                             float delay = 0.0f, bool unscaledTime = false,
                                             UpdateMethod tweenType = UpdateMethod::PerFrame);
    // To the size delta at creation x resultValue.
    static std::shared_ptr<SizeScale> DOSizeScale(RectTransform* tweenObject, float resultValue, float time,
                                                  float delay = 0.0f, bool unscaledTime = false,
                                                  UpdateMethod tweenType = UpdateMethod::PerFrame);
    // The factor applies to the size at the call, so calling it again with 2 after the first tween
    // has ended gives four times the original size.
    static std::shared_ptr<SizeScale> DOSizeScale(engine::Graphic* tweenObject, float resultValue, float time,
                                                  float delay = 0.0f, bool unscaledTime = false,
                                                  UpdateMethod tweenType = UpdateMethod::PerFrame);
    // The offset grows with the eased progress: close to none at first and strongest near the end,
    // before the return to the start.
    static std::shared_ptr<Shake> DOAnchoredPositionShake(RectTransform* tweenObject, float magnitude, float time,
                                                          float delay = 0.0f, bool unscaledTime = false,
                                                          UpdateMethod tweenType = UpdateMethod::PerFrame);
    static std::shared_ptr<Shake> DOAnchoredPositionShake(engine::Graphic* tweenObject, float magnitude, float time,
                                                          float delay = 0.0f, bool unscaledTime = false,
                                                          UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Vornay
