#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/PathFollower.h"
#include "app/autopilot/ScreenReader.h"
#include "app/autopilot/Steering.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestKit.h"
#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/ExtraComponents/ControlSystem/GamepadControl.h"
#include "game/ExtraComponents/ControlSystem/Joystick.h"
#include "game/ExtraComponents/ControlSystem/KeyboardControl.h"

using namespace uitest;
using autopilot::PathFollower;
using autopilot::ScreenReader;
using autopilot::Steering;
using autopilot::Tapper;

namespace {

// A stand-in character: walks on the ground wherever the current control points, at 5 m/s.
class Walker : public Behaviour {
public:
    // Input longer than 1 is cut to length 1, so that two keys held together, (1, 0, 1) with
    // length 1.41, do not walk faster than one. Shorter input is kept, so a half-pushed stick
    // walks at half speed. With no control or no input the walker stays put.
    void Update() override {
        const Vornay::IControlBehavior* control = Vornay::Control::CurrentControl();
        if (!control || !control->IsMovementInputNonZero()) return;
        Vector3 move = control->MovementInput();
        if (move.magnitude() > 1.0f) move = move.normalized();
        transform()->SetPosition(transform()->position() + move * (5.0f * Time::deltaTime()));
    }
};

// Leaves height out, so points count as close when they are close on the floor plan.
float GroundDistance(const Vector3& a, const Vector3& b) { return Vector2(a.x - b.x, a.z - b.z).magnitude(); }

// ---- Steering through each device ----

// A portrait screen whose lower half is the joystick's touch zone, as on the game page.
class SteeringTest : public ::testing::TestWithParam<AutopilotInput> {
protected:
    TestWorld world;

    // Builds the same page for all three devices and then starts only the control under test, so
    // the walker cannot be moved by one of the others.
    void SetUp() override {
        Screen::SetSize(540, 960);
        MakeEventSystem();
        Canvas* canvas = MakeCanvas("Game");
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        // Anchored from (0, 0) to (1, 0.5) with no extra size, so it fills the lower half of the
        // canvas at whatever scale.
        zone = MakeRect("Joystick", canvas->transform(), {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {}, {0, 0}});
        zone->gameObject()->AddComponent<Image>()->SetColor({0, 0, 0, 0});
        auto* background = MakeRect("Background", zone, Centred({300, 300}))->gameObject()->AddComponent<Image>();
        auto* handle = MakeRect("Handle", background->transform(), Centred({120, 120}))->gameObject()->AddComponent<Image>();
        // The two pictures lie over the zone, so they must not catch touches themselves; a finger
        // put down on them has to reach the zone.
        background->SetRaycastTarget(false);
        handle->SetRaycastTarget(false);

        Vornay::Control::Initialise(GetParam() == AutopilotInput::Joystick   ? Vornay::InputType::UIJoystick
                                    : GetParam() == AutopilotInput::Keyboard ? Vornay::InputType::Keyboard
                                                                             : Vornay::InputType::Gamepad,
                                    nullptr);
        // The zone is switched off while the joystick is added and given its images, so the
        // component does not come to life with those two pointers still null.
        zone->gameObject()->SetActive(false);
        auto* joystick = zone->gameObject()->AddComponent<Vornay::Joystick>();
        joystick->backgroundImage = background;
        joystick->handleImage = handle;
        zone->gameObject()->SetActive(true);
        if (GetParam() == AutopilotInput::Joystick) joystick->Initialise(canvas);

        GameObject* host = world.Create("Controls");
        if (GetParam() == AutopilotInput::Keyboard) host->AddComponent<Vornay::KeyboardControl>()->Initialise();
        if (GetParam() == AutopilotInput::Gamepad) host->AddComponent<Vornay::GamepadControl>()->Initialise();
        walker = world.Create("Walker")->AddComponent<Walker>();
    }

