/*
 * Declares the tweens for three kinds of text component. Each private access struct tells
 * PropertyTweenCase how to read and write one property of one component type, and the aliases join
 * component, value type and access struct into a case. The distance field struct adds SetStep,
 * which makes running steps differ from the final write. The DO functions create these cases.
 */
#pragma once
// Factories that animate text: font sizes in whole numbers, and the colour of 3D text.

#include <cmath>
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/DistanceFieldText.h"
#include "engine/ui/Text.h"
#include "game/Modules/Tween/Cases/PropertyTweenCase.h"
#include "game/Modules/Tween/UpdateMethod.h"

namespace Vornay {

class TextTweenCases {
    struct FontSizeAccess {
        static int Get(const engine::Text& t) { return t.fontSize(); }
        static void Set(engine::Text& t, int v) { t.SetFontSize(v); }
    };
    // Whole sizes while running, the exact (possibly fractional) size at the end.
    struct DistanceFieldFontSizeAccess {
        static float Get(const engine::DistanceFieldText& t) { return t.fontSize(); }
        static void Set(engine::DistanceFieldText& t, float v) { t.SetFontSize(v); }
        // Truncates toward zero, so 23.9 shows as 23 on the way; Set stays exact, which lets the
        // final size be 24.5.
        static void SetStep(engine::DistanceFieldText& t, float v) { t.SetFontSize(std::trunc(v)); }
    };
    struct MeshFontSizeAccess {
        static int Get(const engine::TextMesh& t) { return t.fontSize(); }
        static void Set(engine::TextMesh& t, int v) { t.SetFontSize(v); }
    };
    struct MeshColorAccess {
        static engine::Color Get(const engine::TextMesh& t) { return t.color(); }
        static void Set(engine::TextMesh& t, const engine::Color& v) { t.SetColor(v); }
    };
    // Alpha only; red, green and blue are read on every step.
    struct MeshAlphaAccess {
        static float Get(const engine::TextMesh& t) { return t.color().a; }
        static void Set(engine::TextMesh& t, float a) {
            // Works on a copy of the current colour and writes it back whole, so a tint changed by
            // other code between steps survives; a remembered colour would undo such changes.
            engine::Color c = t.color();
            c.a = a;
            t.SetColor(c);
        }
    };

public:
    // The interpolated size truncated toward zero on every step; the exact result at the end.
    using TextFontSize = PropertyTweenCase<engine::Text, int, FontSizeAccess>;
    using TextMeshFontSize = PropertyTweenCase<engine::TextMesh, int, MeshFontSizeAccess>;
    using TextMeshFade = PropertyTweenCase<engine::TextMesh, float, MeshAlphaAccess>;
    using TextMeshColor = PropertyTweenCase<engine::TextMesh, engine::Color, MeshColorAccess>;
    using DistanceFieldFontSize = PropertyTweenCase<engine::DistanceFieldText, float, DistanceFieldFontSizeAccess>;

    // Text and TextMesh both take an int size, so a bare nullptr as target is ambiguous and does
    // not compile; pass a typed pointer.
    static std::shared_ptr<TextFontSize> DOFontSize(engine::Text* tweenObject, int resultValue, float time,
                                                    float delay = 0.0f, bool unscaledTime = false,
                                                    UpdateMethod tweenType = UpdateMethod::PerFrame);
    // A whole-number size is accepted here too, since the target type selects the overload and the
    // int converts to float.
    static std::shared_ptr<DistanceFieldFontSize> DOFontSize(engine::DistanceFieldText* tweenObject, float resultValue, float time,
                                                   float delay = 0.0f, bool unscaledTime = false,
                                                   UpdateMethod tweenType = UpdateMethod::PerFrame);

    static std::shared_ptr<TextMeshFontSize> DOFontSize(engine::TextMesh* tweenObject, int resultValue, float time,
                                                        float delay = 0.0f, bool unscaledTime = false,
                                                        UpdateMethod tweenType = UpdateMethod::PerFrame);
    static std::shared_ptr<TextMeshFade> DOFade(engine::TextMesh* tweenObject, float resultValue, float time,
                                                float delay = 0.0f, bool unscaledTime = false,
                                                UpdateMethod tweenType = UpdateMethod::PerFrame);
    // Animates alpha together with the other channels, so running it beside DOFade on the same
    // text makes both write alpha, and the later write in a pass wins.
    static std::shared_ptr<TextMeshColor> DOColor(engine::TextMesh* tweenObject, engine::Color resultValue, float time,
                                                  float delay = 0.0f, bool unscaledTime = false,
                                                  UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Vornay
