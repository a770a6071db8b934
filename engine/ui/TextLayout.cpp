/*
 * Lays out text using fixed metrics instead of font data. Parse turns the string into styled
 * characters with the tags resolved, BreakLines groups these into lines, and StackedHeight adds up
 * the lines. Generate, the preferred sizes and best fit all run this same chain, so what is
 * measured agrees with what is drawn. Generate then places lines and glyphs in the rect, and
 * AddGlyphQuads turns the glyphs into mesh vertices. No state is kept between calls.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>

#include "engine/math/Mathf.h"
#include "engine/text/Utf16.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

namespace {

// Slack for rounding in summed advances: a line adding up to 70.0004 still fits a width of 70.
constexpr float kFitEpsilon = 1e-3f;

// One character with its final style, so that line breaking needs to know nothing of tags.
struct Char {
    char32_t cp = 0;
    float size = 0.0f;
    Color color;
    bool bold = false;
    bool italic = false;
    [[nodiscard]] float advance() const { return size * TextLayout::kAdvance; }
};

// Reads a hex colour or a name, with or without double quotes. Names must match exactly, including
// case. No result makes Parse show the tag as plain text.
std::optional<Color> ParseColor(std::string_view value) {
    // The length test keeps a lone quote, which is both front and back, from being cut twice.
    if (!value.empty() && value.front() == '"' && value.back() == '"' && value.size() >= 2) {
        value = value.substr(1, value.size() - 2);
    }
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        unsigned int bits = 0;
        // from_chars stops at the first character that is no hex digit, so comparing the end
        // pointer is what rejects a value such as 12345G.
        const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
        if (ec != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
        // Six digits carry no alpha: shifting makes room for an opaque one, so FF8000 becomes
        // FF8000FF.
        if (hex.size() == 6) bits = (bits << 8) | 0xFFu;
        return Color{static_cast<float>((bits >> 24) & 0xFF) / 255.0f, static_cast<float>((bits >> 16) & 0xFF) / 255.0f,
                     static_cast<float>((bits >> 8) & 0xFF) / 255.0f, static_cast<float>(bits & 0xFF) / 255.0f};
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static const Named names[] = {{"black", Color::black},     {"blue", Color::blue},       {"cyan", Color::cyan},
                                  {"green", {0.0f, 0.5f, 0.0f, 1.0f}}, {"grey", Color::grey}, {"gray", Color::grey},
                                  {"magenta", Color::magenta}, {"orange", {1.0f, 0.647f, 0.0f, 1.0f}},
                                  {"red", Color::red},         {"white", Color::white},     {"yellow", Color::yellow}};
    for (const auto& n : names) {
        if (n.name == value) return n.color;
    }
    return std::nullopt;
}

// Reads a size in points or as a percentage of base: 150% of a base of 20 gives 30. Negative
// numbers and trailing characters give no result.
std::optional<float> ParseSize(std::string_view value, float base) {
    bool percent = false;
    if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
    if (!value.empty() && value.back() == '%') {
        percent = true;
        value.remove_suffix(1);
    }
    float number = 0.0f;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (ec != std::errc() || end != value.data() + value.size() || number < 0.0f) return std::nullopt;
    return percent ? base * number / 100.0f : number;
}

// Splits the text into characters with their style; tags are consumed when rich text is on.
std::vector<Char> Parse(std::string_view text, const TextGenerationSettings& s) {
    std::vector<Char> out;
    // Stacks of the open size and colour tags. The bottom entry is the base style and is never
    // popped, so back() is valid even after surplus closing tags.
    std::vector<float> sizes{s.fontSize};
    std::vector<Color> colors{s.color};
    // Counters rather than flags, so closing an inner bold tag leaves the text of an outer one
    // bold.
    int bold = s.bold ? 1 : 0;
    int italic = s.italic ? 1 : 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (s.richText && text[pos] == '<') {
            const std::size_t close = text.find('>', pos);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(pos + 1, close - pos - 1);
                bool known = true;
                if (tag == "b") {
                    ++bold;
                } else if (tag == "/b") {
                    // Stopping at 0 keeps a surplus closing tag from cancelling the next opening
                    // one.
                    bold = std::max(0, bold - 1);
                } else if (tag == "i") {
                    ++italic;
                } else if (tag == "/i") {
                    italic = std::max(0, italic - 1);
                } else if (tag == "u" || tag == "/u" || tag == "s" || tag == "/s") {
                    // Underline and strike-through change no metrics.
                } else if (tag.substr(0, 6) == "color=") {
                    if (auto c = ParseColor(tag.substr(6))) {
                        colors.push_back(*c);
                    } else {
                        known = false;
                    }
                } else if (tag == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag.substr(0, 5) == "size=") {
                    // Percentages build on the enclosing size: 50% inside 50% of 20 gives 5.
                    if (auto z = ParseSize(tag.substr(5), sizes.back())) {
                        sizes.push_back(*z);
                    } else {
                        known = false;
                    }
                } else if (tag == "/size") {
                    if (sizes.size() > 1) sizes.pop_back();
                } else {
                    known = false;
                }
                // An unknown or malformed tag is not skipped. Its opening bracket is added as an
                // ordinary character below and the rest follows, so the whole tag shows.
                if (known) {
                    pos = close + 1;
                    continue;
                }
            }
        }
        Char c;
        // NextCodePoint also moves pos past the character, which is what carries the loop forward.
        c.cp = NextCodePoint(text, pos);
        c.size = sizes.back();
        c.color = colors.back();
        c.bold = bold > 0;
        c.italic = italic > 0;
        // Dropped only after decoding, when pos has moved on; a CR LF pair thus makes a single
        // line break.
        if (c.cp == U'\r') continue;
        out.push_back(c);
    }
    return out;
}

struct RawLine {
    std::vector<Char> chars;
    float width = 0.0f;
    float height = 0.0f;
};

float WidthOf(const std::vector<Char>& chars) {
    float w = 0.0f;
    for (const Char& c : chars) w += c.advance();
    return w;
}

// Spaces left at a wrap would count in the line's width and shift centred or right-aligned text.
void TrimTrailingSpaces(std::vector<Char>& chars) {
    while (!chars.empty() && chars.back().cp == U' ') chars.pop_back();
}

// Fills lines greedily, one character at a time. With size 10 and width 20 each character advances
// 5, so "ab cde" overflows at d: the line is cut at the space to "ab", c is carried over, and the
// next line becomes "cde".
std::vector<RawLine> BreakLines(const std::vector<Char>& chars, float fontSize, bool wrap, float maxWidth) {
    std::vector<RawLine> lines;
    std::vector<Char> current;
    // Gives a line without characters its height. It is updated before the newline test, so a
    // blank line is as high as the newline character that ends it.
    float lastSize = fontSize;
    auto finish = [&](std::vector<Char> lineChars) {
        RawLine line;
        line.chars = std::move(lineChars);
        line.width = WidthOf(line.chars);
        float h = 0.0f;
        for (const Char& c : line.chars) h = std::max(h, c.size);
        if (line.chars.empty()) h = lastSize;
        line.height = h * TextLayout::kLineHeight;
        lines.push_back(std::move(line));
    };
    for (const Char& c : chars) {
        lastSize = c.size;
        if (c.cp == U'\n') {
            finish(std::move(current));
            // A moved-from vector has no guaranteed content, so it is cleared before it is filled
            // again.
            current.clear();
            continue;
        }
        const float width = WidthOf(current);
        // The test for an empty line lets a character wider than the rect stand alone instead of
        // putting a blank line before it.
        if (wrap && !current.empty() && width + c.advance() > maxWidth + kFitEpsilon) {
            if (c.cp == U' ') {
                // The space that would overflow ends the line and is not drawn.
                TrimTrailingSpaces(current);
                finish(std::move(current));
                current.clear();
                continue;
            }
            // Break after the last space of the line, else inside the word.
            std::size_t space = current.size();
            for (std::size_t i = current.size(); i-- > 0;) {
                if (current[i].cp == U' ') {
                    space = i;
                    break;
                }
            }
            std::vector<Char> rest;
            // When no space was found, the index still equals the length: the whole line is
            // finished and the break falls inside the word. Otherwise the space itself goes to
            // neither line.
            if (space < current.size()) {
                rest.assign(current.begin() + static_cast<std::ptrdiff_t>(space) + 1, current.end());
                current.resize(space);
            }
            TrimTrailingSpaces(current);
            finish(std::move(current));
            // The carried-over start of the word fitted before; with this character it may not.
            current = std::move(rest);
            if (!current.empty() && WidthOf(current) + c.advance() > maxWidth + kFitEpsilon) {
                finish(std::move(current));
                current.clear();
            }
        }
        current.push_back(c);
    }
    // A final newline opens one more, empty line, so "a" plus newline gives two lines. Empty text
    // gives none.
    if (!current.empty() || !chars.empty()) finish(std::move(current));
    return lines;
}

// Spacing applies between lines and not after the last: two lines of height 10 at spacing 1.5 take
// 15 + 10 = 25.
float StackedHeight(const std::vector<RawLine>& lines, float lineSpacing) {
    float h = 0.0f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        h += i + 1 < lines.size() ? lines[i].height * lineSpacing : lines[i].height;
    }
    return h;
}

}  // namespace

TextLayoutResult TextLayout::Generate(std::string_view text, const TextGenerationSettings& settings, const Rect& rect) {
    TextLayoutResult result;
    const std::vector<Char> chars = Parse(text, settings);
    std::vector<RawLine> lines = BreakLines(chars, settings.fontSize, settings.wrap, rect.width);
    if (settings.truncate) {
        float top = 0.0f;
        std::size_t keep = 0;
        // Keeps whole lines from the top while their lower edge fits. With height 25 and three
        // lines of 10 at spacing 1, the third would end at 30, so two stay.
        for (; keep < lines.size(); ++keep) {
            if (top + lines[keep].height > rect.height + kFitEpsilon) break;
            top += lines[keep].height * settings.lineSpacing;
        }
        lines.resize(keep);
    }
    float widest = 0.0f;
    // Measured after truncation, so the reported size and the vertical alignment count only the
    // lines kept.
    for (const RawLine& l : lines) widest = std::max(widest, l.width);
    const float height = StackedHeight(lines, settings.lineSpacing);
    result.size = {widest, height};

    const float alignX = HorizontalAlignment(settings.alignment);
    const float alignY = VerticalAlignment(settings.alignment);
    // y grows upwards, so the text starts at yMax and moves down. Middle alignment of 20 in a rect
    // of 100 starts 40 below the top; text taller than the rect sticks out equally at both ends.
    float top = rect.yMax() - (rect.height - height) * alignY;
    for (const RawLine& l : lines) {
        TextLine line;
        line.box = {rect.x + (rect.width - l.width) * alignX, top - l.height, l.width, l.height};
        line.firstGlyph = static_cast<int>(result.glyphs.size());
        float x = line.box.x;
        for (const Char& c : l.chars) {
            AppendUtf8(line.text, c.cp);
            // Spaces stay in the line's text and take up width but make no glyph, so glyphCount
            // can be lower than the number of characters.
            if (c.cp != U' ') {
                TextGlyph g;
                g.character = c.cp;
                // Glyphs hang from the top of the line: in a line of mixed sizes the small ones
                // share the upper edge, not the lower.
                g.box = {x, top - c.size * kLineHeight, c.advance(), c.size * kLineHeight};
                g.size = c.size;
                g.color = c.color;
                g.bold = c.bold;
                g.italic = c.italic;
                result.glyphs.push_back(g);
            }
            x += c.advance();
        }
        line.glyphCount = static_cast<int>(result.glyphs.size()) - line.firstGlyph;
        result.lines.push_back(std::move(line));
        // Must step exactly as the truncation loop and StackedHeight do, or lines would leave the
        // height measured above.
        top -= l.height * settings.lineSpacing;
    }
    return result;
}

float TextLayout::PreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    // The width of 0 is never compared, as wrapping is off.
    const auto lines = BreakLines(Parse(text, settings), settings.fontSize, false, 0.0f);
    float widest = 0.0f;
    for (const RawLine& l : lines) widest = std::max(widest, l.width);
    return widest;
}

float TextLayout::PreferredHeight(std::string_view text, const TextGenerationSettings& settings, float width) {
    return StackedHeight(BreakLines(Parse(text, settings), settings.fontSize, settings.wrap, width),
                         settings.lineSpacing);
}

int TextLayout::BestFitSize(std::string_view text, TextGenerationSettings settings, const Rect& rect, int minSize,
                            int maxSize) {
    // Counts down so the first size that fits is the largest. The minimum is returned untested,
    // also when maxSize is not above it. The width test still matters with wrapping on, as a
    // single character can be wider than the rect.
    for (int size = maxSize; size > minSize; --size) {
        settings.fontSize = static_cast<float>(size);
        const auto lines = BreakLines(Parse(text, settings), settings.fontSize, settings.wrap, rect.width);
        float widest = 0.0f;
        for (const RawLine& l : lines) widest = std::max(widest, l.width);
        if (StackedHeight(lines, settings.lineSpacing) <= rect.height + kFitEpsilon &&
            widest <= rect.width + kFitEpsilon) {
            return size;
        }
    }
    return minSize;
}

std::string TextLayout::StripRichText(std::string_view text) {
    // The default settings have rich text on, which is all that is needed; the styles are thrown
    // away.
    TextGenerationSettings s;
    std::string out;
    for (const Char& c : Parse(text, s)) AppendUtf8(out, c.cp);
    return out;
}

void TextLayout::AddGlyphQuads(const TextLayoutResult& layout, VertexHelper& vh) {
    for (const TextGlyph& g : layout.glyphs) {
        // Indices count from the vertices already in the helper, so quads can be added after
        // others.
        const int start = vh.currentVertCount();
        const Color32 c = g.color;
        const Rect& b = g.box;
        vh.AddVert(Vector3{b.xMin(), b.yMin(), 0.0f}, c, Vector2{0.0f, 0.0f});
        vh.AddVert(Vector3{b.xMin(), b.yMax(), 0.0f}, c, Vector2{0.0f, 1.0f});
        vh.AddVert(Vector3{b.xMax(), b.yMax(), 0.0f}, c, Vector2{1.0f, 1.0f});
        vh.AddVert(Vector3{b.xMax(), b.yMin(), 0.0f}, c, Vector2{1.0f, 0.0f});
        // The two triangles share the diagonal from the lower left to the upper right corner and
        // run in the same direction.
        vh.AddTriangle(start, start + 1, start + 2);
        vh.AddTriangle(start + 2, start + 3, start);
    }
}

}  // namespace engine
