/*
 * Plays the start of the game inside the test process, from the first scene through the loading
 * screen to the game scene. Each test may first prepare a save or a fetch result, then launches,
 * then steps the world until a condition holds or a limit is reached. The fixture notes the moment
 * at which loading finishes, and the tests use it to tell what happened before and after that. Log
 * captures are opened before the launch so that start-up lines are included.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Time.h"
#include "engine/sdk/RemoteConfigStandIn.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/InputSystemUIInputModule.h"
#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/GameSettingsPrefs/PrefsSettings.h"
#include "game/Modules/Initialiser/Initialiser.h"
#include "game/Modules/LoadingSystem/GameLoading.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/LevelSystem/NavMeshController.h"
#include "game/Modules/Tween/Tween.h"
#include "support/GameScene.h"
#include "support/TestFolder.h"

using namespace Vornay;
using engine::GameObject;

namespace {

// The authored first scene of the build, run frame by frame as the executable runs it.
class StartupTest : public ::testing::Test {
protected:
    // The data path is set before the preferences are reloaded, so that they belong to this test's
    // empty folder and not to the previous one. It must happen before a test launches the game.
    void SetUp() override {
        engine::DataFolder::SetPath(folder.Path());
        engine::PlayerPrefs::Reload();
    }
    void TearDown() override {
        engine::PlayerPrefs::Reload();
        engine::DataFolder::SetPath({});
    }
    void Launch() {
        world.LoadScene("scenes/Init");
        engine::Engine::Get().Launch();
        // The callback is added after the launch, so it relies on loading still being under way at
        // that point. It writes to the fixture through this, which must outlive the loading.
        GameLoading::OnLoadingFinished().Add([this] { finishedAt = engine::Time::realtimeSinceStartup(); });
    }
    [[nodiscard]] static std::string ActiveScene() { return engine::Engine::Get().activeScene()->name(); }
    bool RunUntilInGame() {
        // Both conditions are needed: the scene can be active before the start initialisation is
        // done. The result is false if the limit of 600 runs out first.
        return world.RunUntil([] { return ActiveScene() == "Game" && Initialiser::IsStartInitialized; }, 600);
    }

    test_support::TestFolder folder;
    // Declared after the folder, so it is destroyed first and the folder still exists while the
    // world shuts down.
    engine::TestWorld world;
    // Negative means that loading has not finished; a real time since start-up is zero or more.
    float finishedAt = -1.0f;
};

// Every error line counts: the scripts holder carries all of the game's controllers.
int UnexpectedErrors(const engine::LogCapture& log) {
    int count = 0;
    for (const auto& line : log.Lines()) {
        if (line.type == engine::LogType::Error) ++count;
    }
    return count;
}

TEST_F(StartupTest, TheFirstSceneRunsTheModulesAndHandsOverToTheGameScene) {
    engine::LogCapture log;
    Launch();
    GameObject* startup = Initialiser::InitialiserGameObject.Get();
    ASSERT_NE(startup, nullptr);
    // The core modules ran first: settings and tweens are up before the audio reads them.
    EXPECT_NE(PrefsSettings::Active(), nullptr);
    EXPECT_EQ(Tween::Instance()->gameObject(), startup);
    ASSERT_NE(AudioController::Instance(), nullptr);
    EXPECT_GE(startup->GetComponents<engine::AudioSource>().size(), 4u);
    EXPECT_NE(AudioController::AudioListener(), nullptr);
    EXPECT_EQ(Control::GetInputType(), InputType::UIJoystick);
    EXPECT_NE(Initialiser::SystemCanvas.Get(), nullptr);
    EXPECT_EQ(startup->GetComponentsInChildren<engine::InputSystemUIInputModule>().size(), 1u);
    EXPECT_NE(GameObject::Find("Loading Canvas(Clone)"), nullptr);

    // Taken after the launch has returned, so the time spent inside the launch does not count
    // towards the minimum loading time checked below.
    const float start = engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(RunUntilInGame());
    EXPECT_EQ(Initialiser::InitialiserGameObject.Get(), startup);  // survived the load
    ASSERT_TRUE(world.RunUntil([this] { return finishedAt >= 0.0f; }, 300));
    EXPECT_GE(finishedAt - start, GameLoading::MINIMUM_LOADING_TIME);
    world.RunFor(0.5f);
    EXPECT_EQ(GameObject::Find("Loading Canvas(Clone)"), nullptr);

    std::vector<std::string> order;
    for (const auto& line : log.Lines()) {
        for (const char* head : {"Fetching data...", "Fetch completed successfully!", "Remote data loaded and ready",
                                 "ad_setup: {"}) {
            // Matching by the start of the line lets the "ad_setup" entry vary in content. A
            // repeated line is added again, so the comparison below checks the number of times as
            // well as the order.
            if (line.text.starts_with(head)) order.push_back(head);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Fetching data...", "Fetch completed successfully!",
                                               "Remote data loaded and ready", "ad_setup: {"}));
    EXPECT_EQ(UnexpectedErrors(log), 0);
}

TEST_F(StartupTest, ASavePastTheFirstLevelLoadsThatLevelBehindTheMenuBeforeTheLoadingEnds) {
    // A save of world 1, level 2 written by an earlier run.
    test_support::WriteLevelSave(world, 0, 1);

    engine::LogCapture log;
    Launch();
    ASSERT_TRUE(RunUntilInGame());
    ASSERT_TRUE(world.RunUntil([] { return LevelController::IsLevelLoaded(); }, 10));
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "AREA 1-2");
    // Compares addresses, so the active room must be the level's own first entry and not an equal
    // copy.
    EXPECT_EQ(ActiveRoom::GetRoomData(), &LevelController::CurrentLevelData()->rooms.front());
    EXPECT_NE(LevelController::GetPedestalBehavior(), nullptr);
    EXPECT_FALSE(LevelController::IsGameplayActive());
    // The loading waits for the first room, which exists before the screen goes.
    EXPECT_TRUE(GameLoading::IsReadyToHide());
    ASSERT_TRUE(world.RunUntil([this] { return finishedAt >= 0.0f; }, 300));
    EXPECT_TRUE(NavMeshController::IsNavMeshCalculated());
    EXPECT_EQ(UnexpectedErrors(log), 0);
}

TEST_F(StartupTest, AFailedFetchStillLoadsTheGameScene) {
    // The outcome is queued before the launch because the fetch takes place during start-up.
    engine::sdk::RemoteConfigStandIn::Instance().QueueFetchOutcome(engine::sdk::FetchOutcome::Faulted());
    engine::LogCapture log;
    Launch();
    ASSERT_TRUE(RunUntilInGame());
    EXPECT_TRUE(log.Contains("Fetch encountered an error."));
    EXPECT_TRUE(log.Contains("Fetch failed for unknown reason"));
    EXPECT_FALSE(log.ContainsSubstring("Remote data loaded"));
}

TEST_F(StartupTest, LosingFocusOnTheLoadingScreenWritesNothing) {
    Launch();
    world.RunFor(1.0f);
    // Makes sure that the loading screen is still up; otherwise the focus change would test a
    // different state.
    ASSERT_LT(finishedAt, 0.0f);
    engine::Engine::Get().SendApplicationFocus(false);
    // A write started in the background would have reached the disk by now, so a missing file
    // means that none was made.
    SaveController::WaitForWrites();
    world.Frame();
    EXPECT_FALSE(std::filesystem::exists(folder / "save"));
}

}  // namespace
