#include <string>

#include "../UI/ScreensWorld.h"
#include "engine/assets/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/Game/Scripts/Tutorial/DistanceToggle.h"
#include "game/Game/Scripts/UI/UIMainMenu.h"
#include "game/Game/Scripts/Tutorial/ITutorial.h"
#include "game/Game/Scripts/Tutorial/NavigationArrowController.h"
#include "game/Game/Scripts/Tutorial/TutorialBaseSave.h"
#include "game/Game/Scripts/Tutorial/TutorialCanvasController.h"
#include "game/Game/Scripts/Tutorial/TutorialController.h"
#include "game/Modules/SaveModule/SaveController.h"

using namespace screenstest;
using namespace Vornay;

namespace {

// Loads the game's screens before the test body, because the controllers and the Main Menu objects
// looked up by path come from there.
class TutorialFrameworkTest : public ScreensWorld {
protected:
    void SetUp() override { LoadScreens(); }
};

// A tutorial that counts what the controller asks of it.
class CountingTutorial : public ITutorial {
public:
    explicit CountingTutorial(Vornay::TutorialID tutorialId) : id(tutorialId) {}
    [[nodiscard]] Vornay::TutorialID TutorialID() const override { return id; }
    [[nodiscard]] bool IsActive() const override { return false; }
    [[nodiscard]] bool IsFinished() const override { return finished > 0; }
    [[nodiscard]] bool IsInitialised() const override { return initialised > 0; }
    [[nodiscard]] int Progress() const override { return 0; }
    void Initialise() override { ++initialised; }
    void StartTutorial() override { ++started; }
    void FinishTutorial() override { ++finished; }
    void Unload() override {}
    Vornay::TutorialID id;
    int initialised = 0;
    int started = 0;
    int finished = 0;
};

// Visibility follows the last zone call, so the distance toggle sees a consistent state, while the
// counters show how many times it reported a crossing. The zone reaches 12 units from the point.
struct CountingToggle : IDistanceToggle {
    [[nodiscard]] bool IsShowing() const override { return true; }
    [[nodiscard]] bool IsVisible() const override { return visible; }
    [[nodiscard]] float ShowingDistance() const override { return 12.0f; }
    [[nodiscard]] engine::Vector3 DistancePointPosition() const override { return point; }
    void PlayerEnteredZone() override { visible = true; ++entered; }
    void PlayerLeavedZone() override { visible = false; ++left; }
    engine::Vector3 point;
    bool visible = false;
    int entered = 0;
    int left = 0;
};

}  // namespace

TEST_F(TutorialFrameworkTest, RegistryKeepsOneEntryPerTutorialAndActivationNeverStarts) {
    CountingTutorial first(TutorialID::FirstLevel);
    // Counted first because the loaded screens may have registered tutorials of their own.
    const std::size_t before = TutorialController::RegisteredTutorials().size();
    TutorialController::RegisterTutorial(&first);
    TutorialController::RegisterTutorial(&first);
    EXPECT_EQ(TutorialController::RegisteredTutorials().size(), before + 1);
    EXPECT_EQ(TutorialController::GetTutorial(TutorialID::None), nullptr);
    EXPECT_EQ(TutorialController::GetTutorial(TutorialID::FirstLevel), &first);
    // Registered twice but initialised once; activating it later must not initialise it again, and
    // it must not start it either.
    EXPECT_EQ(first.initialised, 1);
    TutorialController::ActivateTutorial(&first);
    EXPECT_EQ(first.initialised, 1);
    EXPECT_EQ(first.started, 0);
    EXPECT_EQ(first.finished, 0);
    // The tutorial is a local object and the registry keeps its address, so it has to be taken out
    // before the test ends. The second removal must be harmless.
    TutorialController::RemoveTutorial(&first);
    TutorialController::RemoveTutorial(&first);
    EXPECT_EQ(TutorialController::RegisteredTutorials().size(), before);
}

TEST_F(TutorialFrameworkTest, SaveObjectsAreNamedByTheIdAndStartCleared) {
    EXPECT_EQ(ITutorial::SaveName(TutorialID::CharacterUpgrade), "TUTORIAL:CharacterUpgrade");
    EXPECT_EQ(ITutorial::SaveName(TutorialID::FirstLevel), "TUTORIAL:FirstLevel");
    // Asking for a save that does not exist yet creates one. The JSON text below pins both its
    // field names and its cleared values, which stored saves depend on.
    auto save = SaveController::GetSaveObject<TutorialBaseSave>(ITutorial::SaveName(TutorialID::WeaponUpgrade));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(engine::ToJsonText(*save), R"({"isActive":false,"isFinished":false,"progress":0})");
}

