#pragma once
// Base of the distance-field text components (on a canvas, and in the world): float font sizes,
// auto sizing, word wrapping, margins and rich text, laid out with the UI's fixed metrics.

#include <string>

#include "engine/core/Enum.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

ENGINE_ENUM(TextAlignmentOptions, TopLeft = 257, Top = 258, TopRight = 260, Left = 513, Center = 514, Right = 516,
            BottomLeft = 1025, Bottom = 1026, BottomRight = 1028)
// Flags; combine them through their numbers.
ENGINE_ENUM(FontStyles, Normal = 0, Bold = 1, Italic = 2, Underline = 4, LowerCase = 8, UpperCase = 16,
            SmallCaps = 32, Strikethrough = 64)

class DistanceFieldText : public MaskableGraphic, public ILayoutElement {
public:
    [[nodiscard]] const std::string& text() const { return text_; }
    void SetText(std::string value);
    [[nodiscard]] float fontSize() const { return fontSize_; }
    void SetFontSize(float value);
    [[nodiscard]] bool enableAutoSizing() const { return enableAutoSizing_; }
    void SetEnableAutoSizing(bool value);
    [[nodiscard]] float fontSizeMin() const { return fontSizeMin_; }
    void SetFontSizeMin(float value);
    [[nodiscard]] float fontSizeMax() const { return fontSizeMax_; }
    void SetFontSizeMax(float value);
    [[nodiscard]] FontStyles fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyles value);
    [[nodiscard]] TextAlignmentOptions alignment() const { return alignment_; }
    void SetAlignment(TextAlignmentOptions value);
    [[nodiscard]] bool enableWordWrapping() const { return enableWordWrapping_; }
    void SetEnableWordWrapping(bool value);
    [[nodiscard]] bool richText() const { return richText_; }
    void SetRichText(bool value);
    // Extra space between lines in hundredths of a line.
    [[nodiscard]] float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float value);
    // Insets of the text area: left, top, right, bottom.
    [[nodiscard]] const Vector4& margin() const { return margin_; }
    void SetMargin(const Vector4& value);
    [[nodiscard]] float alpha() const { return color().a; }
    void SetAlpha(float value);

    // The size drawn (the auto size when on).
    [[nodiscard]] float fontSizeDrawn() const;
    [[nodiscard]] TextLayoutResult GenerateLayout() const;
    void ForceMeshUpdate() { Rebuild(); }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    [[nodiscard]] float minWidth() const override { return 0.0f; }
    [[nodiscard]] float preferredWidth() const override;
    [[nodiscard]] float flexibleWidth() const override { return -1.0f; }
    [[nodiscard]] float minHeight() const override { return 0.0f; }
    [[nodiscard]] float preferredHeight() const override;
    [[nodiscard]] float flexibleHeight() const override { return -1.0f; }
    [[nodiscard]] int layoutPriority() const override { return 0; }
    // Preferred width and height of the current text, or of another text in this style.
    [[nodiscard]] Vector2 GetPreferredValues() const { return {preferredWidth(), preferredHeight()}; }
    [[nodiscard]] Vector2 GetPreferredValues(const std::string& text) const;

    template <class V>
    void Fields(V& v) {
        MaskableGraphic::Fields(v);
        v("text", text_);
        v("fontSize", fontSize_);
        v("enableAutoSizing", enableAutoSizing_);
        v("fontSizeMin", fontSizeMin_);
        v("fontSizeMax", fontSizeMax_);
        v("fontStyle", fontStyle_);
        v("alignment", alignment_);
        v("enableWordWrapping", enableWordWrapping_);
        v("richText", richText_);
        v("lineSpacing", lineSpacing_);
        v("margin", margin_);
    }

protected:
    // Layout units per font size point: 1 on a canvas, a tenth in the world.
    [[nodiscard]] virtual float unitsPerPoint() const { return 1.0f; }
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    [[nodiscard]] TextGenerationSettings Settings(float size) const;
    [[nodiscard]] std::string Shown(const std::string& text) const;
    [[nodiscard]] Rect TextArea() const;

    std::string text_;
    float fontSize_ = 36.0f;
    bool enableAutoSizing_ = false;
    float fontSizeMin_ = 18.0f;
    float fontSizeMax_ = 72.0f;
    FontStyles fontStyle_ = FontStyles::Normal;
    TextAlignmentOptions alignment_ = TextAlignmentOptions::TopLeft;
    bool enableWordWrapping_ = true;
    bool richText_ = true;
    float lineSpacing_ = 0.0f;
    Vector4 margin_;
};

}  // namespace engine
