/*
 * Turns the text and its style into a text layout, then into glyph quads. Setters only store a
 * changed value and mark the mesh, and mostly the layout too, for a later rebuild. That rebuild
 * reaches OnPopulateMesh, where GenerateLayout joins the cased text, the settings and the area
 * inside the margins. Preferred sizes go through the same helpers but use the set font size, so
 * auto sizing does not change them.
 */
#include "engine/ui/DistanceFieldText.h"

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
    // A number that matches none of the nine cases lands here, so the text still gets a definite
    // place.
    return TextAnchor::UpperLeft;
}

// Tests one bit of the combined number: bold plus upper case is 17, and 17 & 16 is 16, so
// UpperCase is found. Normal is 0 and can't be tested this way.
bool Has(FontStyles styles, FontStyles flag) { return (static_cast<int>(styles) & static_cast<int>(flag)) != 0; }

}  // namespace

void DistanceFieldText::SetText(std::string value) { SetAndRebuild(text_, std::move(value)); }
void DistanceFieldText::SetFontSize(float value) { SetAndRebuild(fontSize_, value); }
void DistanceFieldText::SetEnableAutoSizing(bool value) { SetAndRebuild(enableAutoSizing_, value); }
void DistanceFieldText::SetFontSizeMin(float value) { SetAndRebuild(fontSizeMin_, value); }
void DistanceFieldText::SetFontSizeMax(float value) { SetAndRebuild(fontSizeMax_, value); }
void DistanceFieldText::SetFontStyle(FontStyles value) { SetAndRebuild(fontStyle_, value); }
void DistanceFieldText::SetAlignment(TextAlignmentOptions value) { SetAndRebuild(alignment_, value); }
void DistanceFieldText::SetEnableWordWrapping(bool value) { SetAndRebuild(enableWordWrapping_, value); }
void DistanceFieldText::SetRichText(bool value) { SetAndRebuild(richText_, value); }
void DistanceFieldText::SetLineSpacing(float value) { SetAndRebuild(lineSpacing_, value); }
void DistanceFieldText::SetMargin(const Vector4& value) {
    if (margin_ == value) return;
    margin_ = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

// Goes through SetColor, which marks only the vertices dirty: transparency does not change the
// size of the text.
void DistanceFieldText::SetAlpha(float value) {
    Color c = color();
    c.a = value;
    SetColor(c);
}

std::string DistanceFieldText::Shown(const std::string& text) const {
    // Upper case wins when both case flags are set. The stored text keeps its own letters; only
    // the returned copy changes.
    if (Has(fontStyle_, FontStyles::UpperCase)) return ToUpperInvariant(text);
    if (Has(fontStyle_, FontStyles::LowerCase)) return ToLowerInvariant(text);
    return text;
}

TextGenerationSettings DistanceFieldText::Settings(float size) const {
    TextGenerationSettings s;
    // From points to layout units: size 36 at a tenth of a unit per point gives 3.6.
    s.fontSize = size * unitsPerPoint();
    // A spacing of 50 gives 1.5 and the default 0 gives 1.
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

Rect DistanceFieldText::TextArea() const {
    const Rect r = GetPixelAdjustedRect();
    // The margin runs left, top, right, bottom while y grows upwards, so w raises the bottom edge
    // and y lowers the top one. A 200 by 50 rect at the origin with margins 10, 5, 20, 8 leaves x
    // 10 to 180 and y 8 to 45.
    return Rect::MinMaxRect(r.xMin() + margin_.x, r.yMin() + margin_.w, r.xMax() - margin_.z, r.yMax() - margin_.y);
}

float DistanceFieldText::fontSizeDrawn() const {
    if (!enableAutoSizing_) return fontSize_;
    // Searched in whole points; the area is measured in layout units.
    const float scale = unitsPerPoint();
    TextGenerationSettings s = Settings(1.0f);
    const Rect area = TextArea();
    const Rect inPoints{area.x / scale, area.y / scale, area.width / scale, area.height / scale};
    // Replaces the scaled size from Settings with plain points, to match the area that was just
    // divided by the scale.
    s.fontSize = fontSizeMax_;
    // Rounding the minimum up and the maximum down keeps the whole-point search inside the limits:
    // 18.5 to 72.9 is searched as 19 to 72.
    return static_cast<float>(TextLayout::BestFitSize(Shown(text_), s, inPoints,
                                                      static_cast<int>(std::ceil(fontSizeMin_)),
                                                      static_cast<int>(std::floor(fontSizeMax_))));
}

TextLayoutResult DistanceFieldText::GenerateLayout() const {
    return TextLayout::Generate(Shown(text_), Settings(fontSizeDrawn()), TextArea());
}

// Must call the overload that takes a text: the one without arguments calls this method and would
// recurse without end.
float DistanceFieldText::preferredWidth() const { return GetPreferredValues(text_).x; }

float DistanceFieldText::preferredHeight() const { return GetPreferredValues(text_).y; }

Vector2 DistanceFieldText::GetPreferredValues(const std::string& text) const {
    const TextGenerationSettings s = Settings(fontSize_);
    const std::string shown = Shown(text);
    const float width = TextLayout::PreferredWidth(shown, s) + margin_.x + margin_.z;
    // Measured at the present width of the area, so with wrapping on, the width must be settled
    // before this height is right. The area has lost its margins already, hence they are added
    // back.
    const float height = TextLayout::PreferredHeight(shown, s, TextArea().width) + margin_.y + margin_.w;
    return {width, height};
}

void DistanceFieldText::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    TextLayout::AddGlyphQuads(GenerateLayout(), vh);
}

}  // namespace engine
