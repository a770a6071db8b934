#pragma once
// The easing table: one shared function per built-in kind, selected by Ease::Type, and the named
// custom curves authored in the easing settings.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Enum.h"

namespace Vornay {

class CustomEasingFunction;
class EasingSettings;

class Ease {
public:
    // Maps a case's linear progress (0 to 1, a little above 1 in its last step) to the applied one.
    class IEasingFunction {
    public:
        virtual ~IEasingFunction() = default;
        [[nodiscard]] virtual float Interpolate(float p) const = 0;
        // Maps p to itself (the linear kind): the pass uses p without a call.
        [[nodiscard]] bool IsIdentity() const { return identity; }

    protected:
        bool identity = false;
    };

    // Authored data uses these spellings, QuadOutIn (the quadratic in-out curve) and ElastinInOut
    // included.
    ENGINE_NESTED_ENUM(Type, Linear = 0, QuadIn = 1, QuadOut = 2, QuadOutIn = 3, CubicIn = 4, CubicOut = 5,
                       CubicInOut = 6, QuartIn = 7, QuartOut = 8, QuartInOut = 9, QuintIn = 10, QuintOut = 11,
                       QuintInOut = 12, SineIn = 13, SineOut = 14, SineInOut = 15, CircIn = 16, CircOut = 17,
                       CircInOut = 18, ExpoIn = 19, ExpoOut = 20, ExpoInOut = 21, ElasticIn = 22, ElasticOut = 23,
                       ElastinInOut = 24, BackIn = 25, BackOut = 26, BackInOut = 27, BounceIn = 28, BounceOut = 29,
                       BounceInOut = 30)

    static constexpr int kTypeCount = 31;
    static constexpr float PI = 3.1415927f;
    static constexpr float HALF_PI = 1.5707964f;

#define VORNAY_EASING_FUNCTION(Name)                             \
    class Name##EasingFunction final : public IEasingFunction {  \
    public:                                                      \
        [[nodiscard]] float Interpolate(float p) const override; \
    };
    class LinearEasingFunction final : public IEasingFunction {
    public:
        LinearEasingFunction() { identity = true; }
        [[nodiscard]] float Interpolate(float p) const override;
    };
    VORNAY_EASING_FUNCTION(QuadIn)
    VORNAY_EASING_FUNCTION(QuadOut)
    VORNAY_EASING_FUNCTION(QuadOutIn)
    VORNAY_EASING_FUNCTION(CubicIn)
    VORNAY_EASING_FUNCTION(CubicOut)
    VORNAY_EASING_FUNCTION(CubicInOut)
    VORNAY_EASING_FUNCTION(QuartIn)
    VORNAY_EASING_FUNCTION(QuartOut)
    VORNAY_EASING_FUNCTION(QuartInOut)
    VORNAY_EASING_FUNCTION(QuintIn)
    VORNAY_EASING_FUNCTION(QuintOut)
    VORNAY_EASING_FUNCTION(QuintInOut)
    VORNAY_EASING_FUNCTION(SineIn)
    VORNAY_EASING_FUNCTION(SineOut)
    VORNAY_EASING_FUNCTION(SineInOut)
    VORNAY_EASING_FUNCTION(CircIn)
    VORNAY_EASING_FUNCTION(CircOut)
    VORNAY_EASING_FUNCTION(CircInOut)
    VORNAY_EASING_FUNCTION(ExpoIn)
    VORNAY_EASING_FUNCTION(ExpoOut)
    VORNAY_EASING_FUNCTION(ExpoInOut)
    VORNAY_EASING_FUNCTION(ElasticIn)
    VORNAY_EASING_FUNCTION(ElasticOut)
    VORNAY_EASING_FUNCTION(ElastinInOut)
    VORNAY_EASING_FUNCTION(BackIn)
    VORNAY_EASING_FUNCTION(BackOut)
    VORNAY_EASING_FUNCTION(BackInOut)
    VORNAY_EASING_FUNCTION(BounceIn)
    VORNAY_EASING_FUNCTION(BounceOut)
    VORNAY_EASING_FUNCTION(BounceInOut)
#undef VORNAY_EASING_FUNCTION

    // The shared function of that kind; a value outside the enumeration gets Linear.
    [[nodiscard]] static const std::shared_ptr<IEasingFunction>& GetFunction(Type type);
    [[nodiscard]] static float Interpolate(float p, Type type) { return GetFunction(type)->Interpolate(p); }

    static float BounceEaseIn(float p);
    static float BounceEaseOut(float p);
    static float BounceEaseInOut(float p);

    // Builds the custom-curve lookup (first entry of a name wins) and the default easing. Copies
    // the curves, so the settings asset may be unloaded afterwards. Null leaves no custom curves.
    static void Initialise(const EasingSettings* settings);

    // The custom curve of that exact name; otherwise logs and returns the "default" curve.
    [[nodiscard]] static std::shared_ptr<CustomEasingFunction> GetCustomEasingFunction(std::string_view name);
    // The same by the name's string hash.
    [[nodiscard]] static std::shared_ptr<CustomEasingFunction> GetCustomEasingFunction(std::int32_t hash);

    // Forgets the custom curves (world reset in tests).
    static void ResetCustomEasings();
};

}  // namespace Vornay
