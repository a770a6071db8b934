/*
 * Checks how the loading sequence runs queued tasks, opens the next scene and holds its callback
 * back until the minimum real time and, in manual mode, the ready mark are reached. The fixture
 * swaps in a build of two scenes, "Start" and "Next", and records the loading messages with their
 * states. Load() notes the start, and its callback stores the time and scene that the tests
 * compare. Frames move in steps of kStep, so 10 frames are one second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Time.h"
#include "game/Modules/LoadingSystem/GameLoading.h"
#include "game/Modules/Tween/Tween.h"
#include "BuildPaths.h"

using namespace Vornay;

namespace {

constexpr const char* kForgotten =
    "[Loading]: Seems like you forget to call MarkAsReadyToHide method to finish the loading process.";

// A task that takes `framesToAccept` activations before it says it is active; the test finishes it.
class ScriptedTask : public LoadingTask {
public:
    int framesToAccept = 1;
    std::vector<int> activationFrames;
    // The current call is stored before the count is compared. With framesToAccept = 2 the first
    // call leaves the task inactive and the second makes it active; completion is left to the
    // test.
    void Activate() override {
        activationFrames.push_back(engine::Time::frameCount());
        if (static_cast<int>(activationFrames.size()) >= framesToAccept) isActive = true;
    }
};

class GameLoadingTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.1f;

    // A build of two empty scenes, so the game's own scenes stay out of it.
    void SetUp() override {
        engine::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path() / "assets");
        // The list depends on the root, so it has to be read again after the root changes.
        engine::SceneBuilder::ReloadBuildList();
        world.LoadScene("scenes/Start");
        GameObject* host = world.Create("Tween");
        engine::Object::DontDestroyOnLoad(host);
        host->AddComponent<Tween>()->Initialise(300, 30, 0, false);
        GameLoading::OnLoading().Add([this](float state, const std::string& message) {
            messages.push_back(message);
            states.push_back(state);
        });
    }
    void TearDown() override {
        // The root is shared by the whole process, so later tests get the game's own assets back.
        engine::Resources::SetRoot(GAME_ASSETS_DIR);
        engine::SceneBuilder::ReloadBuildList();
    }
    void Load() {
        startTime = engine::Time::realtimeSinceStartup();
        GameLoading::LoadGameScene([this] {
            loadedAt = engine::Time::realtimeSinceStartup();
            loadedScene = engine::Engine::Get().activeScene()->name();
        });
    }
    // Returns false when the frames run out; the default 400 steps cover 40 s. A loadedAt below 0
    // means the callback hasn't run.
    bool RunUntilLoaded(int maxFrames = 400) { return world.RunUntil([this] { return loadedAt >= 0.0f; }, maxFrames, kStep); }

    using GameObject = engine::GameObject;
    engine::TestWorld world;
    std::vector<std::string> messages;
    std::vector<float> states;
    float startTime = 0.0f;
    float loadedAt = -1.0f;
    std::string loadedScene;
};

TEST_F(GameLoadingTest, TheNextSceneIsShownNoEarlierThanTwoSecondsOfRealTime) {
    int finished = 0;
    GameLoading::OnLoadingFinished().Add([&] { ++finished; });
    // Five frames of 0.1 s are 0.5 s of real time but 2 s of game time at this scale, so a scaled
    // clock would already have let the callback through.
    engine::Engine::Get().mutableTime().timeScale = 4.0f;
    Load();
    world.Frames(5, kStep);
    // Once it reached 90 % the scene was let in, long before the screen may go.
    ASSERT_NE(GameLoading::LoadingOperation(), nullptr);
    EXPECT_TRUE(GameLoading::LoadingOperation()->allowSceneActivation);
    EXPECT_EQ(engine::Engine::Get().activeScene()->name(), "Next");
    EXPECT_LT(loadedAt, 0.0f);
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_GE(loadedAt - startTime, GameLoading::MINIMUM_LOADING_TIME - 1e-4f);
    EXPECT_LT(loadedAt - startTime, GameLoading::MINIMUM_LOADING_TIME + 3 * kStep);
    EXPECT_EQ(loadedScene, "Next");
    EXPECT_EQ(finished, 1);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), "Loading..");
    EXPECT_FLOAT_EQ(states.front(), 0.0f);
    EXPECT_EQ(messages.back(), "Done");
    EXPECT_FLOAT_EQ(states.back(), 1.0f);
}

TEST_F(GameLoadingTest, TasksRunOneAfterAnotherBeforeTheScene) {
    auto first = std::make_shared<ScriptedTask>();
    first->framesToAccept = 2;
    auto second = std::make_shared<ScriptedTask>();
    GameLoading::AddTask(first);
    GameLoading::AddTask(second);
    Load();
    // Two frames are enough to activate the first task. The others show that an active task isn't
    // activated again and holds back both the next task and the scene.
    world.Frames(5, kStep);
    EXPECT_EQ(first->activationFrames.size(), 2u);  // again each frame until it said it is active
    EXPECT_TRUE(second->activationFrames.empty());
    EXPECT_EQ(engine::Engine::Get().activeScene()->name(), "Start");

    const int finishedOn = engine::Time::frameCount();
    first->CompleteTask();
    world.Frames(2, kStep);
    ASSERT_EQ(second->activationFrames.size(), 1u);
    EXPECT_GT(second->activationFrames[0], finishedOn);
    second->CompleteTask();
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(loadedScene, "Next");
}

TEST_F(GameLoadingTest, ManualModeWaitsForTheGameAndReportsAForgottenCall) {
    GameLoading::EnableManualControlMode();
    engine::LogCapture log;
    Load();
    EXPECT_FALSE(RunUntilLoaded(150));  // 15 s
    EXPECT_EQ(engine::Engine::Get().activeScene()->name(), "Next");
    EXPECT_EQ(log.Count(kForgotten), 1);
    GameLoading::MarkAsReadyToHide();
    // Scene and minimum time are long done, so the mark alone was missing and three frames
    // suffice.
    ASSERT_TRUE(RunUntilLoaded(3));
}

TEST_F(GameLoadingTest, AnEarlyReadyMarkFinishesOnceTheSceneAndTheTimeAreThere) {
    GameLoading::EnableManualControlMode();
    engine::LogCapture log;
    Load();
    world.Frame(kStep);
    GameLoading::MarkAsReadyToHide();
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_LT(loadedAt - startTime, GameLoading::MINIMUM_LOADING_TIME + 3 * kStep);
    // Another 12 s leave room for a late reminder, which must not come once the loading is done.
    world.RunFor(12.0f, kStep);
    EXPECT_FALSE(log.Contains(kForgotten));
}

TEST_F(GameLoadingTest, WithoutANextSceneTheLoadingStopsWithAnError) {
    // "Next" is the last scene of the build, so nothing follows it.
    world.LoadScene("scenes/Next");
    engine::LogCapture log;
    Load();
    EXPECT_FALSE(RunUntilLoaded(40));
    EXPECT_TRUE(log.Contains("[Loading]: There is no scene after the start-up scene in the build list!"));
    EXPECT_EQ(engine::Engine::Get().activeScene()->name(), "Next");
}

TEST_F(GameLoadingTest, SimpleLoadRunsOnlyTheTasks) {
    auto task = std::make_shared<ScriptedTask>();
    GameLoading::AddTask(task);
    // Set beforehand to show that SimpleLoad() leaves the mark alone: it is still there at the
    // end.
    GameLoading::MarkAsReadyToHide();
    int calls = 0;
    GameLoading::SimpleLoad([&] { ++calls; });
    world.Frames(3, kStep);
    EXPECT_EQ(calls, 0);
    task->CompleteTask();
    world.Frames(2, kStep);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine::Engine::Get().activeScene()->name(), "Start");
    EXPECT_TRUE(GameLoading::IsReadyToHide());
}

}  // namespace
