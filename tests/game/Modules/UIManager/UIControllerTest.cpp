/*
 * Checks how the controller finds pages, shows and hides them and passes on their events. Probe
 * pages are placed under a root canvas, Build initialises the controller, and the tests call the
 * static ShowPage and HidePage. The controller starts a page's animation, and the page answers
 * through OnPageOpened or OnPageClosed, either inside the call or when the test calls FinishShow
 * or FinishHide. That makes the time between request and answer visible, where most of the rules
 * on callbacks and touches apply.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "game/Modules/UIManager/Overlay.h"
#include "game/Modules/UIManager/UIController.h"
#include "game/Modules/UIManager/UIPage.h"
#include "tests/game/Scripts/UI/UiFrameworkWorld.h"

using namespace Vornay;

namespace {

// A page whose animations finish when the test says so, or at once.
class ProbePage : public UIPage {
public:
    // Counters and switches are public so that a test can set up the page and read it directly.
    int initialised = 0;
    int showPages = 0;
    int shows = 0;
    int hides = 0;
    bool instantShow = false;
    bool instantHide = false;

    void Initialise() override { ++initialised; }
    void OnShowPage() override { ++showPages; }
    void PlayShowAnimation() override {
        ++shows;
        // Answers while the controller is still inside ShowPage, which is the earliest moment a
        // report can come.
        if (instantShow) UIController::OnPageOpened(this);
    }
    void PlayHideAnimation() override {
        ++hides;
        if (instantHide) UIController::OnPageClosed(this);
    }
    // Stands for the end of a show animation. A test may also leave it out, and the page then
    // remains in the middle of opening.
    void FinishShow() { UIController::OnPageOpened(this); }
    void FinishHide() { UIController::OnPageClosed(this); }
    [[nodiscard]] bool CanvasOn() const { return Canvas()->enabled(); }
    [[nodiscard]] bool RaycasterOn() const { return GraphicRaycaster()->enabled(); }
};
// Three classes without code of their own: the controller tells pages apart by class, so a test
// needs a separate one for each page.
class GamePage : public ProbePage {};
class MenuPage : public ProbePage {};
class ShopPage : public ProbePage {};

class UIControllerTest : public uifwtest::UiFrameworkWorld {
protected:
    UIControllerTest() {
        // Must be set before Initialise, which throws when no page of this class is found.
        UIController::SetGamePageClass(std::type_index(typeid(GamePage)));
        camera = MakeMainCamera(0.5f);
        root = MakeCanvas("Main Canvas");
        scaler = root->gameObject()->AddComponent<engine::CanvasScaler>();
    }

    template <class T>
    T* AddPage(const std::string& name, engine::Transform* parent = nullptr) {
        // Without a parent the page becomes a direct child of the root canvas, which it must be to
        // get registered.
        engine::Canvas* canvas = MakeCanvas(name, parent ? parent : root->transform());
        return canvas->gameObject()->template AddComponent<T>();
    }

    // Pages must be added before this is called, because they are collected once here. Pages are
    // registered by the first call and set up by the second.
    UIController* Build() {
        controller = root->gameObject()->AddComponent<UIController>();
        controller->Initialise();
        controller->InitialisePages();
        return controller;
    }

    // Records every opened and closed event with the page's class.
    struct Journal {
        std::vector<std::string> lines;
        engine::EventToken opened = 0;
        engine::EventToken closed = 0;
        Journal() {
            // The handler captures this journal, so the token is kept to take the handler off
            // again.
            opened = UIController::OnPageOpenedEvent().Add([this](UIPage* page, std::type_index type) {
                // Whether the page counts as displayed is read at the moment of the event, so a
                // line also records how far the controller had got.
                lines.push_back(std::string("opened ") + Name(type) + (page->IsPageDisplayed() ? " shown" : " hidden"));
            });
            closed = UIController::OnPageClosedEvent().Add([this](UIPage* page, std::type_index type) {
                lines.push_back(std::string("closed ") + Name(type) + (page->IsPageDisplayed() ? " shown" : " hidden"));
            });
        }
        // The events are static and outlive the journal. A handler left behind would write into a
        // destroyed object.
        ~Journal() {
            UIController::OnPageOpenedEvent().Remove(opened);
            UIController::OnPageClosedEvent().Remove(closed);
        }
        static const char* Name(std::type_index type) {
            if (type == typeid(GamePage)) return "game";
            if (type == typeid(MenuPage)) return "menu";
            if (type == typeid(ShopPage)) return "shop";
            return "?";
        }
    };

    engine::Camera* camera = nullptr;
    engine::Canvas* root = nullptr;
    engine::CanvasScaler* scaler = nullptr;
    UIController* controller = nullptr;
};

}  // namespace

TEST_F(UIControllerTest, RegistersDirectChildPagesByExactClassAndStartsThemHidden) {
    auto* game = AddPage<GamePage>("Game");
    MakeRect("Decoration", root->transform());
    auto* menu = AddPage<MenuPage>("Menu");
    // Sits below the menu and not below the root, so it must be missing from the two pages counted
    // next.
    AddPage<ShopPage>("Nested shop", menu->transform());
    Build();

    ASSERT_EQ(UIController::Pages().size(), 2u);
    EXPECT_EQ(UIController::Pages()[0].Get(), game);
    EXPECT_EQ(UIController::Pages()[1].Get(), menu);
    EXPECT_EQ(UIController::GetPage<MenuPage>(), menu);
    EXPECT_EQ(UIController::GamePage<GamePage>(), game);
    // A base class is no key, and grandchildren are never looked at.
    EXPECT_THROW((void)UIController::GetPage<ProbePage>(), std::out_of_range);
    // An unregistered class throws and is not quietly ignored.
    EXPECT_THROW(UIController::ShowPage<ShopPage>(), std::out_of_range);

    for (ProbePage* page : std::vector<ProbePage*>{game, menu}) {
        EXPECT_EQ(page->initialised, 1);
        EXPECT_FALSE(page->IsPageDisplayed());
        // A hidden page has its canvas switched off while its raycaster may stay on, as the game
        // page's does.
        EXPECT_FALSE(page->CanvasOn());
    }
    EXPECT_TRUE(game->RaycasterOn());
    EXPECT_EQ(UIController::MainCanvas(), root);
    EXPECT_EQ(UIController::Instance(), controller);
}

TEST_F(UIControllerTest, TabletTestSetsTheScalerMatch) {
    struct Case {
        float aspect;
        bool tablet;
        float match;
    };
    AddPage<GamePage>("Game");
    // The limit is 9 / 16 = 0.5625, and only a wider screen counts as a tablet. The value is exact
    // in binary, so the first row tests the limit itself.
    for (const Case c : {Case{0.5625f, false, 0.0f}, Case{0.5626f, true, 1.0f}}) {
        camera->SetAspect(c.aspect);
        auto* ui = root->gameObject()->AddComponent<UIController>();
        ui->Initialise();
        EXPECT_EQ(UIController::IsTablet(), c.tablet) << c.aspect;
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match) << c.aspect;
        // The controller is removed before the next row adds another to the same root.
        engine::Object::Destroy(ui);
        Frame();
    }
}

TEST_F(UIControllerTest, SetupErrorsThrow) {
    AddPage<MenuPage>("Menu");
    auto* ui = root->gameObject()->AddComponent<UIController>();
    // No in-game page.
    EXPECT_THROW(ui->Initialise(), std::out_of_range);
    // Adds the missing game page so that the second attempt gets past the first error and fails on
    // the repeated menu class alone.
    AddPage<GamePage>("Game");
    AddPage<MenuPage>("Menu again");
    EXPECT_THROW(ui->Initialise(), std::invalid_argument);
}

TEST_F(UIControllerTest, ShowAndHideRunTheAnimationsEventsAndCallback) {
    auto* game = AddPage<GamePage>("Game");
    auto* menu = AddPage<MenuPage>("Menu");
    Build();
    Journal journal;

    UIController::ShowPage<MenuPage>();
    EXPECT_EQ(menu->showPages, 1);
    EXPECT_EQ(menu->shows, 1);
    EXPECT_TRUE(menu->IsPageDisplayed());
    EXPECT_TRUE(menu->CanvasOn());
    EXPECT_TRUE(menu->RaycasterOn());
    // The opened event comes from this report and not from ShowPage, which is why the journal gets
    // just one line for the showing.
    menu->FinishShow();
    // Shown already: nothing at all.
    UIController::ShowPage<MenuPage>();
    EXPECT_EQ(menu->showPages, 1);
    EXPECT_EQ(menu->shows, 1);

    // Switches the game page's touches off, so that finding them on after the menu has closed
    // shows that closing brought them back.
    UIController::SetGameUIInputState(false);
    int closed = 0;
    UIController::HidePage<MenuPage>([&] { ++closed; });
    // While it hides it is still shown but takes no touches.
    EXPECT_TRUE(menu->IsPageDisplayed());
    EXPECT_FALSE(menu->RaycasterOn());
    EXPECT_EQ(closed, 0);
    // Only now does the page go: the callback runs, the canvas is switched off and the closed
    // event is sent.
    menu->FinishHide();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(menu->IsPageDisplayed());
    EXPECT_FALSE(menu->CanvasOn());
    EXPECT_TRUE(game->RaycasterOn());
    // Stray reports of a finished hide change nothing.
    menu->FinishHide();
    // The callback was used up by the first report, so a second one finds nothing to run.
    EXPECT_EQ(closed, 1);

    // Hiding a page that is not shown calls back at once, with no event.
    UIController::HidePage<MenuPage>([&] { ++closed; });
    EXPECT_EQ(closed, 2);
    // Still one: the second HidePage played no animation, since the menu was already gone.
    EXPECT_EQ(menu->hides, 1);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"opened menu shown", "closed menu hidden"}));
}

TEST_F(UIControllerTest, AnimationsThatEndAtOnceReportInsideTheCalls) {
    AddPage<GamePage>("Game");
    auto* menu = AddPage<MenuPage>("Menu");
    Build();
    Journal journal;
    menu->instantShow = true;
    menu->instantHide = true;
    UIController::ShowPage<MenuPage>();
    int closed = 0;
    // The page reports its end from inside this call, so the callback has to be stored before the
    // animation starts or it would be missed here.
    UIController::HidePage<MenuPage>([&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(menu->CanvasOn());
    // The opened event comes before ShowPage switched the canvas on.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"opened menu hidden", "closed menu hidden"}));
}

TEST_F(UIControllerTest, EachPageKeepsItsOwnCloseCallback) {
    AddPage<GamePage>("Game");
    auto* menu = AddPage<MenuPage>("Menu");
    auto* shop = AddPage<ShopPage>("Shop");
    Build();
    UIController::ShowPage<MenuPage>();
    UIController::ShowPage<ShopPage>();
    std::vector<std::string> calls;
    UIController::HidePage<MenuPage>([&] { calls.push_back("menu"); });
    UIController::HidePage<ShopPage>([&] { calls.push_back("shop"); });
    // The pages finish in the opposite order to the one they were hidden in, so neither a single
    // shared callback nor a queue would give the right result.
    shop->FinishHide();
    menu->FinishHide();
    EXPECT_EQ(calls, (std::vector<std::string>{"shop", "menu"}));

    // A second hide of the same page replaces the callback and plays the animation once.
    UIController::ShowPage<MenuPage>();
    calls.clear();
    UIController::HidePage<MenuPage>([&] { calls.push_back("first"); });
    UIController::HidePage<MenuPage>([&] { calls.push_back("second"); });
    // One of these is from the first part of the test, so the two calls just made started a single
    // animation.
    EXPECT_EQ(menu->hides, 2);
    menu->FinishHide();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(UIControllerTest, ShowingAPageThatIsHidingCallsTheHideOff) {
    AddPage<GamePage>("Game");
    auto* menu = AddPage<MenuPage>("Menu");
    Build();
    Journal journal;
    UIController::ShowPage<MenuPage>();
    int closed = 0;
    UIController::HidePage<MenuPage>([&] { ++closed; });
    // The menu is still displayed at this point, but as it is on its way out the call is not
    // ignored as it is for a page that is simply shown. It plays the show animation again and
    // gives the touches back.
    UIController::ShowPage<MenuPage>();
    EXPECT_EQ(menu->shows, 2);
    EXPECT_TRUE(menu->RaycasterOn());
    // The old hide animation ends late: the page stays up and the dropped callback never runs.
    menu->FinishHide();
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(menu->IsPageDisplayed());
    EXPECT_TRUE(menu->CanvasOn());
    // Empty on both counts: FinishShow was never called, and the late end of the hide was not
    // taken as a close.
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(UIControllerTest, ResetPagesUnloadsShownPagesSilently) {
    AddPage<GamePage>("Game");
    auto* menu = AddPage<MenuPage>("Menu");
    Build();
    Journal journal;
    UIController::ShowPage<MenuPage>();
    // No FinishHide follows, so the page must be down when the call returns, without waiting for
    // an animation.
    UIController::ResetPages();
    EXPECT_FALSE(menu->IsPageDisplayed());
    EXPECT_FALSE(menu->CanvasOn());
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(UIControllerTest, PointsBehindTheCameraAreProjectedFromThePlaneInFront) {
    AddPage<GamePage>("Game");
    Build();
    engine::Transform* target = world.Create("Target")->transform();
    struct Case {
        engine::Vector3 point;
        engine::Vector3 projected;
    };
    // The first point lies in front and is used as it is. The second has z = -5 and is moved to z
    // = 1 with x and y kept, since projecting a point behind the camera would mirror it.
    const Case cases[] = {
        {{1.0f, 2.0f, 10.0f}, {1.0f, 2.0f, 10.0f}},
        {{1.0f, 0.0f, -5.0f}, {1.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        // The offset is taken off here and passed to the call below, which adds it again and so
        // arrives at the point in the table.
        target->SetPosition(c.point - engine::Vector3(0.0f, 1.0f, 0.0f));
        const engine::Vector3 s = UIController::FixUIElementToWorld(target, {0.0f, 1.0f, 0.0f});
        const engine::Vector3 expected = camera->WorldToScreenPoint(c.projected);
        EXPECT_NEAR(s.x, expected.x, 1e-3f);
        EXPECT_NEAR(s.y, expected.y, 1e-3f);
        // The depth that WorldToScreenPoint returns is dropped, so the result is a flat screen
        // position.
        EXPECT_EQ(s.z, 0.0f);
    }
}

TEST_F(UIControllerTest, DestroyingTheControllerForgetsTheSceneAndTheOverlay) {
    AddPage<GamePage>("Game");
    Build();
    ASSERT_NE(Overlay::Panel(), nullptr);
    // Destroys the canvas that carries the controller, not the controller itself, as happens when
    // a scene goes away.
    engine::Object::Destroy(root->gameObject());
    Frame();
    EXPECT_EQ(UIController::Instance(), nullptr);
    EXPECT_EQ(UIController::MainCanvas(), nullptr);
    EXPECT_EQ(Overlay::Panel(), nullptr);
    // The cloud and the notch fitter are let go along with the controller, so no static pointer to
    // them is left over.
    EXPECT_EQ(FloatingCloud::Instance(), nullptr);
    EXPECT_EQ(NotchSaveArea::Instance(), nullptr);
    // The page registry is emptied as well, so even the game page is no longer found.
    EXPECT_THROW(UIController::ShowPage<GamePage>(), std::out_of_range);
    // With no game page there is nothing to switch.
    UIController::SetGameUIInputState(false);
}
