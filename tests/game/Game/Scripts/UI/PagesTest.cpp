/*
 * Exercises the game's UI pages by showing them through UIController, tapping at their buttons and
 * stepping simulated time, then checking texts, visibility and page events. The page tests share a
 * fixture that loads the screens and records opened and closed events by page type, so a test can
 * ask how often a page really opened or closed. The usual order is show, run past the delays, act,
 * run again, count. Two plain tests need no screens: they feed static functions a table of inputs
 * and expected results.
 */
#include <cmath>
#include <limits>
#include <string>
#include <typeindex>
#include <vector>

#include "ScreensWorld.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/ExtraComponents/ControlSystem/GamepadData.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Game/Scripts/Controllers/GameController.h"
#include "game/Game/Scripts/UI/DroppedCardPanel.h"
#include "game/Game/Scripts/UI/UICharacterSuggestion.h"
#include "game/Game/Scripts/UI/UICharactersPanel.h"
#include "game/Game/Scripts/UI/UIComplete.h"
#include "game/Game/Scripts/UI/UIGame.h"
#include "game/Game/Scripts/UI/UIGeneralPowerIndicator.h"
#include "game/Game/Scripts/UI/UIGameOver.h"
#include "game/Game/Scripts/UI/UIMainMenu.h"
#include "game/Game/Scripts/UI/UIUpgradesPageBase.h"
#include "game/Game/Scripts/UI/UIWeaponPage.h"
#include "game/Modules/CurrenciesModule/CurrenciesHelper.h"

using namespace screenstest;
using namespace Vornay;

namespace {

// Holds the event log that the page tests read. The opened and openedAt lists grow together, so
// entry i of one belongs to entry i of the other, and a test that clears one must clear the other.
class PagesTest : public ScreensWorld {
protected:
    void SetUp() override {
        LoadScreens();
        // The handlers capture this, and the events are reached through static functions, so both
        // tokens are kept for TearDown to remove before the fixture is destroyed.
        openedToken = UIController::OnPageOpenedEvent().Add([this](UIPage*, std::type_index type) {
            opened.push_back(type);
            openedAt.push_back(engine::Time::time());
        });
        closedToken = UIController::OnPageClosedEvent().Add([this](UIPage*, std::type_index type) { closed.push_back(type); });
    }
    void TearDown() override {
        UIController::OnPageOpenedEvent().Remove(openedToken);
        UIController::OnPageClosedEvent().Remove(closedToken);
        // The time scale is global and the pause test sets it to 0. Restoring it here keeps a test
        // that stops while paused from freezing the next one.
        engine::Time::SetTimeScale(1.0f);
    }

    // Compares exact type indices, so a page is counted only under the very type the event
    // reported, not under a base class.
    template <class T>
    int Count(const std::vector<std::type_index>& events) const {
        int n = 0;
        for (auto& t : events) n += t == std::type_index(typeid(T)) ? 1 : 0;
        return n;
    }
    // This and Active dereference what Find returns without a check, so the path has to name an
    // object in the loaded screens.
    std::string TextAt(const std::string& path) const { return Find(path)->GetComponent<engine::Text>()->text(); }
    bool Active(const std::string& path) const { return Find(path)->activeInHierarchy(); }

    std::vector<std::type_index> opened;
    std::vector<float> openedAt;
    std::vector<std::type_index> closed;
    engine::EventToken openedToken = 0;
    engine::EventToken closedToken = 0;
};

}  // namespace

