#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/input/InputFeeder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputSystemUIInputModule.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/storage/DataFolder.h"
#include "game/Game/Scripts/Controllers/GameController.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/LevelSystem/LevelSave.h"
#include "game/Game/Scripts/UI/LevelPreviewDefaultBehaviour.h"
#include "game/Game/Scripts/UI/LevelProgressionPanel.h"
#include "game/Game/Scripts/Tutorial/ITutorial.h"
#include "game/Game/Scripts/Tutorial/NavigationArrowController.h"
#include "game/Game/Scripts/Tutorial/TutorialBaseSave.h"
#include "game/Game/Scripts/UI/UIComplete.h"
#include "game/Game/Scripts/UI/UIGame.h"
#include "game/Game/Scripts/UI/UIMainMenu.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/UIManager/UIController.h"
#include "support/TestFolder.h"

using namespace Vornay;

namespace {

// The game scene as it ships, on a portrait screen; buttons pressed by touch at their points.
class GameScreensScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataFolder::SetPath(folder.Path());
        engine::Screen::SetSize(540, 960);
        world.Create("Tween")->AddComponent<Tween>()->Initialise(300, 30, 10, false);
    }
    void TearDown() override {
        SaveController::WaitForWrites();
        SaveController::Reset();
        engine::DataFolder::SetPath({});
    }
    void Load() {
        world.LoadScene("scenes/Game");
        // Start-up's event system, which outlives the loading scene.
        engine::GameObject* events = world.Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::InputSystemUIInputModule>();
        world.Frames(3);
    }
    engine::Vector2 PointOf(const std::string& path) {
        engine::Transform* t = UIController::Instance()->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? engine::RectTransformUtility::RectToScreenPoint(static_cast<engine::RectTransform*>(t)) : engine::Vector2{};
    }
    void Tap(const std::string& path) {
        const engine::Vector2 at = PointOf(path);
        engine::InputFeeder::BeginTouch(1, at);
        world.Frame();
        engine::InputFeeder::EndTouch(1);
        world.Frame();
    }
    // A save past the first level's tutorial, at the given level.
    void PrepareSave(int worldIndex, int levelIndex) {
        SaveController::Initialise(false);
        SaveController::GetSaveObject<TutorialBaseSave>(ITutorial::SaveName(TutorialID::FirstLevel))->isFinished = true;
        auto level = SaveController::GetSaveObject<LevelSave>(LevelSave::SAVE_NAME);
        level->WorldIndex = worldIndex;
        level->LevelIndex = levelIndex;
        SaveController::Save(true);
        SaveController::WaitForWrites();
        SaveController::Reset();
    }
    std::shared_ptr<TutorialBaseSave> FirstLevelSave() {
        return SaveController::GetSaveObject<TutorialBaseSave>(ITutorial::SaveName(TutorialID::FirstLevel));
    }

    test_support::TestFolder folder;
    engine::TestWorld world;
};

}  // namespace

struct StripCase {
    int world;
    int level;
    bool nextWorld;
};

class MenuStripScenarioTest : public GameScreensScenarioTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(MenuStripScenarioTest, TheMenuStripShowsTheWorldsLevelsDoneCurrentAndLockedAndTheNextWorld) {
    const StripCase c = GetParam();
    PrepareSave(c.world, c.level);
    Load();
    ASSERT_TRUE(world.RunUntil([] { return UIController::GetPage<UIMainMenu>()->IsPageDisplayed(); }, 120));
    LevelProgressionPanel* strip = UIController::GetPage<UIMainMenu>()->LevelProgressionPanel();
    ASSERT_NE(strip, nullptr);
    const auto& previews = strip->PreviewCases();
    ASSERT_EQ(previews.size(), 3u);
    for (std::size_t i = 0; i < previews.size(); ++i) {
        auto* preview = dynamic_cast<LevelPreviewDefaultBehaviour*>(previews[i].PreviewBehaviour());
        if (!preview) continue;  // the boss preview shows only its template
        EXPECT_EQ(preview->selectedImage->activeSelf(), static_cast<int>(i) == c.level) << i;
        EXPECT_EQ(preview->circleLockedImage->activeSelf(), static_cast<int>(i) > c.level) << i;
    }
    EXPECT_EQ(strip->arrowRectTransform->parent(), previews[static_cast<std::size_t>(c.level)].RectTransform());
    EXPECT_EQ(strip->nextWorldObject->activeSelf(), c.nextWorld);
    EXPECT_EQ(strip->nextWorldObject->transform()->GetSiblingIndex(),
              static_cast<int>(strip->levelPreviewContainer->childCount()) - 1);
}

INSTANTIATE_TEST_SUITE_P(Worlds, MenuStripScenarioTest,
                         ::testing::Values(StripCase{0, 1, true}, StripCase{1, 0, false}),
                         [](const auto& info) { return "World" + std::to_string(info.param.world + 1); });

TEST_F(GameScreensScenarioTest, PlayStartsTheSavedLevelAndThePauseExitBringsTheMenuBackWithItReloaded) {
    PrepareSave(0, 1);
    Load();
    ASSERT_TRUE(world.RunUntil([] { return UIController::GetPage<UIMainMenu>()->IsPageDisplayed(); }, 120));
    world.RunFor(0.5f);
    Tap("Main Menu/Tap To Play/Play Button");
    ASSERT_TRUE(world.RunUntil([] { return LevelController::IsGameplayActive(); }, 240));
    world.RunFor(0.5f);
    EXPECT_TRUE(UIController::GetPage<UIGame>()->IsPageDisplayed());
    EXPECT_FALSE(UIController::GetPage<UIMainMenu>()->IsPageDisplayed());
    EXPECT_EQ(UIController::Instance()->transform()->Find("Game/Top/Area")->gameObject()->GetComponent<engine::Text>()->text(),
              "AREA 1-2");

    Tap("Game/Pause Button");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Tap("Game/Pause Panel/Exit Button");
    ASSERT_TRUE(world.RunUntil([] { return UIController::GetPage<UIMainMenu>()->IsPageDisplayed(); }, 240));
    world.RunFor(1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameController::IsGameActive());
    EXPECT_TRUE(LevelController::IsLevelLoaded());
    EXPECT_FALSE(LevelController::IsGameplayActive());
}
