/*
 * Checks that registered rectangles have their anchors fitted to the screen's safe area. The
 * fixture sets a 1000 x 2000 screen and hands one panel to the fitter, and the tests call
 * Initialise, change the screen and read the anchors. An anchor is the area's edge divided by the
 * screen's size. Registration and the last area are static state, which is why Clear runs after a
 * test and between table rows.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/math/Rect.h"
#include "game/Modules/UIManager/NotchSaveArea.h"
#include "tests/game/Scripts/UI/UiFrameworkWorld.h"

using namespace Vornay;
using engine::Rect;
using engine::Vector2;

namespace {

class NotchSaveAreaTest : public uifwtest::UiFrameworkWorld {
protected:
    NotchSaveAreaTest() {
        engine::Screen::SetSize(1000, 2000);
        // Leaves 100 pixels free at the bottom and the top: 100 / 2000 = 0.05 and (100 + 1800) /
        // 2000 = 0.95 are the y anchors expected later.
        engine::Screen::SetSafeArea(Rect(0.0f, 100.0f, 1000.0f, 1800.0f));
        panel = MakeRect("Safe", nullptr);
        area.safePanels.emplace_back(panel);
    }
    ~NotchSaveAreaTest() override { NotchSaveArea::Clear(); }

    NotchSaveArea area;
    engine::RectTransform* panel = nullptr;
};

}  // namespace

TEST_F(NotchSaveAreaTest, BothAnchorCornersFollowTheSafeArea) {
    struct Case {
        const char* name;
        bool conformX;
        bool conformY;
        Rect safeArea;
        Vector2 min;
        Vector2 max;
    };
    // On x the area gives 20 / 1000 = 0.02 and (20 + 960) / 1000 = 0.98. An axis that is not
    // conformed spans 0 to 1.
    const Case cases[] = {
        {"both axes", true, true, Rect(20.0f, 100.0f, 960.0f, 1800.0f), {0.02f, 0.05f}, {0.98f, 0.95f}},
        {"x kept whole", false, true, Rect(20.0f, 100.0f, 960.0f, 1800.0f), {0.0f, 0.05f}, {1.0f, 0.95f}},
        {"y kept whole", true, false, Rect(20.0f, 100.0f, 960.0f, 1800.0f), {0.02f, 0.0f}, {0.98f, 1.0f}},
    };
    for (const Case& c : cases) {
        // Clearing and resetting the anchors to the middle makes a row prove its own fit, since
        // 0.5 is no expected value.
        NotchSaveArea::Clear();
        panel->SetAnchorMin({0.5f, 0.5f});
        panel->SetAnchorMax({0.5f, 0.5f});
        engine::Screen::SetSafeArea(c.safeArea);
        area.conformX = c.conformX;
        area.conformY = c.conformY;
        area.Initialise();
        EXPECT_NEAR(panel->anchorMin().x, c.min.x, 1e-5f) << c.name;
        EXPECT_NEAR(panel->anchorMin().y, c.min.y, 1e-5f) << c.name;
        EXPECT_NEAR(panel->anchorMax().x, c.max.x, 1e-5f) << c.name;
        EXPECT_NEAR(panel->anchorMax().y, c.max.y, 1e-5f) << c.name;
    }
}

TEST_F(NotchSaveAreaTest, ScreenChangesAndNewRectsAreFittedAtOnce) {
    engine::RectTransform* early = MakeRect("Registered early", nullptr);
    NotchSaveArea::RegisterRectTransform(early);
    // Nothing is applied before the page controller sets the fitter up.
    EXPECT_EQ(early->anchorMax(), Vector2(0.5f, 0.5f));
    area.Initialise();
    EXPECT_NEAR(early->anchorMax().y, 0.95f, 1e-5f);

    // Rotating the phone reports a new size and safe area.
    engine::Screen::SetSize(2000, 1000);
    // Between these two calls the old area is paired with the new size. The checks look only at
    // the state after both, where 100 / 2000 = 0.05.
    engine::Screen::SetSafeArea(Rect(100.0f, 0.0f, 1800.0f, 1000.0f));
    EXPECT_NEAR(panel->anchorMin().x, 0.05f, 1e-5f);
    EXPECT_NEAR(panel->anchorMax().y, 1.0f, 1e-5f);

    engine::RectTransform* late = MakeRect("Registered late", nullptr);
    // The fitter is already set up, so registering fits the rectangle at once: (100 + 1800) / 2000
    // = 0.95.
    NotchSaveArea::RegisterRectTransform(late);
    EXPECT_NEAR(late->anchorMax().x, 0.95f, 1e-5f);
    EXPECT_NEAR(late->anchorMin().x, 0.05f, 1e-5f);

    // A rect that went away is dropped, the others still follow.
    engine::Object::Destroy(early->gameObject());
    engine::Screen::SetSafeArea(Rect(200.0f, 0.0f, 1600.0f, 1000.0f));
    EXPECT_NEAR(late->anchorMin().x, 0.1f, 1e-5f);

    // After Clear the screen no longer moves anything.
    NotchSaveArea::Clear();
    engine::Screen::SetSafeArea(Rect(0.0f, 0.0f, 2000.0f, 1000.0f));
    // The new area starts at 0, so an anchor still at 0.1 shows that the change was not followed.
    EXPECT_NEAR(late->anchorMin().x, 0.1f, 1e-5f);
}

TEST_F(NotchSaveAreaTest, AreasGivingNegativeAnchorsAreNotApplied) {
    // The left edge gives -10 / 1000 = -0.01. The whole fit is skipped, so the y anchors stay put
    // too, but the area is still remembered as the last one seen.
    engine::Screen::SetSafeArea(Rect(-10.0f, 100.0f, 1000.0f, 1800.0f));
    area.Initialise();
    EXPECT_EQ(panel->anchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(NotchSaveArea::LastSafeArea(), Rect(-10.0f, 100.0f, 1000.0f, 1800.0f));
    // A usable area arrives with the screen's notice.
    engine::Screen::SetSafeArea(Rect(0.0f, 100.0f, 1000.0f, 1800.0f));
    EXPECT_NEAR(panel->anchorMin().y, 0.05f, 1e-5f);
    // Without a change only a forced refresh re-applies.
    panel->SetAnchorMin({0.5f, 0.5f});
    // The area equals the remembered one, so an unforced refresh leaves the hand-set anchor alone.
    NotchSaveArea::Refresh(false);
    EXPECT_EQ(panel->anchorMin(), Vector2(0.5f, 0.5f));
    NotchSaveArea::Refresh(true);
    EXPECT_NEAR(panel->anchorMin().y, 0.05f, 1e-5f);
}
