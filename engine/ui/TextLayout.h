#pragma once
// The UI's text metrics and line layout, the same for every text component: each character
// advances half the font size, a line is one font size high, lines are stacked lineSpacing line
// heights apart, wrapping breaks at spaces (inside a word when a word alone is too wide). Rich
// text tags <b> <i> <u> <s> <color=#RRGGBB[AA]|name> <size=N> are read and not shown.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class VertexHelper;

struct TextGenerationSettings {
    float fontSize = 14.0f;
    // Distance between line tops in line heights.
    float lineSpacing = 1.0f;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Break lines wider than the rect.
    bool wrap = true;
    // Drop lines that do not fit the rect's height.
    bool truncate = false;
    Color color = Color::white;
    bool bold = false;
    bool italic = false;
};

struct TextGlyph {
    char32_t character = 0;
    // In the layout rect's space.
    Rect box;
    float size = 0.0f;
    Color color;
    bool bold = false;
    bool italic = false;
};

struct TextLine {
    std::string text;  // the visible characters, tags removed
    Rect box;
    int firstGlyph = 0;
    int glyphCount = 0;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    std::vector<TextGlyph> glyphs;
    // Widest line and stacked height.
    Vector2 size;
};

class TextLayout {
public:
    static constexpr float kAdvance = 0.5f;
    static constexpr float kLineHeight = 1.0f;

    // Lays the text out in the rect (wrapping at its width, aligned in it).
    [[nodiscard]] static TextLayoutResult Generate(std::string_view text, const TextGenerationSettings& settings,
                                                   const Rect& rect);
    // Width of the widest line when nothing wraps.
    [[nodiscard]] static float PreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    // Height of all lines when wrapped at `width` (if the settings wrap).
    [[nodiscard]] static float PreferredHeight(std::string_view text, const TextGenerationSettings& settings,
                                               float width);
    // The largest whole size in [minSize, maxSize] at which the text fits the rect (minSize if none).
    [[nodiscard]] static int BestFitSize(std::string_view text, TextGenerationSettings settings, const Rect& rect,
                                         int minSize, int maxSize);
    // The text as shown, without rich text tags.
    [[nodiscard]] static std::string StripRichText(std::string_view text);
    // One quad per glyph, in its colour, for a text graphic's mesh.
    static void AddGlyphQuads(const TextLayoutResult& layout, VertexHelper& vh);
};

}  // namespace engine
