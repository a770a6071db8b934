/*
 * Turns a string and its style settings into laid-out glyphs for the mesh, and reports the size
 * the text would like. Setters store a value and request a rebuild; OnPopulateMesh then picks a
 * font size, lays the text out in the rect less its margins and adds the quads. Sizes are kept in
 * points and turned into layout units in Settings, so code that calls it passes points. Preferred
 * sizes go through the same settings, but with the nominal font size.
 */
#include "engine/ui/TMP_Text.h"

#include <cmath>

#include "engine/text/StringUtil.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

TextAnchor ToAnchor(TextAlignmentOptions a) {
    switch (a) {
        case TextAlignmentOptions::TopLeft: return TextAnchor::UpperLeft;
        case TextAlignmentOptions::Top: return TextAnchor::UpperCenter;
        case TextAlignmentOptions::TopRight: return TextAnchor::UpperRight;
        case TextAlignmentOptions::Left: return TextAnchor::MiddleLeft;
        case TextAlignmentOptions::Center: return TextAnchor::MiddleCenter;
        case TextAlignmentOptions::Right: return TextAnchor::MiddleRight;
        case TextAlignmentOptions::BottomLeft: return TextAnchor::LowerLeft;
        case TextAlignmentOptions::Bottom: return TextAnchor::LowerCenter;
        case TextAlignmentOptions::BottomRight: return TextAnchor::LowerRight;
    }
    // Reached only by a value outside the listed options, which is then laid out from the top
    // left.
    return TextAnchor::UpperLeft;
}

// The styles are bit flags, so several can be set at once and each is tested by its own bit.
bool Has(FontStyles styles, FontStyles flag) { return (static_cast<int>(styles) & static_cast<int>(flag)) != 0; }

}  // namespace

void TMP_Text::SetText(std::string value) { SetAndRebuild(text_, std::move(value)); }
void TMP_Text::SetFontSize(float value) { SetAndRebuild(fontSize_, value); }
void TMP_Text::SetEnableAutoSizing(bool value) { SetAndRebuild(enableAutoSizing_, value); }
void TMP_Text::SetFontSizeMin(float value) { SetAndRebuild(fontSizeMin_, value); }
void TMP_Text::SetFontSizeMax(float value) { SetAndRebuild(fontSizeMax_, value); }
void TMP_Text::SetFontStyle(FontStyles value) { SetAndRebuild(fontStyle_, value); }
void TMP_Text::SetAlignment(TextAlignmentOptions value) { SetAndRebuild(alignment_, value); }
void TMP_Text::SetEnableWordWrapping(bool value) { SetAndRebuild(enableWordWrapping_, value); }
void TMP_Text::SetRichText(bool value) { SetAndRebuild(richText_, value); }
void TMP_Text::SetLineSpacing(float value) { SetAndRebuild(lineSpacing_, value); }
void TMP_Text::SetMargin(const Vector4& value) {
    if (margin_ == value) return;
    margin_ = value;
    // Margins affect both where glyphs are drawn and the preferred size, so mesh and layout are
    // both marked.
    SetVerticesDirty();
    SetLayoutDirty();
}

void TMP_Text::SetAlpha(float value) {
    Color c = color();
    c.a = value;
    SetColor(c);
}

// Works on a copy, so text_ keeps its original case and clearing the style brings it back. Upper
// case wins if both flags are set.
std::string TMP_Text::Shown(const std::string& text) const {
    if (Has(fontStyle_, FontStyles::UpperCase)) return ToUpperInvariant(text);
    if (Has(fontStyle_, FontStyles::LowerCase)) return ToLowerInvariant(text);
    return text;
}

TextGenerationSettings TMP_Text::Settings(float size) const {
    TextGenerationSettings s;
    s.fontSize = size * unitsPerPoint();
    // Line spacing is a percentage added to the normal line: 0 gives 1.0, 20 gives 1.2 and -10
    // gives 0.9.
    s.lineSpacing = 1.0f + lineSpacing_ / 100.0f;
    s.richText = richText_;
    s.alignment = ToAnchor(alignment_);
    s.wrap = enableWordWrapping_;
    s.truncate = false;
    s.color = color();
    s.bold = Has(fontStyle_, FontStyles::Bold);
    s.italic = Has(fontStyle_, FontStyles::Italic);
    return s;
}

Rect TMP_Text::TextArea() const {
    const Rect r = GetPixelAdjustedRect();
    // Margins run left, top, right, bottom while y grows upwards, so w raises yMin and y lowers
    // yMax. This differs from the left, bottom, right, top order of the offset in
    // RectangleContainsScreenPoint. A rect 0 to 100 high with y = 10 and w = 5 leaves 5 to 90.
    return Rect::MinMaxRect(r.xMin() + margin_.x, r.yMin() + margin_.w, r.xMax() - margin_.z, r.yMax() - margin_.y);
}

float TMP_Text::fontSizeDrawn() const {
    if (!enableAutoSizing_) return fontSize_;
    // Searched in whole points; the area is measured in layout units.
    const float scale = unitsPerPoint();
    TextGenerationSettings s = Settings(1.0f);
    const Rect area = TextArea();
    // Dividing by the scale puts the area in the same unit as the candidate sizes: at 0.1 units
    // per point, a width of 20 units is 200 points.
    const Rect inPoints{area.x / scale, area.y / scale, area.width / scale, area.height / scale};
    // Replaces the scaled size from Settings with plain points, to match the area. The result is
    // in points too and is scaled later, when GenerateLayout passes it to Settings.
    s.fontSize = fontSizeMax_;
    return static_cast<float>(TextLayout::BestFitSize(Shown(text_), s, inPoints,
                                                      static_cast<int>(std::ceil(fontSizeMin_)),
                                                      static_cast<int>(std::floor(fontSizeMax_))));
}

TextLayoutResult TMP_Text::GenerateLayout() const {
    return TextLayout::Generate(Shown(text_), Settings(fontSizeDrawn()), TextArea());
}

float TMP_Text::preferredWidth() const { return GetPreferredValues(text_).x; }

float TMP_Text::preferredHeight() const { return GetPreferredValues(text_).y; }

Vector2 TMP_Text::GetPreferredValues(const std::string& text) const {
    // Uses the nominal size even with auto sizing on, so the preferred size does not depend on a
    // fit to the current rect.
    const TextGenerationSettings s = Settings(fontSize_);
    const std::string shown = Shown(text);
    const float width = TextLayout::PreferredWidth(shown, s) + margin_.x + margin_.z;
    // The height depends on the width the rect has now, less its margins, because wrapping decides
    // the number of lines. The margins are then added back, so the result describes the whole
    // rect: a text height of 40 with margins of 5 and 5 gives 50.
    const float height = TextLayout::PreferredHeight(shown, s, TextArea().width) + margin_.y + margin_.w;
    return {width, height};
}

void TMP_Text::OnPopulateMesh(VertexHelper& vh) {
    // Emptied first so that the new glyphs replace any earlier geometry in the helper.
    vh.Clear();
    TextLayout::AddGlyphQuads(GenerateLayout(), vh);
}

}  // namespace engine
