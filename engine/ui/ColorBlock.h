/*
 * Holds plain colour and timing values whose member initialisers are the defaults, and hands each
 * one with its name to a visitor.
 */
#pragma once
// The tints of a selectable's states and how fast it fades between them.

#include "engine/math/Color.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    // Same grey as the pressed tint, but about half transparent.
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    // The empty braces keep the member initialisers, so changing one changes this result too.
    static ColorBlock defaultColorBlock() { return {}; }

    template <class V>
    void Fields(V& v) {
        v("normalColor", normalColor);
        v("highlightedColor", highlightedColor);
        v("pressedColor", pressedColor);
        v("selectedColor", selectedColor);
        v("disabledColor", disabledColor);
        v("colorMultiplier", colorMultiplier);
        v("fadeDuration", fadeDuration);
    }
};

}  // namespace engine
