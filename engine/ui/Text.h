/*
 * Holds the content and style of a text label and derives its wanted size from them. Text is both
 * a graphic, filling a mesh in OnPopulateMesh, and a layout element, whose preferred sizes are
 * measured from the text when asked. The setters change a field and rebuild, while Fields hands
 * the same fields by name to a visitor, so a new property needs an entry in both.
 */
#pragma once
// A text label on a canvas with the UI's fixed metrics (TextLayout): alignment, wrapping or
// overflow, optional truncation, rich text and best fit between two sizes.

#include <string>

#include "engine/core/Enum.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// Settings compares these by name and tests no bits, so a further style needs its own case there.
ENGINE_ENUM(FontStyle, Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3)
ENGINE_ENUM(HorizontalWrapMode, Wrap = 0, Overflow = 1)
ENGINE_ENUM(VerticalWrapMode, Truncate = 0, Overflow = 1)

class Text : public MaskableGraphic, public ILayoutElement {
public:
    [[nodiscard]] const std::string& text() const { return text_; }
    void SetText(std::string value);
    [[nodiscard]] int fontSize() const { return fontSize_; }
    void SetFontSize(int value);
    [[nodiscard]] FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle value);
    [[nodiscard]] float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float value);
    [[nodiscard]] bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool value);
    [[nodiscard]] TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor value);
    [[nodiscard]] HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    [[nodiscard]] VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode value);
    [[nodiscard]] bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void SetResizeTextForBestFit(bool value);
    [[nodiscard]] int resizeTextMinSize() const { return resizeTextMinSize_; }
    void SetResizeTextMinSize(int value);
    [[nodiscard]] int resizeTextMaxSize() const { return resizeTextMaxSize_; }
    void SetResizeTextMaxSize(int value);

    // The font size drawn (the best fit when on).
    [[nodiscard]] int cachedFontSize() const;
    // The lines as last laid out in the rect (for drawing and tests).
    [[nodiscard]] TextLayoutResult GenerateLayout() const;

    // Nothing to prepare: the preferred sizes are measured on each query and not stored by these
    // two passes.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    [[nodiscard]] float minWidth() const override { return 0.0f; }
    // Unwrapped width of the widest line.
    [[nodiscard]] float preferredWidth() const override;
    [[nodiscard]] float flexibleWidth() const override { return -1.0f; }
    [[nodiscard]] float minHeight() const override { return 0.0f; }
    // Height of the lines wrapped at the current width.
    [[nodiscard]] float preferredHeight() const override;
    [[nodiscard]] float flexibleHeight() const override { return -1.0f; }
    [[nodiscard]] int layoutPriority() const override { return 0; }

    // The visitor gets each field by reference together with its name. Whatever it writes goes
    // straight into the field, past the setters and their SetAndRebuild.
    template <class V>
    void Fields(V& v) {
        MaskableGraphic::Fields(v);
        v("text", text_);
        v("fontSize", fontSize_);
        v("fontStyle", fontStyle_);
        v("lineSpacing", lineSpacing_);
        v("supportRichText", supportRichText_);
        v("alignment", alignment_);
        v("horizontalOverflow", horizontalOverflow_);
        v("verticalOverflow", verticalOverflow_);
        v("resizeTextForBestFit", resizeTextForBestFit_);
        v("resizeTextMinSize", resizeTextMinSize_);
        v("resizeTextMaxSize", resizeTextMaxSize_);
    }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    // The size is a parameter because drawing uses the best fit size, while the preferred sizes
    // use fontSize_.
    [[nodiscard]] TextGenerationSettings Settings(float size) const;

    std::string text_;
    // Not the drawn size while best fit is on, but still the one the preferred width and height
    // are measured at.
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1.0f;
    bool supportRichText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    // Truncation drops whole lines, so at the default size of 14 a rect only 10 high shows no text
    // at all.
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit_ = false;
    // The range for best fit, ignored while that is off. The minimum is the fallback and is used
    // even if the text does not fit at it.
    int resizeTextMinSize_ = 10;
    int resizeTextMaxSize_ = 40;
};

}  // namespace engine
