/*
 * Turns a label's stored text and style into glyph quads. OnPopulateMesh asks GenerateLayout for
 * the lines and glyphs, which takes its font size from cachedFontSize and packs the fields with
 * Settings before calling TextLayout. The preferred sizes go through Settings too, but measure at
 * the set font size, so best fit has no effect on them. No layout is kept between calls: each one
 * measures the text again.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Registration.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(Text);

void Text::SetText(std::string value) { SetAndRebuild(text_, std::move(value)); }
void Text::SetFontSize(int value) { SetAndRebuild(fontSize_, value); }
void Text::SetFontStyle(FontStyle value) { SetAndRebuild(fontStyle_, value); }
void Text::SetLineSpacing(float value) { SetAndRebuild(lineSpacing_, value); }
void Text::SetSupportRichText(bool value) { SetAndRebuild(supportRichText_, value); }
void Text::SetAlignment(TextAnchor value) { SetAndRebuild(alignment_, value); }
void Text::SetHorizontalOverflow(HorizontalWrapMode value) { SetAndRebuild(horizontalOverflow_, value); }
void Text::SetVerticalOverflow(VerticalWrapMode value) { SetAndRebuild(verticalOverflow_, value); }
void Text::SetResizeTextForBestFit(bool value) { SetAndRebuild(resizeTextForBestFit_, value); }
void Text::SetResizeTextMinSize(int value) { SetAndRebuild(resizeTextMinSize_, value); }
void Text::SetResizeTextMaxSize(int value) { SetAndRebuild(resizeTextMaxSize_, value); }

TextGenerationSettings Text::Settings(float size) const {
    TextGenerationSettings s;
    s.fontSize = size;
    s.lineSpacing = lineSpacing_;
    s.richText = supportRichText_;
    s.alignment = alignment_;
    s.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
    s.color = color();
    // BoldAndItalic has to raise both flags, so each test names two styles.
    s.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    s.italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    return s;
}

int Text::cachedFontSize() const {
    if (!resizeTextForBestFit_) return fontSize_;
    const Rect r = GetPixelAdjustedRect();
    // The size given to Settings here does not matter: BestFitSize overwrites it with every size
    // it tries.
    return TextLayout::BestFitSize(text_, Settings(static_cast<float>(fontSize_)), r, resizeTextMinSize_,
                                   resizeTextMaxSize_);
}

TextLayoutResult Text::GenerateLayout() const {
    return TextLayout::Generate(text_, Settings(static_cast<float>(cachedFontSize())), GetPixelAdjustedRect());
}

float Text::preferredWidth() const {
    TextGenerationSettings s = Settings(static_cast<float>(fontSize_));
    return TextLayout::PreferredWidth(text_, s);
}

float Text::preferredHeight() const {
    TextGenerationSettings s = Settings(static_cast<float>(fontSize_));
    return TextLayout::PreferredHeight(text_, s, GetPixelAdjustedRect().width);
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    // AddGlyphQuads only appends, so the quads of an earlier build would stay in the mesh without
    // this.
    vh.Clear();
    TextLayout::AddGlyphQuads(GenerateLayout(), vh);
}

}  // namespace engine
