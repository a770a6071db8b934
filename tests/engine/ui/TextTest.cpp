/*
 * Pins text layout down to exact numbers, from the static layout functions up to the three text
 * components built on them. The metrics are fixed: a character is half the font size wide and a
 * line is as tall as the font size, so each expected value can be worked out by hand. The first
 * two tests call TextLayout directly with settings and a box. The last one goes through components
 * on rects, where font size, margins and automatic sizing feed the same arithmetic.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TestWorld.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/WorldDistanceFieldText.h"
#include "engine/ui/UIDistanceFieldText.h"
#include "UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

// Keeps only the text of each line, so a wrapping result compares as a plain list of strings.
std::vector<std::string> Lines(const TextLayoutResult& r) {
    std::vector<std::string> out;
    for (const TextLine& l : r.lines) out.push_back(l.text);
    return out;
}

TextGenerationSettings Size(float size) {
    TextGenerationSettings s;
    s.fontSize = size;
    return s;
}

}  // namespace

TEST(TextTest, FixedMetricsGivePreferredSizes) {
    struct Case {
        const char* text;
        float size;
        float lineSpacing;
        float width;
        float height;
    };
    // At size 20 a character is 10 wide, so Hello gives 50. Line spacing stretches only the step
    // between lines: two lines at 1.5 need 20 + 30 = 50. Tags take no width, and a line is as tall
    // as its largest character: a at 20 and b at 40 give 10 + 20 wide and 40 high.
    const Case cases[] = {
        {"Hello", 20, 1, 50, 20},
        {"ab\ncde", 20, 1, 30, 40},
        {"ab\ncde", 20, 1.5f, 30, 50},
        {"<b>Hi</b> <color=#ff0000>there</color>", 10, 1, 40, 10},
        {"a<size=40>b</size>", 20, 1, 30, 40},
        {"<x>", 10, 1, 15, 10},  // not a tag: shown as typed
        {"", 20, 1, 0, 0},
    };
    for (const Case& c : cases) {
        TextGenerationSettings s = Size(c.size);
        s.lineSpacing = c.lineSpacing;
        EXPECT_FLOAT_EQ(TextLayout::PreferredWidth(c.text, s), c.width) << c.text;
        // The height depends on the width offered; 1000 is wider than any case here, so only typed
        // newlines add lines.
        EXPECT_FLOAT_EQ(TextLayout::PreferredHeight(c.text, s, 1000), c.height) << c.text;
    }
    EXPECT_EQ(TextLayout::StripRichText("<b>Hi</b> <color=red>there</color>"), "Hi there");
}

TEST(TextTest, WrapsAtSpacesThenInsideWordsAndAligns) {
    const Rect box{0, 0, 40, 100};
    // Eight characters of 5 fit in 40: aaa bbb takes 35, and the third word would bring it to 55.
    // The space at the break belongs to neither line.
    EXPECT_EQ(Lines(TextLayout::Generate("aaa bbb ccc", Size(10), box)), (std::vector<std::string>{"aaa bbb", "ccc"}));
    EXPECT_EQ(Lines(TextLayout::Generate("abcdefghijkl", Size(10), {0, 0, 20, 100})),
              (std::vector<std::string>{"abcd", "efgh", "ijkl"}));
    TextGenerationSettings overflow = Size(10);
    overflow.wrap = false;
    EXPECT_EQ(Lines(TextLayout::Generate("aaa bbb ccc", overflow, box)), (std::vector<std::string>{"aaa bbb ccc"}));
    // Lines that do not fit the height are dropped when truncating.
    TextGenerationSettings truncate = Size(10);
    truncate.truncate = true;
    // Lines are 10 high, so two take 20 of the 25 and a third would need 30.
    EXPECT_EQ(TextLayout::Generate("a\nb\nc", truncate, {0, 0, 40, 25}).lines.size(), 2u);

    TextGenerationSettings centred = Size(10);
    centred.alignment = TextAnchor::MiddleCenter;
    // The text is 10 x 10 in a 100 x 100 box, which leaves 45 on each side; the second glyph
    // starts 5 further on.
    const TextLayoutResult r = TextLayout::Generate("ab", centred, {0, 0, 100, 100});
    ASSERT_EQ(r.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(r.glyphs[0].box.x, 45.0f);
    EXPECT_FLOAT_EQ(r.glyphs[0].box.y, 45.0f);
    EXPECT_FLOAT_EQ(r.glyphs[1].box.x, 50.0f);

    // Eight hex digits carry alpha last: 80 is 128 of 255. The character outside the tag keeps the
    // default white.
    const TextLayoutResult rich = TextLayout::Generate("a<color=#00FF0080>b</color>", Size(10), box);
    ASSERT_EQ(rich.glyphs.size(), 2u);
    EXPECT_EQ(rich.glyphs[0].color, Color::white);
    EXPECT_NEAR(rich.glyphs[1].color.g, 1.0f, 1e-6f);
    EXPECT_NEAR(rich.glyphs[1].color.a, 128.0f / 255.0f, 1e-6f);
}

TEST(TextTest, TextComponentsUseTheirRectAndFontSettings) {
    TestWorld world;
    RectTransform* rt = MakeRect("Label", nullptr, Centred({100, 20}));
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetText("abcdefghij");
    text->SetFontSize(30);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(40);
    // At 20 the ten characters are exactly 100 wide; at 21 they wrap and need two lines.
    EXPECT_EQ(text->cachedFontSize(), 20);
    // Ten characters at the set size of 30 are 15 wide each, although 20 is the size drawn.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 150.0f);  // the preferred size ignores best fit
    text->Rebuild();
    // Four vertices for each of the ten characters.
    EXPECT_EQ(text->canvasRenderer().vertices().size(), 40u);

    RectTransform* tmpRect = MakeRect("Tmp", nullptr, Centred({200, 50}));
    auto* tmp = tmpRect->gameObject()->AddComponent<UIDistanceFieldText>();
    tmp->SetText("ab");
    EXPECT_FLOAT_EQ(tmp->fontSize(), 36.0f);
    EXPECT_FLOAT_EQ(tmp->preferredWidth(), 36.0f);
    tmp->SetMargin({5, 0, 5, 0});
    // Four characters at 36 take 72, and the left and right margins add 5 each.
    EXPECT_FLOAT_EQ(tmp->GetPreferredValues("abcd").x, 82.0f);
    tmp->SetFontStyle(FontStyles::UpperCase);
    // The style changes the laid out text, while the text that was set stays in lower case.
    EXPECT_EQ(tmp->GenerateLayout().lines.at(0).text, "AB");
    tmp->SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(tmp->color().a, 0.25f);
    tmp->SetEnableAutoSizing(true);
    // 20 characters in 190 x 50: two lines fit at 25 (15 + 5 characters), not at 26.
    tmp->SetText("abcdefghijklmnopqrst");
    // The margins set above still apply, hence 190 of the 200. At 26 two lines would be 52 high,
    // more than the 50 there is.
    EXPECT_FLOAT_EQ(tmp->fontSizeDrawn(), 25.0f);

    // In the world a font size of 10 makes one-unit lines.
    RectTransform* worldRect = MakeRect("WorldLabel", nullptr, Centred({20, 5}));
    auto* label = worldRect->gameObject()->AddComponent<WorldDistanceFieldText>();
    label->SetText("Hit");
    label->SetFontSize(10);
    EXPECT_FLOAT_EQ(label->preferredHeight(), 1.0f);
    EXPECT_FLOAT_EQ(label->preferredWidth(), 1.5f);
}
