/*
 * Walks each line of a layout, gathers neighbouring glyphs of one style into a run, and rebuilds
 * the run's text with its spaces. The run's box in layout space is then projected, and its target
 * size gives the font size in pixels. Lines never share a run.
 */
#include "app/frontend/TextRuns.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/text/Utf16.h"

namespace engine {

namespace {

bool SameStyle(const TextGlyph& a, const TextGlyph& b) {
    return a.color == b.color && a.size == b.size && a.bold == b.bold;
}

}  // namespace

std::vector<TextRuns::Run> TextRuns::From(const TextLayoutResult& layout, const Projection& project,
                                          const Color& tint) {
    std::vector<Run> runs;
    const int glyphCount = static_cast<int>(layout.glyphs.size());
    for (const TextLine& line : layout.lines) {
        // The line's glyph range is cut to the glyphs that exist, so a line reaching past them
        // yields fewer glyphs or none.
        const int end = std::min(glyphCount, line.firstGlyph + line.glyphCount);
        int i = std::max(0, line.firstGlyph);
        while (i < end) {
            const TextGlyph& first = layout.glyphs[static_cast<std::size_t>(i)];
            int j = i;
            std::string text;
            float xMin = first.box.xMin(), xMax = first.box.xMax();
            float yMin = first.box.yMin(), yMax = first.box.yMax();
            while (j < end && SameStyle(first, layout.glyphs[static_cast<std::size_t>(j)])) {
                const TextGlyph& g = layout.glyphs[static_cast<std::size_t>(j)];
                // Spaces have no glyph: the gap before a glyph tells how many stood there.
                if (j > i) {
                    // With an advance of 10, a gap of 20 becomes two spaces; a gap of 5 or less is
                    // taken as ordinary spacing and adds none.
                    const float gap = g.box.xMin() - layout.glyphs[static_cast<std::size_t>(j - 1)].box.xMax();
                    const float advance = g.size * TextLayout::kAdvance;
                    if (advance > 0.0f && gap > advance * 0.5f)
                        text.append(static_cast<std::size_t>(std::lround(gap / advance)), ' ');
                }
                AppendUtf8(text, g.character);
                xMin = std::min(xMin, g.box.xMin());
                xMax = std::max(xMax, g.box.xMax());
                yMin = std::min(yMin, g.box.yMin());
                yMax = std::max(yMax, g.box.yMax());
                ++j;
            }
            // Moved on before the run can be skipped below; otherwise a run out of sight would be
            // tried forever.
            i = j;
            const std::array<Vector3, 4> corners{Vector3{xMin, yMin, 0.0f}, Vector3{xMin, yMax, 0.0f},
                                                 Vector3{xMax, yMax, 0.0f}, Vector3{xMax, yMin, 0.0f}};
            float tx0 = 0, ty0 = 0, tx1 = 0, ty1 = 0, depth = 0;
            bool seen = true;
            // The box becomes the upright rectangle around its four projected corners, so a tilted
            // text loses its tilt. A single corner that cannot be projected drops the whole run.
            for (std::size_t k = 0; k < corners.size(); ++k) {
                Vector3 t;
                if (!project(corners[k], t)) {
                    seen = false;
                    break;
                }
                if (k == 0) {
                    tx0 = tx1 = t.x;
                    ty0 = ty1 = t.y;
                } else {
                    tx0 = std::min(tx0, t.x);
                    tx1 = std::max(tx1, t.x);
                    ty0 = std::min(ty0, t.y);
                    ty1 = std::max(ty1, t.y);
                }
                // A quarter from each corner: the mean depth of the box.
                depth += t.z * 0.25f;
            }
            // Skipping flat boxes also keeps the font size below from being divided by zero. A
            // glyph size of 2 in a box 2 high that projects to 30 pixels gives 30.
            const float localHeight = yMax - yMin;
            if (!seen || localHeight <= 0.0f) continue;
            Run run;
            run.text = std::move(text);
            run.box = Rect::MinMaxRect(tx0, ty0, tx1, ty1);
            // The glyph size in target pixels: the box's height over one line.
            run.fontPixels = first.size * (ty1 - ty0) / localHeight;
            run.bold = first.bold;
            run.color = first.color * tint;
            run.depth = depth;
            runs.push_back(std::move(run));
        }
    }
    return runs;
}

}  // namespace engine
