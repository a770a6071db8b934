#pragma once
// Turns a laid-out text into runs the painter draws with a real font: one run per stretch of a line
// in one colour, size and weight, placed over the stretch's glyph boxes, so the picture keeps the
// UI's own metrics (wrapping, alignment, preferred sizes) whatever the font's widths.

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class TextRuns {
public:
    struct Run {
        std::string text;
        // Target pixels, origin top-left.
        Rect box;
        float fontPixels = 0.0f;
        bool bold = false;
        Color color;
        // Distance in front of the camera (world text); 0 on screen.
        float depth = 0.0f;
    };

    // Maps a point of the layout's space to target pixels (x, y) and depth (z); false when it
    // cannot be seen (behind the camera).
    using Projection = std::function<bool(const Vector3& local, Vector3& target)>;

    // Every run of the layout, each glyph colour multiplied by `tint`.
    [[nodiscard]] static std::vector<Run> From(const TextLayoutResult& layout, const Projection& project,
                                               const Color& tint);
};

}  // namespace engine