TEST_F(TutorialFrameworkTest, CanvasLiftsOneElementAndPutsItBackWhereItWas) {
    engine::GameObject* tab = Find("Main Menu/Bottom Panel/Character Tab");
    engine::GameObject* other = Find("Main Menu/Bottom Panel/Weapon Tab");
    // Parent, sibling index and anchored position together describe where the element sits in its
    // panel; all three must be restored after the lift.
    auto* rect = static_cast<engine::RectTransform*>(tab->transform());
    engine::Transform* parent = rect->parent();
    const int sibling = rect->GetSiblingIndex();
    const engine::Vector2 position = rect->anchoredPosition();
    // Reset while idle changes nothing.
    TutorialCanvasController::ResetTutorialCanvas();
    EXPECT_EQ(rect->parent(), parent);

    TutorialCanvasController::ActivateTutorialCanvas(rect, true, true);
    ASSERT_TRUE(TutorialCanvasController::IsActive());
    EXPECT_EQ(rect->parent(), TutorialCanvasController::TutorialCanvas()->transform());
    EXPECT_TRUE(TutorialCanvasController::TutorialCanvas()->enabled());
    // A dummy takes the lifted element's slot, so the other tabs keep their places and the element
    // can go back to the same index.
    EXPECT_EQ(parent->GetChild(sibling)->gameObject()->name(), "[TUTORIAL DUMMY]");
    // A second element waits for the first to go back.
    TutorialCanvasController::ActivateTutorialCanvas(static_cast<engine::RectTransform*>(other->transform()), false, true);
    EXPECT_EQ(other->transform()->parent(), parent);
    EXPECT_EQ(TutorialCanvasController::LiftedElement(), rect);

    TutorialCanvasController::ResetTutorialCanvas();
    Frame();
    EXPECT_FALSE(TutorialCanvasController::IsActive());
    EXPECT_FALSE(TutorialCanvasController::TutorialCanvas()->enabled());
    EXPECT_EQ(rect->parent(), parent);
    EXPECT_EQ(rect->GetSiblingIndex(), sibling);
    EXPECT_EQ(rect->anchoredPosition(), position);
}

