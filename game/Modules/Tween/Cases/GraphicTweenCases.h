/*
 * Animates either the whole colour of a UI graphic or its alpha alone. Both cases work on the same
 * color() value through different accessors, so which channels a tween overwrites depends on the
 * accessor.
 */
#pragma once
// Factories that animate the colour of a UI graphic.

#include <memory>

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "game/Modules/Tween/Cases/PropertyTweenCase.h"
#include "game/Modules/Tween/UpdateMethod.h"

namespace Vornay {

class GraphicTweenCases {
    struct ColorAccess {
        static engine::Color Get(const engine::Graphic& g) { return g.color(); }
        static void Set(engine::Graphic& g, const engine::Color& v) { g.SetColor(v); }
    };
    // Alpha only; red, green and blue are read on every step.
    struct AlphaAccess {
        static float Get(const engine::Graphic& g) { return g.color().a; }
        // Reading the colour afresh keeps red, green and blue changes made by other code while the
        // fade runs; a colour stored at the start would undo them.
        static void Set(engine::Graphic& g, float a) {
            engine::Color c = g.color();
            c.a = a;
            g.SetColor(c);
        }
    };

public:
    using GraphicColor = PropertyTweenCase<engine::Graphic, engine::Color, ColorAccess>;
    using Fade = PropertyTweenCase<engine::Graphic, float, AlphaAccess>;

    // Writes all four channels, so running it together with DOFade on one graphic makes both set
    // alpha, and the later write wins.
    static std::shared_ptr<GraphicColor> DOColor(engine::Graphic* tweenObject, engine::Color resultValue, float time,
                                                 float delay = 0.0f, bool unscaledTime = false,
                                                 UpdateMethod tweenType = UpdateMethod::PerFrame);
    static std::shared_ptr<Fade> DOFade(engine::Graphic* tweenObject, float resultValue, float time, float delay = 0.0f,
                                        bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Vornay