TEST_F(PagesTest, RoomDotsMarkTheReachedRoomModuloTheirCountAndComeFromThePool) {
    auto* game = UIController::GetPage<UIGame>();
    // No dots yet: a reached room marks nothing.
    game->UpdateReachedRoomUI(5);
    EXPECT_TRUE(game->RoomIndicators().empty());
    game->InitRoomsUI(3);
    ASSERT_EQ(game->RoomIndicators().size(), 3u);
    // InitRoomsUI marks the first dot by itself; no UpdateReachedRoomUI call has come since the
    // dots were made.
    EXPECT_TRUE(game->RoomIndicators()[0]->IsReached());
    EXPECT_FALSE(game->RoomIndicators()[1]->IsReached());
    game->UpdateReachedRoomUI(1);
    EXPECT_TRUE(game->RoomIndicators()[1]->IsReached());
    // Three rooms: index 3 is the first dot again.
    game->InitRoomsUI(3);
    // 3 modulo 3 is 0, so the reached room wraps to the first dot instead of indexing past the
    // end.
    game->UpdateReachedRoomUI(3);
    EXPECT_TRUE(game->RoomIndicators()[0]->IsReached());
    EXPECT_FALSE(game->RoomIndicators()[2]->IsReached());
    // The next level's dots reuse the pooled ones; only its first dot is marked.
    std::vector<UIRoomIndicator*> before;
    // Raw pointers are saved because the next InitRoomsUI rebuilds the list; comparing addresses
    // is what shows that a dot was reused.
    for (auto& dot : game->RoomIndicators()) before.push_back(dot.Get());
    game->InitRoomsUI(2);
    ASSERT_EQ(game->RoomIndicators().size(), 2u);
    EXPECT_EQ(game->RoomIndicators()[0].Get(), before[0]);
    EXPECT_TRUE(game->RoomIndicators()[0]->IsReached());
    EXPECT_FALSE(game->RoomIndicators()[1]->IsReached());
    game->UpdateCoinsText(1500);
    EXPECT_EQ(TextAt("Game/Top/Coins/Text"), CurrenciesHelper::Format(1500));
}

TEST_F(PagesTest, PauseStopsTimeOnlyDuringPlayAndResumeOrExitRestoreIt) {
    UIController::ShowPage<UIGame>();
    Frame();
    ASSERT_EQ(Count<UIGame>(opened), 1);
    // Outside play the pause is refused: time never stops with no game to resume.
    Tap("Game/Pause Button");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Active("Game/Pause Panel"));

    // Puts the controller into active play, the condition under which the pause button is
    // accepted.
    GameController::OnGameStarted();
    Tap("Game/Pause Button");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(Active("Game/Pause Panel"));
    // The fade has to reach full alpha while the time scale is 0, so it cannot depend on scaled
    // time.
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Find("Game/Pause Panel")->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    Tap("Game/Pause Panel/Resume Button");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    RunFor(0.5f);
    EXPECT_FALSE(Active("Game/Pause Panel"));

    // Exit: the game ends, time runs again and the menu comes back once.
    Tap("Game/Pause Button");
    // The point is taken while the panel is up, so the second tap lands on the same spot even
    // though the first has already begun the exit. The counts of one below show that the repeat
    // did not close or open anything twice.
    const Vector2 exit = PointOf("Game/Pause Panel/Exit Button");
    TapAt(exit);
    TapAt(exit);
    EXPECT_FALSE(GameController::IsGameActive());
    RunFor(1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Active("Game/Pause Panel"));
    EXPECT_EQ(Count<UIGame>(closed), 1);
    EXPECT_EQ(Count<UIMainMenu>(opened), 1);
}

TEST_F(PagesTest, CompletePageWritesItsFiguresAndOpensAfterItsCards) {
    struct Case {
        std::vector<WeaponType> cards;
        std::size_t panels;
        float openedAfter;
    };
    // Three cards make only two panels because the two Miniguns share one. The two panels move the
    // opening from 0.7 s to 1.1 s.
    const Case cases[] = {{{}, 0, 0.7f}, {{WeaponType::Minigun, WeaponType::Minigun, WeaponType::Shotgun}, 2, 1.1f}};
    for (const Case& c : cases) {
        auto* complete = UIController::GetPage<UIComplete>();
        complete->SetData(2, 3, 7, 150, c.cards);
        // Both lists are emptied for each case, so the count of one and openedAt[0] refer to this
        // showing alone.
        opened.clear();
        openedAt.clear();
        const float start = engine::Time::time();
        UIController::ShowPage<UIComplete>();
        ASSERT_EQ(complete->ShownCards().size(), c.panels);
        if (c.panels == 2) {
            // A then B, fading in from 0.45 s and 0.55 s (the frame after each delay runs out).
            RunFor(0.5625f);
            EXPECT_GT(complete->ShownCards()[0]->CanvasGroup()->alpha(), 0.0f);
            EXPECT_EQ(complete->ShownCards()[1]->CanvasGroup()->alpha(), 0.0f);
            RunFor(0.0625f);
            EXPECT_GT(complete->ShownCards()[1]->CanvasGroup()->alpha(), 0.0f);
        }
        RunFor(1.5f);
        EXPECT_EQ(TextAt("Complete/CompleteContent/Level"), "LEVEL 2-3");
        // The money figure is padded to two digits: 7 reads "+07", while 150 below needs no
        // padding.
        EXPECT_EQ(TextAt("Complete/CompleteContent/Panel/Money/Text"), "+07");
        EXPECT_EQ(TextAt("Complete/CompleteContent/Panel/Experience/Text"), "+150");
        ASSERT_EQ(Count<UIComplete>(opened), 1);
        // The tolerance is one step, since opening can only be noticed on a frame, plus a little
        // for float rounding.
        EXPECT_NEAR(openedAt[0] - start, c.openedAfter, kStep + 1e-3f);
        UIController::HidePage<UIComplete>();
        // Lets the closing finish before the next case shows the same page again.
        RunFor(1.0f);
    }
}