// While an element is lifted over the fade, a tap anywhere else lands on the fade, not on the page
// below: otherwise Back or Play pressed past an upgrade tutorial leaves its panel floating over the
// menu, on top of the Play button.
TEST_F(TutorialFrameworkTest, TheFadeTakesTheTapsOutsideTheLiftedElement) {
    UIController::ShowPage<UIMainMenu>();
    // Gives the page time to finish opening, so that the points measured below are the final ones.
    RunFor(0.5f);
    engine::GameObject* lifted = Find("Main Menu/Bottom Panel/Weapon Tab");
    engine::GameObject* other = Find("Main Menu/Bottom Panel/Character Tab");
    int liftedClicks = 0;
    int otherClicks = 0;
    lifted->GetComponent<engine::Button>()->onClick().AddListener([&] { ++liftedClicks; });
    other->GetComponent<engine::Button>()->onClick().AddListener([&] { ++otherClicks; });
    const Vector2 liftedPoint = PointOf("Main Menu/Bottom Panel/Weapon Tab");
    const Vector2 otherPoint = PointOf("Main Menu/Bottom Panel/Character Tab");
    // What a tap at a point would press first.
    const auto topAt = [](Vector2 at) -> engine::GameObject* {
        engine::PointerEventData pointer;
        pointer.position = at;
        std::vector<engine::RaycastResult> hits;
        engine::EventSystem::current()->RaycastAll(pointer, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.Get();
    };
    // The ray may hit a child graphic such as an icon or a label, so the parents are walked up to
    // see whether the hit belongs to the element. A null hit belongs to none.
    const auto within = [](engine::GameObject* hit, engine::GameObject* element) {
        for (engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
            if (t == element->transform()) return true;
        }
        return false;
    };
    // Without this check first, the later expectation that the tab is not hit could pass merely
    // because the point misses it.
    ASSERT_TRUE(within(topAt(otherPoint), other)) << "the page takes its taps while nothing is lifted";

    TutorialCanvasController::ActivateTutorialCanvas(static_cast<engine::RectTransform*>(lifted->transform()), false, true);
    RunFor(0.5f);
    EXPECT_FALSE(within(topAt(otherPoint), other));
    TapAt(otherPoint);
    EXPECT_EQ(otherClicks, 0);
    // The point was measured before the lift and still hits the element, so lifting must not move
    // it on the screen.
    TapAt(liftedPoint);
    EXPECT_EQ(liftedClicks, 1);
}

TEST_F(TutorialFrameworkTest, LabelsComeFromAGrowingPoolAndFollowTheirParent) {
    engine::GameObject* target = world.Create("Enemy");
    target->transform()->SetPosition({4, 0, 2});
    TutorialLabelBehaviour* label = TutorialController::CreateTutorialLabel("KILL THE ENEMY", target->transform(), {0, 3, 0});
    ASSERT_NE(label, nullptr);
    // The label is placed at creation, before a frame runs: (4, 0, 2) plus the offset (0, 3, 0).
    // After the target moves, it catches up in the next frame.
    EXPECT_EQ(label->transform()->position(), engine::Vector3(4, 3, 2));
    target->transform()->SetPosition({6, 0, 2});
    Frame();
    EXPECT_EQ(label->transform()->position(), engine::Vector3(6, 3, 2));
    // The first label is still in use, so the pool has to hand out another one instead of taking
    // that one over.
    TutorialLabelBehaviour* second = TutorialController::CreateTutorialLabel("AGAIN", target->transform(), {0, 1, 0});
    EXPECT_NE(second, label);
    TutorialController::Unload();
    // Unload switches labels off but does not destroy them, which is why the pointer can still be
    // read.
    EXPECT_FALSE(label->gameObject()->activeSelf());
}

// Two arrows end before the same frame runs, so one update has to drop both; a loop that skips an
// entry after removing one would leave two instead of one.
TEST_F(TutorialFrameworkTest, ArrowsThatReachTheirTargetsInOneFrameAreAllDropped) {
    engine::GameObject* player = world.Create("Player");
    auto a = NavigationArrowController::RegisterLineArrow(player->transform(), {0, 0, 10});
    auto b = NavigationArrowController::RegisterLineArrow(player->transform(), {10, 0, 0});
    auto c = NavigationArrowController::RegisterLineArrow(player->transform(), {5, 0, 5});
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(NavigationArrowController::ActiveArrowsCount(), 3);
    // The line runs from one unit up to two units short of the target.
    EXPECT_EQ(a->LinePositions()[1], engine::Vector3(0, 1, 8));
    a->DisableArrow();
    b->DisableArrow();
    Frame();
    EXPECT_EQ(NavigationArrowController::ActiveArrowsCount(), 1);
    ASSERT_EQ(NavigationArrowController::ActiveArrows().size(), 1u);
    EXPECT_EQ(NavigationArrowController::ActiveArrows()[0].get(), c.get());
    // A disabled arrow fades out, then hides; disabling twice changes nothing.
    a->DisableArrow();
    RunFor(0.5f);
    EXPECT_FALSE(a->ArrowTransform()->gameObject()->activeSelf());
    EXPECT_FALSE(DistanceToggle::Contains(a.get()));
    // Unload has to drop the arrow that is still active too, and take it out of the distance
    // toggle, which would otherwise go on testing it.
    NavigationArrowController::Unload();
    EXPECT_EQ(NavigationArrowController::ActiveArrowsCount(), 0);
    EXPECT_FALSE(DistanceToggle::Contains(c.get()));
}

// A fixed arrow copies the target's position each frame. When the target is destroyed, it lets go
// of it and keeps the last known position instead of jumping or reading a dead object.
TEST_F(TutorialFrameworkTest, AFixedArrowFollowsItsTargetUntilItGoes) {
    engine::GameObject* player = world.Create("Player");
    engine::GameObject* enemy = world.Create("Enemy");
    enemy->transform()->SetPosition({0, 0, 6});
    auto arrow = NavigationArrowController::RegisterLineArrow(player->transform(), enemy->transform()->position());
    arrow->FixArrowToTarget(enemy->transform());
    enemy->transform()->SetPosition({3, 0, 4});
    Frame();
    EXPECT_EQ(arrow->TargetPosition(), engine::Vector3(3, 0, 4));
    engine::Object::Destroy(enemy);
    Frame();
    EXPECT_FALSE(arrow->IsArrowFixed());
    EXPECT_EQ(arrow->TargetPosition(), engine::Vector3(3, 0, 4));
    arrow->DisableArrow();
    EXPECT_FALSE(arrow->IsArrowFixed());
}

TEST_F(TutorialFrameworkTest, DistanceToggleTestsTheGroundDistanceAndIgnoresUnknownRemovals) {
    engine::GameObject* player = world.Create("Player");
    DistanceToggle::Initialise(player->transform());
    CountingToggle near, far, stranger;
    // The height is left out: on the ground this point is 5 units away, inside the 12 of the zone,
    // although the full distance is about 40.
    near.point = {3, 40, 4};
    far.point = {30, 0, 0};
    DistanceToggle::AddObject(&near);
    DistanceToggle::AddObject(&far);
    // This toggle was not added, so removing it must leave the other two in place.
    DistanceToggle::RemoveObject(&stranger);
    EXPECT_EQ(DistanceToggle::Count(), 2);
    Frame();
    EXPECT_EQ(near.entered, 1);
    EXPECT_EQ(far.entered, 0);
    // From x = 40 the near point is about 37 units away and the far one 10, so a single frame has
    // to report one leaving and one entering.
    player->transform()->SetPosition({40, 0, 0});
    Frame();
    EXPECT_EQ(near.left, 1);
    EXPECT_EQ(far.entered, 1);
    // The toggles are local objects registered by address, so they are removed before they go out
    // of scope.
    DistanceToggle::RemoveObject(&near);
    DistanceToggle::RemoveObject(&far);
    DistanceToggle::Unload();
    EXPECT_FALSE(DistanceToggle::IsActive());
}
