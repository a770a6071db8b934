/*
 * Turns a tween's linear progress into eased progress, using two stores created on first use: a
 * fixed table of built-in functions indexed by Ease::Type, and a table of custom curves found by
 * name or string hash. GetFunction reads the first. Initialise fills the second from the settings,
 * and GetCustomEasingFunction reads it, falling back to a default curve when the lookup fails. An
 * engine reset empties the custom table and leaves the built-in one as it is.
 */
#include "game/Modules/Tween/Easing/Ease.h"

#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "game/Modules/Tween/Easing/CustomEasingFunction.h"
#include "game/Modules/Tween/Easing/EasingSettings.h"
#include "game/Scripts/Utils/StringHash.h"

namespace Vornay {

namespace {

// 13 x HALF_PI in single precision.
constexpr float kElasticFrequency = 20.420353f;

float Pow2(float e) { return std::pow(2.0f, e); }
// The circular curves read a square root; the last step of a case passes progress above 1, so
// the argument is kept at 0 or above instead of yielding NaN.
float SafeSqrt(float v) { return std::sqrt(v > 0.0f ? v : 0.0f); }

using Table = std::array<std::shared_ptr<Ease::IEasingFunction>, Ease::kTypeCount>;

// The entries must follow the numbers of Ease::Type, since GetFunction uses the enum value as the
// index: SineIn is 13, so it stands fourteenth. A new kind needs an entry here, an enum value and
// a larger kTypeCount; with too few entries the end of the array would hold null pointers.
const Table& Functions() {
    static const Table table = {
        std::make_shared<Ease::LinearEasingFunction>(),       std::make_shared<Ease::QuadInEasingFunction>(),
        std::make_shared<Ease::QuadOutEasingFunction>(),      std::make_shared<Ease::QuadOutInEasingFunction>(),
        std::make_shared<Ease::CubicInEasingFunction>(),      std::make_shared<Ease::CubicOutEasingFunction>(),
        std::make_shared<Ease::CubicInOutEasingFunction>(),   std::make_shared<Ease::QuartInEasingFunction>(),
        std::make_shared<Ease::QuartOutEasingFunction>(),     std::make_shared<Ease::QuartInOutEasingFunction>(),
        std::make_shared<Ease::QuintInEasingFunction>(),      std::make_shared<Ease::QuintOutEasingFunction>(),
        std::make_shared<Ease::QuintInOutEasingFunction>(),   std::make_shared<Ease::SineInEasingFunction>(),
        std::make_shared<Ease::SineOutEasingFunction>(),      std::make_shared<Ease::SineInOutEasingFunction>(),
        std::make_shared<Ease::CircInEasingFunction>(),       std::make_shared<Ease::CircOutEasingFunction>(),
        std::make_shared<Ease::CircInOutEasingFunction>(),    std::make_shared<Ease::ExpoInEasingFunction>(),
        std::make_shared<Ease::ExpoOutEasingFunction>(),      std::make_shared<Ease::ExpoInOutEasingFunction>(),
        std::make_shared<Ease::ElasticInEasingFunction>(),    std::make_shared<Ease::ElasticOutEasingFunction>(),
        std::make_shared<Ease::ElastinInOutEasingFunction>(), std::make_shared<Ease::BackInEasingFunction>(),
        std::make_shared<Ease::BackOutEasingFunction>(),      std::make_shared<Ease::BackInOutEasingFunction>(),
        std::make_shared<Ease::BounceInEasingFunction>(),     std::make_shared<Ease::BounceOutEasingFunction>(),
        std::make_shared<Ease::BounceInOutEasingFunction>(),
    };
    return table;
}

struct CustomTable {
    std::vector<std::shared_ptr<CustomEasingFunction>> customEasingFunctions;
    std::unordered_map<std::string, int> byName;
    std::unordered_map<std::int32_t, int> customEasingFunctionsLink;
    std::shared_ptr<CustomEasingFunction> defaultEasingFunction;
};

CustomTable& Custom() {
    static CustomTable table;
    return table;
}

// A smooth ease-in-out (3p^2 - 2p^3): two keys with flat tangents.
std::shared_ptr<CustomEasingFunction> MakeDefault() {
    return std::make_shared<CustomEasingFunction>(
        "default",
        engine::AnimationCurve{engine::Keyframe(0.0f, 0.0f, 0.0f, 0.0f), engine::Keyframe(1.0f, 1.0f, 0.0f, 0.0f)});
}

// Builds the default on demand, so a failed lookup before Initialise or after a reset still gets a
// curve.
const std::shared_ptr<CustomEasingFunction>& DefaultEasing() {
    auto& t = Custom();
    if (!t.defaultEasingFunction) t.defaultEasingFunction = MakeDefault();
    return t.defaultEasingFunction;
}

// Exists for its initialiser, which registers the reset handler during static initialisation; the
// value itself is not read.
[[maybe_unused]] const bool resetHook = [] {
    engine::Engine::onReset().Add([] { Ease::ResetCustomEasings(); });
    return true;
}();

}  // namespace

const std::shared_ptr<Ease::IEasingFunction>& Ease::GetFunction(Type type) {
    const int index = static_cast<int>(type);
    const Table& table = Functions();
    if (index < 0 || index >= kTypeCount) return table[0];
    return table[static_cast<std::size_t>(index)];
}

// Bounce-out turned half a turn about (0.5, 0.5), so the small bounces come first:
// BounceEaseOut(0.5) is 0.71875, which makes BounceEaseIn(0.5) 0.28125.
float Ease::BounceEaseIn(float p) { return 1.0f - BounceEaseOut(1.0f - p); }

// Four parabolas that meet at the value 1, at p = 4/11, 8/11 and 9/10. The coefficients belong to
// those limits, so changing one without the other breaks the joins. Between the first two limits
// the curve dips to 0.7 at p = 6/11.
float Ease::BounceEaseOut(float p) {
    if (p < 4.0f / 11.0f) return p * 121.0f * p * 0.0625f;
    if (p < 8.0f / 11.0f) return 363.0f / 40.0f * p * p - 99.0f / 10.0f * p + 17.0f / 5.0f;
    if (p < 9.0f / 10.0f) return 4356.0f / 361.0f * p * p - 35442.0f / 1805.0f * p + 16061.0f / 1805.0f;
    return 54.0f / 5.0f * p * p - 513.0f / 25.0f * p + 268.0f / 25.0f;
}

// Each half runs a whole curve at double speed and half height: p = 0.25 gives 0.5 * 0.28125 =
// 0.140625.
float Ease::BounceEaseInOut(float p) {
    if (p < 0.5f) return 0.5f * BounceEaseIn(p * 2.0f);
    return 0.5f * BounceEaseOut(p * 2.0f - 1.0f) + 0.5f;
}

float Ease::LinearEasingFunction::Interpolate(float p) const { return p; }
float Ease::QuadInEasingFunction::Interpolate(float p) const { return p * p; }
float Ease::QuadOutEasingFunction::Interpolate(float p) const { return -(p * (p - 2.0f)); }
float Ease::QuadOutInEasingFunction::Interpolate(float p) const {
    if (p < 0.5f) return 2.0f * p * p;
    return -2.0f * p * p + 4.0f * p - 1.0f;
}

float Ease::CubicInEasingFunction::Interpolate(float p) const { return p * p * p; }
float Ease::CubicOutEasingFunction::Interpolate(float p) const {
    const float f = p - 1.0f;
    return f * f * f + 1.0f;
}
float Ease::CubicInOutEasingFunction::Interpolate(float p) const {
    if (p < 0.5f) return 4.0f * p * p * p;
    const float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f + 1.0f;
}

float Ease::QuartInEasingFunction::Interpolate(float p) const { return p * p * p * p; }
float Ease::QuartOutEasingFunction::Interpolate(float p) const {
    const float f = p - 1.0f;
    // The last factor is -f, because an even power of f would lose the minus sign. At p = 0.5 the
    // result is 1 - 0.0625 = 0.9375.
    return f * f * f * (1.0f - p) + 1.0f;
}
float Ease::QuartInOutEasingFunction::Interpolate(float p) const {
    if (p < 0.5f) return 8.0f * p * p * p * p;
    const float f = p - 1.0f;
    return -8.0f * f * f * f * f + 1.0f;
}

float Ease::QuintInEasingFunction::Interpolate(float p) const { return p * p * p * p * p; }
float Ease::QuintOutEasingFunction::Interpolate(float p) const {
    const float f = p - 1.0f;
    return f * f * f * f * f + 1.0f;
}
float Ease::QuintInOutEasingFunction::Interpolate(float p) const {
    if (p < 0.5f) return 16.0f * p * p * p * p * p;
    const float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f * f * f + 1.0f;
}

float Ease::SineInEasingFunction::Interpolate(float p) const { return std::sin((p - 1.0f) * HALF_PI) + 1.0f; }
float Ease::SineOutEasingFunction::Interpolate(float p) const { return std::sin(p * HALF_PI); }
float Ease::SineInOutEasingFunction::Interpolate(float p) const { return 0.5f * (1.0f - std::cos(p * PI)); }

// Above p = 1 the argument is negative and SafeSqrt gives 0, which holds the result at 1.
float Ease::CircInEasingFunction::Interpolate(float p) const { return 1.0f - SafeSqrt(1.0f - p * p); }
float Ease::CircOutEasingFunction::Interpolate(float p) const { return SafeSqrt((2.0f - p) * p); }
float Ease::CircInOutEasingFunction::Interpolate(float p) const {
    if (p < 0.5f) return 0.5f * (1.0f - SafeSqrt(1.0f - 4.0f * (p * p)));
    return 0.5f * (SafeSqrt(-(2.0f * p - 3.0f) * (2.0f * p - 1.0f)) + 1.0f);
}

// The power alone would give 2^-10, about 0.001, at p = 0, so that point is returned exactly.
float Ease::ExpoInEasingFunction::Interpolate(float p) const { return p == 0.0f ? p : Pow2(10.0f * (p - 1.0f)); }
float Ease::ExpoOutEasingFunction::Interpolate(float p) const { return p == 1.0f ? p : 1.0f - Pow2(-10.0f * p); }
float Ease::ExpoInOutEasingFunction::Interpolate(float p) const {
    if (p == 0.0f || p == 1.0f) return p;
    if (p < 0.5f) return 0.5f * Pow2(20.0f * p - 10.0f);
    return -0.5f * Pow2(-20.0f * p + 10.0f) + 1.0f;
}

// The sine swings inside an envelope that grows from 2^-10 to 1. The frequency amounts to 13
// quarter turns, so the sine is 0 at p = 0 and 1 at p = 1, and the curve ends on its goal.
float Ease::ElasticInEasingFunction::Interpolate(float p) const {
    return std::sin(kElasticFrequency * p) * Pow2(10.0f * (p - 1.0f));
}
// Adding 1 to p shifts the sine to -1 at p = 0, which cancels the final + 1 and starts the curve
// at 0.
float Ease::ElasticOutEasingFunction::Interpolate(float p) const {
    return std::sin(-kElasticFrequency * (p + 1.0f)) * Pow2(-10.0f * p) + 1.0f;
}
float Ease::ElastinInOutEasingFunction::Interpolate(float p) const {
    if (p < 0.5f) return 0.5f * std::sin(kElasticFrequency * (2.0f * p)) * Pow2(10.0f * (2.0f * p - 1.0f));
    return 0.5f * (std::sin(-kElasticFrequency * (2.0f * p - 1.0f + 1.0f)) * Pow2(-10.0f * (2.0f * p - 1.0f)) + 2.0f);
}

// Leaves the range 0 to 1: p = 0.5 gives 0.125 - 0.5 = -0.375, a move away from the goal before
// approaching it.
float Ease::BackInEasingFunction::Interpolate(float p) const { return p * p * p - p * std::sin(p * PI); }
float Ease::BackOutEasingFunction::Interpolate(float p) const {
    const float f = 1.0f - p;
    return 1.0f - (f * f * f - f * std::sin(f * PI));
}
float Ease::BackInOutEasingFunction::Interpolate(float p) const {
    if (p < 0.5f) {
        const float f = 2.0f * p;
        return 0.5f * (f * f * f - f * std::sin(f * PI));
    }
    // f falls from 1 to 0 over the second half, mirroring the first: p = 0.75 gives f = 0.5 and
    // the result 0.5 * 1.375 + 0.5 = 1.1875.
    const float f = 1.0f - (2.0f * p - 1.0f);
    return 0.5f * (1.0f - (f * f * f - f * std::sin(f * PI))) + 0.5f;
}

float Ease::BounceInEasingFunction::Interpolate(float p) const { return BounceEaseIn(p); }
float Ease::BounceOutEasingFunction::Interpolate(float p) const { return BounceEaseOut(p); }
float Ease::BounceInOutEasingFunction::Interpolate(float p) const { return BounceEaseInOut(p); }

void Ease::Initialise(const EasingSettings* settings) {
    CustomTable& t = Custom();
    // Clearing first lets a repeated call replace the earlier curves; one already handed out lives
    // on through its shared pointer.
    t.customEasingFunctions.clear();
    t.byName.clear();
    t.customEasingFunctionsLink.clear();
    if (settings) {
        const auto& authored = settings->CustomEasingFunctions();
        t.customEasingFunctions.reserve(authored.size());
        for (std::size_t i = 0; i < authored.size(); ++i) {
            auto entry = std::make_shared<CustomEasingFunction>(authored[i]);
            // The cached time is not among the visited fields, so it is worked out for the copy;
            // left at 0, every p would sample the curve at time 0.
            entry->Initialise();
            t.customEasingFunctions.push_back(entry);
            // A curve without keys keeps its place in the vector but gets no map entry, so
            // positions still match: if the second of three is empty, the third is still stored as
            // 2.
            if (entry->EasingCurve().keys.empty()) {
                engine::Debug::LogError("[Tween]: Custom easing " + entry->Name() + " has no keys and is skipped!");
                continue;
            }
            const int index = static_cast<int>(i);
            t.byName.emplace(entry->Name(), index);
            // emplace keeps an existing key, so if two names share a hash, the hash finds the
            // earlier curve and the later one is found by name alone.
            t.customEasingFunctionsLink.emplace(StringHash::Of(entry->Name()), index);
        }
    }
    t.defaultEasingFunction = MakeDefault();
}

std::shared_ptr<CustomEasingFunction> Ease::GetCustomEasingFunction(std::string_view name) {
    const CustomTable& t = Custom();
    if (auto it = t.byName.find(std::string(name)); it != t.byName.end()) {
        return t.customEasingFunctions[static_cast<std::size_t>(it->second)];
    }
    engine::Debug::LogError("[Tween]: Custom easing " + std::string(name) + " is missing!");
    return DefaultEasing();
}

std::shared_ptr<CustomEasingFunction> Ease::GetCustomEasingFunction(std::int32_t hash) {
    const CustomTable& t = Custom();
    if (auto it = t.customEasingFunctionsLink.find(hash); it != t.customEasingFunctionsLink.end()) {
        return t.customEasingFunctions[static_cast<std::size_t>(it->second)];
    }
    engine::Debug::LogError("[Tween]: Custom easing is missing!");
    return DefaultEasing();
}

// Also drops the default curve, which the next failed lookup or Initialise builds again.
void Ease::ResetCustomEasings() {
    CustomTable& t = Custom();
    t.customEasingFunctions.clear();
    t.byName.clear();
    t.customEasingFunctionsLink.clear();
    t.defaultEasingFunction.reset();
}

}  // namespace Vornay