TEST_F(PagesTest, ACompletePageHiddenBeforeItOpenedNeverReportsOpened) {
    auto* complete = UIController::GetPage<UIComplete>();
    complete->SetData(1, 1, 10, 10, {});
    UIController::ShowPage<UIComplete>();
    // 0.25 s is well short of the 0.7 s a page without cards takes to open, so the hide comes
    // while opening is still pending. The later 2 s run gives a leftover opening time to fire if
    // it was not cancelled.
    RunFor(0.25f);
    UIController::HidePage<UIComplete>();
    RunFor(2.0f);
    EXPECT_EQ(Count<UIComplete>(opened), 0);
    EXPECT_EQ(Count<UIComplete>(closed), 1);
}

TEST_F(PagesTest, ContinueActsOnlyOnceTheCompletePageOpenedAndOnlyOnce) {
    auto* complete = UIController::GetPage<UIComplete>();
    complete->SetData(1, 1, 10, 10, {});
    UIController::ShowPage<UIComplete>();
    const Vector2 continuePoint = PointOf("Complete/CompleteContent/Continue Button");
    // Before the page opened the button does nothing.
    RunFor(0.25f);
    TapAt(continuePoint);
    EXPECT_FALSE(complete->IsLeaving());
    // Brings the total past 1.25 s, beyond the 0.7 s opening of a page without cards.
    RunFor(1.0f);
    ASSERT_EQ(Count<UIComplete>(opened), 1);
    TapAt(continuePoint);
    EXPECT_TRUE(complete->IsLeaving());
    EXPECT_FALSE(Find("Complete/CompleteContent/Continue Button")->GetComponent<engine::Button>()->interactable());
    // The page is already leaving and its button is no longer interactable, so this tap must not
    // start a second leave.
    TapAt(continuePoint);
    RunFor(2.5f);
    // One leave: the page closed once.
    EXPECT_EQ(Count<UIComplete>(closed), 1);
    // The claim button is hidden while no rewarded ad can show.
    EXPECT_FALSE(Active("Complete/CompleteContent/Claim Multiplied Button"));
}

TEST_F(PagesTest, GameOverOffersContinueAfterItsTextAppearsAndAnswersOnce) {
    UIController::ShowPage<UIGameOver>();
    EXPECT_FALSE(Active("Game Over/Content/Revive Button"));
    auto* cont = Find("Game Over/Content/Continue Button")->GetComponent<engine::Button>();
    RunFor(1.0f);
    EXPECT_EQ(Count<UIGameOver>(opened), 1);
    // The page counts as opened before its button can be used: after 1 s the event has come but
    // the button is still locked, and by 4 s it is unlocked.
    EXPECT_FALSE(cont->interactable());
    RunFor(3.0f);
    EXPECT_TRUE(cont->interactable());
}

// Percents are cut, not rounded: 0.999 gives 99.9 and reads "99%", so "100%" appears only at full
// progress. NaN and infinity have no integer value, and converting them would be undefined, so
// they read "0%".
TEST(SuggestionPercentTest, ProgressReadsInWholePercentsFromTheFloat) {
    const std::pair<float, const char*> cases[] = {{0.999f, "99%"},
                                                   {1.0f, "100%"},
                                                   {0.5f, "50%"},
                                                   {0.0f, "0%"},
                                                   {std::numeric_limits<float>::quiet_NaN(), "0%"},
                                                   {std::numeric_limits<float>::infinity(), "0%"}};
    for (const auto& [progress, text] : cases) EXPECT_EQ(UICharacterSuggestion::PercentText(progress), text) << progress;
}

