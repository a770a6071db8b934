#pragma once
// An immediate-mode overlay: components add labels during the frame (the frame counter); the
// window front end draws the frame's labels; tests read them. Cleared at the start of each frame.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Overlay {
public:
    struct Label {
        Rect rect;  // in screen pixels, origin top-left
        std::string text;
        int fontSize = 0;  // 0: the front end's default
        bool bold = false;
        Color color = Color::white;
    };

    static void DrawLabel(const Rect& rect, std::string text, int fontSize = 0, bool bold = false,
                          const Color& color = Color::white);
    [[nodiscard]] static const std::vector<Label>& Labels();
    // Called by the engine at the start of a frame.
    static void Clear();
};

}  // namespace engine
