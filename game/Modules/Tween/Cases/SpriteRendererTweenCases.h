/*
 * Declares the tweens that change a sprite's whole colour or only its alpha. The two private
 * access structs give PropertyTweenCase a static way to read and write the animated value, so one
 * template serves both. DOColor and DOFade create the resulting cases.
 */
#pragma once
// Factories that animate a sprite's colour.

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Modules/Tween/Cases/PropertyTweenCase.h"
#include "game/Modules/Tween/UpdateMethod.h"

namespace Vornay {

class SpriteRendererTweenCases {
    struct ColorAccess {
        static engine::Color Get(const engine::SpriteRenderer& s) { return s.color(); }
        static void Set(engine::SpriteRenderer& s, const engine::Color& v) { s.SetColor(v); }
    };
    // Alpha only; red, green and blue are read on every step.
    struct AlphaAccess {
        static float Get(const engine::SpriteRenderer& s) { return s.color().a; }
        static void Set(engine::SpriteRenderer& s, float a) {
            // The colour is fetched again here rather than remembered, so a tint set by other code
            // during a fade is kept; (1, 0, 0, 1) with a = 0.5 becomes (1, 0, 0, 0.5).
            engine::Color c = s.color();
            c.a = a;
            s.SetColor(c);
        }
    };

public:
    using ColorChange = PropertyTweenCase<engine::SpriteRenderer, engine::Color, ColorAccess>;
    using Fade = PropertyTweenCase<engine::SpriteRenderer, float, AlphaAccess>;

    static std::shared_ptr<ColorChange> DOColor(engine::SpriteRenderer* tweenObject, engine::Color resultValue,
                                                float time, float delay = 0.0f, bool unscaledTime = false,
                                                UpdateMethod tweenType = UpdateMethod::PerFrame);
    static std::shared_ptr<Fade> DOFade(engine::SpriteRenderer* tweenObject, float resultValue, float time,
                                        float delay = 0.0f, bool unscaledTime = false,
                                        UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Vornay