    RectTransform* zone = nullptr;
    Walker* walker = nullptr;
};

// The goal is 5 m away, a 3-4-5 triangle, which takes 5 / 5 = 1 second or 60 frames at full speed.
// The limit of 90 leaves half as much again for starting up and for detours, while 300 only keeps
// a walker that never arrives from looping for ever.
TEST_P(SteeringTest, TheDeviceTakesTheStandInToThePointAndLetsGoThere) {
    Steering steering(GetParam());
    PathFollower follower;  // no mesh: the straight line
    const Vector3 goal{3, 0, 4};
    const Vector3 start = walker->transform()->position();
    int frames = 0;
    for (; frames < 300; ++frames) {
        const Vector2 d = follower.Direction(walker->transform()->position(), goal, 0.2f);
        // Steering comes before the check for arrival: the follower answers zero within 0.2 m of
        // the goal, and passing that zero on is what makes the device let go. Leaving the loop
        // first would keep it held.
        steering.Steer(d, zone->gameObject()->activeInHierarchy() ? zone : nullptr);
        if (d.sqrMagnitude() == 0.0f) break;
        world.Frame();
    }
    EXPECT_LT(frames, 300);
    EXPECT_LT(GroundDistance(walker->transform()->position(), goal), 0.4f);
    // Mostly forward: not much longer than the straight 5 m at 5 m/s.
    EXPECT_LT(frames, 90) << "from " << start;
    EXPECT_FALSE(steering.Holding());
    // The release needs frames to pass through the input and the control to the walker, so the
    // resting place is noted two frames later.
    world.Frames(2);
    const Vector3 rest = walker->transform()->position();
    world.Frames(30);
    EXPECT_EQ(walker->transform()->position(), rest) << "let go, the stand-in stops";

    // Steering again moves it the other way.
    for (int i = 0; i < 20; ++i) {
        // Twenty frames at 5 m/s are at most 1.67 m, so the 0.5 m asked for below allows for a
        // slow start.
        steering.Steer({-1, 0}, zone);
        world.Frame();
    }
    EXPECT_LT(walker->transform()->position().x, rest.x - 0.5f);
    EXPECT_TRUE(steering.Holding());
}

// The names make a failing case readable by its device instead of by its number.
INSTANTIATE_TEST_SUITE_P(Devices, SteeringTest,
                         ::testing::Values(AutopilotInput::Joystick, AutopilotInput::Keyboard, AutopilotInput::Gamepad),
                         [](const auto& info) {
                             switch (info.param) {
                                 case AutopilotInput::Joystick:
                                     return std::string("Joystick");
                                 case AutopilotInput::Keyboard:
                                     return std::string("Keyboard");
                                 case AutopilotInput::Gamepad:
                                     return std::string("Gamepad");
                             }
                             // Reached only by a value outside the three cases; it gives the
                             // function a result on every path.
                             return std::string();
                         });

// ---- Taps and reading the screen ----

class TapTest : public ::testing::TestWithParam<RenderMode> {
protected:
    TestWorld world;

    void SetUp() override {
        Screen::SetSize(540, 960);
        MakeEventSystem();
        canvas = MakeCanvas("Complete");
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        if (GetParam() != RenderMode::ScreenSpaceOverlay) {
            GameObject* camObject = GameObject::Create("Main Camera");
            camObject->transform()->SetPosition({0, 0, -10});
            canvas->SetRenderMode(GetParam());
            canvas->SetWorldCamera(camObject->AddComponent<Camera>());
            canvas->SetPlaneDistance(12.0f);
        }
        content = MakeRect("Content", canvas->transform(), Centred({1080, 1920}));
        content->gameObject()->AddComponent<CanvasGroup>();
        // Positions are in the 1080 x 1920 reference, twice the screen's size. This button's
        // centre is 125 pixels left of and 300 below the middle (270, 480), at (145, 180); the
        // other one mirrors it on the right, so a tap at the wrong point shows in the wrong
        // counter.
        MakeButton(left, "Claim Button", content, Centred({300, 120}, {-250, -600}));
        MakeButton(right, "Continue Button", content, Centred({300, 120}, {250, -600}));
        auto* label = MakeRect("Level", content, Centred({600, 100}, {0, 400}))->gameObject()->AddComponent<Text>();
        label->SetText("LEVEL 2-7");
    }