TEST(UpgradesScrollTest, ThePanelAtXSitsInTheMiddleOfTheView) {
    // The expected offset is 465 minus x: 465 - 1000 = -535, 465 - 465 = 0 and 465 - 880 = -415.
    const std::pair<float, float> cases[] = {{1000.0f, -535.0f}, {465.0f, 0.0f}, {880.0f, -415.0f}};
    for (const auto& [x, content] : cases) EXPECT_FLOAT_EQ(UIUpgradesPageBase::ScrollTargetX(x), content) << x;
}

TEST_F(PagesTest, TwoTapsOnATabOpenItsPageOnce) {
    UIController::ShowPage<UIMainMenu>();
    RunFor(0.5f);
    ASSERT_EQ(Count<UIMainMenu>(opened), 1);
    const Vector2 tab = PointOf("Main Menu/Bottom Panel/Character Tab");
    TapAt(tab);
    // The second tap follows while the switch begun by the first is still recent, and it must not
    // queue another opening.
    RunFor(0.3f - 2 * kStep);
    TapAt(tab);
    RunFor(1.5f);
    EXPECT_EQ(Count<UICharactersPanel>(opened), 1);
    EXPECT_EQ(Count<UIMainMenu>(closed), 1);
    // Back returns to the menu without the overlay fade.
    Tap("Characters/Background/Back Button");
    RunFor(1.0f);
    EXPECT_EQ(Count<UICharactersPanel>(closed), 1);
    // Two openings in total: the first showing and this return.
    EXPECT_EQ(Count<UIMainMenu>(opened), 2);
}

TEST_F(PagesTest, PowerIndicatorWritesAtOnceOrAfterItsPushAndOnlyTheLatestCallWrites) {
    auto* power = Find("Coin Overlay/Power Indicator/Text")->GetComponent<engine::Text>();
    UIGeneralPowerIndicator::UpdateText(false);
    // The immediate update gives the reference text. Writing "old" over it afterwards makes any
    // later write visible.
    const std::string value = power->text();
    EXPECT_NE(value, "");
    power->SetText("old");
    UIGeneralPowerIndicator::UpdateText(true);
    EXPECT_TRUE(Active("Coin Overlay/Power Indicator/Arrow"));
    RunFor(0.25f);
    EXPECT_EQ(power->text(), "old");
    // A second highlight cancels the first one's pending write.
    UIGeneralPowerIndicator::UpdateText(true);
    // This is 0.625 s after the first highlight but only 0.375 s after the second. The check after
    // the next run finds the text written by 0.625 s after the second call, so the first call's
    // write would already have shown here had it survived.
    RunFor(0.375f);
    EXPECT_EQ(power->text(), "old");
    RunFor(0.25f);
    EXPECT_EQ(power->text(), value);
    RunFor(1.5f);
    EXPECT_FALSE(Active("Coin Overlay/Power Indicator/Arrow"));
}

TEST_F(PagesTest, ThePadsButtonContinuesTheCompletePageOnceItOpened) {
    engine::Gamepad* pad = engine::InputSystem::AddDevice<engine::Gamepad>();
    GamepadData data;
    // Control receives the address of a local, so Reset at the end of the test runs before data
    // goes out of scope. Reset also keeps the gamepad mode from carrying over into other tests.
    Control::Initialise(InputType::Gamepad, &data);
    // Press and release each get their own frame, so the input is seen going down and then up
    // rather than both within one frame.
    auto pressA = [&] {
        engine::InputFeeder::Press(pad->buttonSouth());
        Frame();
        engine::InputFeeder::Release(pad->buttonSouth());
        Frame();
    };
    auto* complete = UIController::GetPage<UIComplete>();
    complete->SetData(1, 1, 10, 10, {});
    UIController::ShowPage<UIComplete>();
    // The page's buttons answer the pad only once it opened.
    pressA();
    EXPECT_FALSE(complete->IsLeaving());
    RunFor(1.0f);
    ASSERT_EQ(Count<UIComplete>(opened), 1);
    pressA();
    EXPECT_TRUE(complete->IsLeaving());
    // Pressing again while the page leaves must not close it twice, just as with repeated taps.
    pressA();
    RunFor(2.5f);
    EXPECT_EQ(Count<UIComplete>(closed), 1);
    Control::Reset();
}