    Canvas* canvas = nullptr;
    RectTransform* content = nullptr;
    CountingButton left, right;
};

// A tap takes two frames: Tap puts the finger down, the first frame sees the press, Update lifts
// the finger, and the second frame sees the release and counts the click. Without the Update
// between them the button would stay pressed.
TEST_P(TapTest, ATapLandsOnTheButtonAtItsScreenPointAndOnlyThere) {
    world.Frame();
    GameObject* page = ScreenReader::ShownPage("Complete");
    ASSERT_EQ(page, canvas->gameObject());
    EXPECT_EQ(ScreenReader::Text(page, "Content/Level"), "LEVEL 2-7");

    Tapper tapper;
    RectTransform* button = ScreenReader::TappableButton(page, "Content/Continue Button");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(tapper.Tap(button));
    EXPECT_FALSE(tapper.Tap(button)) << "one finger: the first tap is still down";
    world.Frame();
    tapper.Update();
    world.Frame();
    EXPECT_EQ(right.clicks, 1);
    EXPECT_EQ(left.clicks, 0);
    EXPECT_FALSE(tapper.Busy());
}

// Breaks one condition at a time and restores it before the next, so each null result has a single
// cause.
TEST_P(TapTest, OnlyShownInteractableOpaqueButtonsAreTappable) {
    world.Frame();
    GameObject* page = ScreenReader::ShownPage("Complete");
    EXPECT_NE(ScreenReader::TappableButton(page, "Content/Claim Button"), nullptr);
    EXPECT_EQ(ScreenReader::TappableButton(page, "Content/Level"), nullptr) << "a label is no button";
    EXPECT_EQ(ScreenReader::TappableButton(page, "Content/Missing"), nullptr);

    left.button->SetInteractable(false);
    EXPECT_EQ(ScreenReader::TappableButton(page, "Content/Claim Button"), nullptr);
    left.button->SetInteractable(true);

    content->gameObject()->GetComponent<CanvasGroup>()->SetAlpha(0.2f);  // still fading in
    EXPECT_EQ(ScreenReader::TappableButton(page, "Content/Claim Button"), nullptr);
    // The group's alpha also hides the label: something 0.2 opaque does not count as shown, button
    // or not.
    EXPECT_EQ(ScreenReader::ShownElement(page, "Content/Level"), nullptr);
    content->gameObject()->GetComponent<CanvasGroup>()->SetAlpha(1.0f);

    auto* claim = static_cast<RectTransform*>(left.button->transform());
    const Vector2 was = claim->anchoredPosition();
    claim->SetAnchoredPosition(was + Vector2(0, -3000));  // pushed below the screen
    // The move is 3000 reference units, 1500 pixels on a screen 960 high. The frame lets the
    // layout take it up before the button is looked for.
    world.Frame();
    EXPECT_EQ(ScreenReader::TappableButton(page, "Content/Claim Button"), nullptr);
    claim->SetAnchoredPosition(was);
    world.Frame();

    canvas->SetEnabled(false);  // a page is up only while its canvas is drawn
    EXPECT_EQ(ScreenReader::ShownPage("Complete"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(RenderModes, TapTest,
                         ::testing::Values(RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera));

// Pages found once are followed as they are shown and hidden; a page made later is found by the next
// look over the world, and one destroyed is let go.
TEST(PageFinderTest, FollowsPagesAndFindsNewOnesAtTheNextLookOver) {
    TestWorld world;
    Canvas* menu = MakeCanvas("Main Menu");
    // The answers come in the order of these names, with null for a page that is not up. The 5 is
    // how many calls may pass before the world is searched again.
    autopilot::PageFinder finder({"Main Menu", "Game Over"}, 5);
    EXPECT_EQ(finder.Shown(), (std::vector<GameObject*>{menu->gameObject(), nullptr}));
    menu->SetEnabled(false);
    EXPECT_EQ(finder.Shown()[0], nullptr);
    menu->SetEnabled(true);
    Canvas* gameOver = MakeCanvas("Game Over");
    // Ends as the number of the call that first found the page: 1 would mean a search on every
    // call. The cap of ten stops the loop if the page is never found, and the checks below then
    // fail.
    int looks = 1;
    while (!finder.Shown()[1] && looks < 10) ++looks;
    EXPECT_GT(looks, 1) << "not before the next look over the world";
    EXPECT_LE(looks, 5) << "but by then";
    EXPECT_EQ(finder.Shown()[1], gameOver->gameObject());
    Object::Destroy(menu->gameObject());
    // The destroyed page must read as null, although the finder had been holding on to it.
    EXPECT_EQ(finder.Shown()[0], nullptr);
}

// A hyphen separates figures and is no minus sign, so 2-3 gives 2 and 3. K and M multiply by a
// thousand and a million after the decimal point is read, so 1.2K is 1200. A plus sign and leading
// zeros drop out, and text without a figure gives an empty list.
TEST(ScreenReaderNumbers, ReadsTheFiguresAsTheGameWritesThem) {
    const std::pair<const char*, std::vector<long>> cases[] = {
        {"LEVEL 2-3", {2, 3}}, {"1.2K", {1200}}, {"12.5K", {12500}}, {"3M", {3000000}},
        {"+05", {5}},          {"", {}},         {"MAX", {}},        {"LVL 4 (30/120)", {4, 30, 120}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ScreenReader::Numbers(text), expected) << text;
    EXPECT_EQ(ScreenReader::Number("no figure"), std::nullopt);
}

// ---- Paths around walls ----

// A 20 x 20 floor with a wall from the left edge to x = 4 along z = 0; the way round is on the right.
void BuildRoomWithWall(TestWorld& world) {
    constexpr int kGround = 8;
    GameObject* root = world.Create("Room");
    auto* surface = root->AddComponent<NavMeshSurface>();
    // Only the root's children on the ground layer go into the mesh, which is why each box is
    // given both that parent and that layer.
    surface->collectObjects = CollectObjects::Children;
    surface->layerMask = LayerMask(1u << kGround);
    surface->overrideVoxelSize = true;
    surface->voxelSize = 0.2f;
    const auto box = [&](Vector3 centre, Vector3 size) {
        GameObject* go = world.Create("Box", root->transform());
        go->SetLayer(kGround);
        go->transform()->SetPosition(centre);
        go->AddComponent<BoxCollider>()->SetSize(size);
    };
    box({0, -0.5f, 0}, {20, 1, 20});  // floor
    // Centred at x -3 and 14 wide, the wall runs from -10 to 4, and being 1 thick it fills z -0.5
    // to 0.5. The floor's top is at y 0, since its box is 1 high and centred at -0.5.
    box({-3, 1, 0}, {14, 2, 1});
    // Comes last, because the mesh is made from the boxes that exist at this moment.
    surface->BuildNavMesh();
}

TEST(PathFollowerTest, WalksAroundAWallOnTheMeshPath) {
    TestWorld world;
    BuildRoomWithWall(world);

    PathFollower follower;
    Vector3 at{0, 0, -5};
    // Start and goal face each other across the wall at x 0, so the straight line is blocked and
    // the walk has to go round the end at x 4.
    const Vector3 goal{0, 0, 5};
    bool crossedThroughWall = false;
    std::size_t mostCorners = 0;
    int steps = 0;
    for (; steps < 2000; ++steps) {
        const Vector2 d = follower.Direction(at, goal, 0.2f);
        if (d.sqrMagnitude() == 0.0f) break;
        mostCorners = std::max(mostCorners, follower.corners().size());
        // The direction's y is the world's z. At 0.05 m a step the wall, 1 m thick, cannot be
        // jumped over between two checks, and 2000 steps make 100 m, far more than the way round.
        at = at + Vector3(d.x, 0, d.y) * 0.05f;
        if (at.z > -0.5f && at.z < 0.5f && at.x < 4.0f) crossedThroughWall = true;
    }
    EXPECT_LT(steps, 2000);
    EXPECT_LT(GroundDistance(at, goal), 0.3f);
    EXPECT_FALSE(crossedThroughWall);
    EXPECT_GE(mostCorners, 3u) << "the path turns at the wall's end";

    // Near the goal but behind the wall is not there yet.
    follower.Forget();
    // In both cases the goal is 2 m off and within the reach of 4. At x 0 the wall lies between,
    // so the follower must go on; at x 6 nothing does, so it reports arrival with zero.
    EXPECT_NE(follower.Direction({0, 0, -1}, {0, 0, 1}, 4.0f), Vector2::zero);
    EXPECT_EQ(follower.Direction({6, 0, 3}, {6, 0, 5}, 4.0f), Vector2::zero);
}

// Backing away from a threat takes a walkable step that ends further from it, never one into the
// wall behind the player.
TEST(PathFollowerTest, BacksAwayAlongTheWallRatherThanIntoIt) {
    TestWorld world;
    BuildRoomWithWall(world);
    // The wall's near face is at z -0.5, half a metre ahead, and the threat stands at z -3 on the
    // other side, so the straight way away from it is blocked at once.
    const Vector3 me{0, 0, -1};
    const std::vector<Vector3> threats = {{0, 0, -3}};
    const Vector2 away = PathFollower::AwayFrom(me, threats, 3.0f);
    ASSERT_NE(away, Vector2::zero);
    EXPECT_LT(away.y, 0.5f) << "the straight way back runs into the wall";
    // StepEnd gives the place where a step ends, or nothing when the step cannot be walked, so it
    // both confirms the direction chosen and measures the distance gained.
    const auto end = PathFollower::StepEnd(me, away, 3.0f);
    ASSERT_TRUE(end);
    EXPECT_GT(GroundDistance(*end, threats[0]), GroundDistance(me, threats[0]));
    EXPECT_FALSE(PathFollower::StepEnd(me, {0, 1}, 3.0f)) << "a step through the wall is not walkable";
    // In the open the step leads straight away.
    const Vector2 open = PathFollower::AwayFrom({6, 0, -5}, {{6, 0, -7}}, 2.0f);
    // At x 6 the wall, which ends at x 4, is not in the way, so nearly the whole direction may
    // point along +z.
    EXPECT_GT(open.y, 0.9f);
}

// ---- The stuck rule ----

TEST(StuckWatchTest, StuckOnlyAfterTheWholeSpanWithoutProgress) {
    // The span counts from 0 until progress is reported, and its end is included: 119.9 is not
    // stuck, 120.0 is. Progress at 100 moves the end to 220.
    autopilot::StuckWatch watch(120.0);
    EXPECT_FALSE(watch.Stuck(119.9));
    EXPECT_TRUE(watch.Stuck(120.0));
    watch.Progress(100.0);
    EXPECT_FALSE(watch.Stuck(219.0));
    EXPECT_TRUE(watch.Stuck(220.0));
}

// With nothing on screen the run ends stuck after 120 s of game time, with the reason; a page
// that comes up in between starts the span again.
TEST(AutopilotTest, EndsStuckWithTheReasonWhenNothingMovesTheRunOn) {
    TestWorld world;
    Screen::SetSize(540, 960);
    Canvas* page = MakeCanvas("Character Suggestion");
    page->SetEnabled(false);
    std::FILE* out = std::tmpfile();
    autopilot::Autopilot pilot(AutopilotInput::Joystick, 7, 1, out);
    long frames = 0;
    const auto runUntilFinished = [&](long limit) {
        while (!pilot.Finished() && frames < limit) {
            world.Frame();
            ++frames;
            // The page comes up after 6000 frames, 100 s, and before the autopilot's turn, so it
            // is noticed in that same frame. The span then starts again, and 100 + 120 gives the
            // 220 s expected below.
            if (frames == 100 * 60) page->SetEnabled(true);
            pilot.AfterFrame();
        }
    };
    // 400 s is only a guard against a run that never ends; it lies well beyond the expected 220 s.
    runUntilFinished(400 * 60);
    ASSERT_TRUE(pilot.Finished());
    EXPECT_EQ(pilot.ExitCode(), autopilot::Autopilot::kStuckExitCode);
    EXPECT_NEAR(static_cast<double>(frames) / 60.0, 220.0, 0.1);
    EXPECT_EQ(pilot.completedLevels(), 0);
    std::fclose(out);
}

}  // namespace

namespace {

// Stand-ins of the game's pages, built as the main canvas names them; their buttons switch pages
// as the game's flow does.
class PageFlowTest : public ::testing::Test {
protected:
    TestWorld world;

    void SetUp() override {
        Screen::SetSize(540, 960);
        MakeEventSystem();
        complete = MakeCanvas("Complete");
        // The names and nesting matter: the autopilot finds buttons and labels by page name and
        // path, so renaming one here would hide it from the run.
        MakeButton(completeContinue, "Continue Button", MakeRect("CompleteContent", complete->transform(), Centred({540, 960})),
                   Centred({200, 80}, {0, -300}));
        Label(complete->transform()->Find("CompleteContent"), "Level", "LEVEL 2-3");
        gameOver = MakeCanvas("Game Over");
        auto* content = MakeRect("Content", gameOver->transform(), Centred({540, 960}));
        MakeButton(revive, "Revive Button", content, Centred({200, 80}, {0, 0}));
        MakeButton(replay, "Continue Button", content, Centred({200, 80}, {0, -200}));
        menu = MakeCanvas("Main Menu");
        MakeButton(play, "Play Button", MakeRect("Tap To Play", menu->transform(), Centred({540, 300})), Centred({200, 80}));
        Label(menu->transform(), "Experience/Level", "4");
        // Left out of the pages that are switched, so the coin count can be read whichever page is
        // up.
        Canvas* coins = MakeCanvas("Coin Overlay", 5);
        Label(coins->transform(), "Coins/Text", "1.2K");
        for (Canvas* page : {complete, gameOver, menu}) page->SetEnabled(false);

        // The links between the pages: continuing a finished level or giving up a lost one leads
        // to the menu, while reviving and playing close all pages, which stands for being in the
        // level.
        completeContinue.button->onClick().AddListener([this] { Show(menu); });
        revive.button->onClick().AddListener([this] { Show(nullptr); });
        replay.button->onClick().AddListener([this] { Show(menu); });
        play.button->onClick().AddListener([this] { Show(nullptr); });
    }

    // A path with a slash first gets a new parent: for Coins/Text that is Coins, with Text inside.
    // Without a slash, find returns npos, and npos + 1 wraps round to 0, so the whole path becomes
    // the name. Only one slash is handled.
    void Label(Transform* parent, const std::string& path, const std::string& text) {
        const std::size_t slash = path.find('/');
        if (slash != std::string::npos) parent = MakeRect(path.substr(0, slash), parent, Centred({300, 100}));
        auto* label = MakeRect(path.substr(slash + 1), parent, Centred({300, 100}, {0, 400}))->gameObject()->AddComponent<Text>();
        label->SetText(text);
        // Keeps the label from catching a tap meant for a button under it.
        label->SetRaycastTarget(false);
    }

    // Shows one of the three pages and hides the others; null hides them all. Other canvases, such
    // as the coin overlay, are not touched.
    void Show(Canvas* page) {
        for (Canvas* c : {complete, gameOver, menu}) c->SetEnabled(c == page);
    }

    // Runs frames with the autopilot until it finishes or the frames run out.
    void Run(autopilot::Autopilot& pilot, int frames) {
        for (int i = 0; i < frames && !pilot.Finished(); ++i) {
            world.Frame();
            pilot.AfterFrame();
        }
    }

    // The file has just been written, so its position is at the end and has to go back to the
    // start. Lines longer than the buffer arrive in pieces and are joined again by appending.
    static std::string Read(std::FILE* file) {
        std::rewind(file);
        std::string text;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, file)) text += buffer;
        return text;
    }

    Canvas* complete = nullptr;
    Canvas* gameOver = nullptr;
    Canvas* menu = nullptr;
    CountingButton completeContinue, revive, replay, play;
};

// The clicks are checked after each stage, so a wrong choice shows where it happens. The printed
// line gathers figures from several screens: LEVEL 2-3 gives world 2 and level 3, the two
// game-over pages give 2 deaths, 1.2K gives 1200 coins, and the menu's label gives experience
// level 4.
TEST_F(PageFlowTest, ACompletedLevelIsContinuedAndPrintedFromWhatTheScreensShow) {
    std::FILE* out = std::tmpfile();
    autopilot::Autopilot pilot(AutopilotInput::Joystick, 1, 1, out);
    Show(gameOver);
    Run(pilot, 60);
    EXPECT_EQ(revive.clicks, 1) << "a revive when the page offers one";
    EXPECT_EQ(replay.clicks, 0);

    // With the revive button off, the page still offers its Continue Button, which the autopilot
    // must fall back to.
    revive.button->SetInteractable(false);
    Show(gameOver);
    Run(pilot, 60);
    EXPECT_EQ(replay.clicks, 1) << "else the level starts again";
    Run(pilot, 60);
    EXPECT_EQ(play.clicks, 1) << "the menu's Play starts the next try";

    Show(complete);
    Run(pilot, 200);
    EXPECT_EQ(completeContinue.clicks, 1);
    ASSERT_TRUE(pilot.Finished());
    EXPECT_EQ(pilot.ExitCode(), 0);
    const std::string printed = Read(out);
    EXPECT_NE(printed.find("autopilot: level 3, world 2: "), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 2 deaths, 1200 coins, experience level 4\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("autopilot: 1 levels completed in "), std::string::npos) << printed;
    EXPECT_EQ(play.clicks, 1) << "the run ends at the menu, before another level";
    std::fclose(out);
}

}  // namespace

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {

// A stand-in room seen from above: the player (walked by the joystick), an enemy that falls once
// the player has stood within 5 m of it for a second, a drop picked up by walking over it, and an
// exit at the far end.
class RoomPlayTest : public ::testing::Test {
protected:
    TestWorld world;

    void SetUp() override {
        Screen::SetSize(540, 960);
        MakeEventSystem();
        GameObject* camObject = GameObject::Create("Main Camera");
        camObject->SetTag("MainCamera");
        camObject->transform()->SetPosition({0, 24, -6});
        camObject->transform()->SetRotation(Quaternion::Euler(70, 0, 0));
        camObject->AddComponent<Camera>()->SetFarClipPlane(100.0f);

        Canvas* canvas = MakeCanvas("Game");
        zone = MakeRect("Joystick", canvas->transform(), {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {}, {0, 0}});
        zone->gameObject()->AddComponent<Image>()->SetColor({0, 0, 0, 0});
        auto* background = MakeRect("Background", zone, Centred({200, 200}))->gameObject()->AddComponent<Image>();
        auto* handle = MakeRect("Handle", background->transform(), Centred({80, 80}))->gameObject()->AddComponent<Image>();
        background->SetRaycastTarget(false);
        handle->SetRaycastTarget(false);
        Vornay::Control::Initialise(Vornay::InputType::UIJoystick, nullptr);
        zone->gameObject()->SetActive(false);
        auto* joystick = zone->gameObject()->AddComponent<Vornay::Joystick>();
        joystick->backgroundImage = background;
        joystick->handleImage = handle;
        zone->gameObject()->SetActive(true);
        joystick->Initialise(canvas);

        box = Mesh::Create();
        // A sloping sheet, one unit wide and one high, shared by all four bodies; each model's y
        // scale then gives its height.
        box->SetVertices({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, {-0.5f, 1, 0.5f}});
        box->SetTriangles({0, 1, 2, 2, 3, 0});
        player = Body("[CHARACTER]", "Player", {0, 0, -4}, 2.0f);
        player->AddComponent<Walker>();
        // About 8.5 m from the player's start, so the enemy is out of range until the autopilot
        // has walked towards it.
        enemy = Body("Pistol", "Enemy", {3, 0, 4}, 2.0f);
        item = Body("Coin", "Item", {-2, 0, 6}, 0.3f);
        exit = Body("Gate", "Untagged", {0, 0, 10}, 2.5f);
    }

    // The root carries the tag and the position while the child carries the mesh and its scale, so
    // an enemy can be flattened through its Model without touching the root.
    GameObject* Body(const char* name, const char* tag, Vector3 at, float height) {
        GameObject* root = world.Create(name);
        root->SetTag(tag);
        root->transform()->SetPosition(at);
        GameObject* model = world.Create("Model", root->transform());
        model->transform()->SetLocalScale({1, height, 1});
        model->AddComponent<MeshFilter>()->SetSharedMesh(box);
        model->AddComponent<MeshRenderer>();
        return root;
    }

    // The room's own rules, from where the player stands.
    void RoomRules() {
        const Vector3 me = player->transform()->position();
        // The frames in range add up: stepping out of range pauses the count and does not reset
        // it. At 60, one second's worth, the enemy falls.
        if (enemyStanding && GroundDistance(me, enemy->transform()->position()) <= 5.0f) {
            if (++framesInRange >= 60) {
                // Falls over: its body lies flat.
                enemy->transform()->Find("Model")->SetLocalScale({1, 0.3f, 1});
                // The fallen enemy stays active and keeps its tag. The model's height, down from 2
                // to 0.3, is what shows that it no longer stands.
                enemyStanding = false;
            }
        }
        // The drop can be taken at any time, even while the enemy stands, so picking it up after
        // the kill is the autopilot's own choice. The exit, in contrast, opens only once both are
        // done.
        if (item->activeSelf() && GroundDistance(me, item->transform()->position()) < 0.5f) item->SetActive(false);
        if (!enemyStanding && !item->activeSelf() && GroundDistance(me, exit->transform()->position()) < 1.0f) {
            reachedExit = true;
        }
    }

    // Frames until the exit is reached (or the limit), with the autopilot playing.
    int Play(unsigned seed, int limit) {
        // Without a number of levels, the loop ends the run when the exit is reached or the frames
        // run out.
        autopilot::Autopilot pilot(AutopilotInput::Joystick, seed, std::nullopt, stdout);
        int frame = 0;
        for (; frame < limit && !reachedExit; ++frame) {
            world.Frame();
            // The room's rules run between the frame and the autopilot, so it answers a room in
            // which a kill or pickup has already taken effect.
            RoomRules();
            pilot.AfterFrame();
            if (!enemyStanding && firstKillFrame < 0) firstKillFrame = frame;
            if (!item->activeSelf() && pickupFrame < 0) pickupFrame = frame;
        }
        return frame;
    }

    RectTransform* zone = nullptr;
    Mesh* box = nullptr;
    GameObject* player = nullptr;
    GameObject* enemy = nullptr;
    GameObject* item = nullptr;
    GameObject* exit = nullptr;
    bool enemyStanding = true;
    bool reachedExit = false;
    int framesInRange = 0;
    // Like pickupFrame, stays -1 until the event happens and then keeps the first frame, so the
    // test can compare the order of the two.
    int firstKillFrame = -1;
    int pickupFrame = -1;
};

// Walking to the range, the drop and the exit is roughly 15 m, about 3 s, plus one second for the
// enemy. The 1200 frames allowed are 20 s, so the check catches dithering rather than a small
// detour.
TEST_F(RoomPlayTest, TheEnemyFirstThenTheDropThenTheExitThroughTheJoystick) {
    const int frames = Play(5, 3000);
    EXPECT_TRUE(reachedExit) << "player at " << player->transform()->position();
    EXPECT_GE(firstKillFrame, 0);
    EXPECT_GT(pickupFrame, firstKillFrame) << "the drop waits until no enemy stands";
    EXPECT_LT(frames, 1200) << frames;
    // In firing range the autopilot stands rather than walking into the enemy.
    EXPECT_GT(GroundDistance(player->transform()->position(), enemy->transform()->position()), 3.0f);
}

}  // namespace

namespace {

// Dying and reviving for ever is no progress: the game-over page coming and going every 20 s
// ends the run stuck 120 s after the last real progress, while one kill, pickup or room change
// in between starts the span again.
TEST(StuckWatchTest, DeathsAndRevivesWithoutAKillDoNotMoveTheRunOn) {
    autopilot::StuckWatch watch(120.0);
    // Five deaths, at 20, 40, 60, 80 and 100. If page changes counted after a death, the last, at
    // 105, would put off the end to 225; instead the span still ends at 120.
    for (double t = 20.0; t < 120.0; t += 20.0) {
        watch.Died();
        watch.PageChange(t);        // game over
        watch.PageChange(t + 5.0);  // back in the game
    }
    EXPECT_TRUE(watch.Stuck(120.0));
    watch.Progress(130.0);
    // No death has come since the progress at 130, so this page change counts and moves the end to
    // 200 + 120 = 320.
    watch.PageChange(200.0);
    EXPECT_FALSE(watch.Stuck(319.0)) << "after a kill page changes count again";
    EXPECT_TRUE(watch.Stuck(320.0));
}

// The level's line waits in the menu until the experience stars have landed and the figures they
// change have settled.
TEST_F(PageFlowTest, TheLevelLineWaitsForTheStarsToLandAndTheFiguresToSettle) {
    Transform* experience = menu->transform()->Find("Experience");
    RectTransform* holder = MakeRect("Stars Holder", experience, Centred({100, 100}));
    GameObject* star = MakeRect("Star", holder, Centred({20, 20}))->gameObject();
    star->AddComponent<Image>()->SetRaycastTarget(false);
    std::FILE* out = std::tmpfile();
    autopilot::Autopilot pilot(AutopilotInput::Joystick, 1, 1, out);
    Show(complete);
    int menuFrames = 0;
    for (int i = 0; i < 900 && !pilot.Finished(); ++i) {
        world.Frame();
        // Counted from the moment the menu is up. The star goes at frame 90 and the level changes
        // 20 frames later, so a line printed as soon as the star has landed would still say 4.
        if (menu->enabled()) ++menuFrames;
        if (menuFrames == 90) star->SetActive(false);
        if (menuFrames == 110) experience->Find("Level")->GetComponent<Text>()->SetText("5");
        pilot.AfterFrame();
    }
    ASSERT_TRUE(pilot.Finished());
    const std::string printed = Read(out);
    EXPECT_NE(printed.find(" experience level 5\n"), std::string::npos) << printed;
    std::fclose(out);
}

// A tutorial that lifts an element over its fade is followed before anything else on the menu: the
// lifted tab first, then the lifted panel's buy button; with the tutorial gone, Play.
TEST_F(PageFlowTest, ALiftedTutorialElementIsTappedBeforePlay) {
    // Sorted at 50, above the menu and the coin overlay, so what it holds lies over both.
    Canvas* tutorial = MakeCanvas("Tutorial Canvas", 50);
    MakeRect("Fade", tutorial->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}})
        ->gameObject()
        ->AddComponent<Image>()
        ->SetRaycastTarget(false);
    CountingButton tab, buy;
    MakeButton(tab, "Character Tab", tutorial->transform(), Centred({100, 60}, {-150, -350}));
    RectTransform* panel = MakeRect("Character Panel", tutorial->transform(), Centred({300, 300}, {0, 200}));
    // The panel starts hidden and is shown by the tab's click, so the buy button can only be
    // reached in the right order.
    panel->gameObject()->SetActive(false);
    MakeButton(buy, "Buy Button", MakeRect("Upgrades", panel, Centred({300, 100})), Centred({100, 60}));
    tab.button->onClick().AddListener([&] {
        tab.button->gameObject()->SetActive(false);
        panel->gameObject()->SetActive(true);
    });
    buy.button->onClick().AddListener([&] { tutorial->SetEnabled(false); });
    std::FILE* out = std::tmpfile();
    // No number of levels is given, so the run is not ended by a count and lasts up to the 300
    // frames below.
    autopilot::Autopilot pilot(AutopilotInput::Joystick, 1, std::nullopt, out);
    Show(menu);
    Run(pilot, 300);
    EXPECT_EQ(tab.clicks, 1);
    EXPECT_EQ(buy.clicks, 1);
    EXPECT_EQ(play.clicks, 1) << "Play once the tutorial is done\n" << Read(out);
    std::fclose(out);
}

// The game-over page returns every 1200 frames, 20 s, from frame 0 on, and each revive closes it
// again. Before the 120 s are up that makes six pages, at 0, 20, 40, 60, 80 and 100 s, so at least
// five revives are expected.
TEST_F(PageFlowTest, ReviveAfterReviveWithNothingElseEndsStuck) {
    std::FILE* out = std::tmpfile();
    autopilot::Autopilot pilot(AutopilotInput::Joystick, 1, 1, out);
    long frames = 0;
    while (!pilot.Finished() && frames < 400 * 60) {
        // Shown before the frame runs, so the page is already up when the autopilot looks after
        // it.
        if (frames % (20 * 60) == 0) Show(gameOver);
        world.Frame();
        ++frames;
        pilot.AfterFrame();
    }
    ASSERT_TRUE(pilot.Finished());
    EXPECT_EQ(pilot.ExitCode(), autopilot::Autopilot::kStuckExitCode);
    EXPECT_NEAR(static_cast<double>(frames) / 60.0, 120.0, 1.0);
    EXPECT_GE(revive.clicks, 5);
    std::fclose(out);
}

}  // namespace
