/*
 * Checks who is told, and when, as the navigation mesh of a room is built. Test agents write their
 * label into a shared list when notified, so the list shows both the order and any missing or
 * double call. NavMeshController keeps static state, and the fixture initialises it for each test
 * with a floor to build on. Agents subscribe, a build is requested, and then frames run until it
 * is done, reset or forced to end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/Game/Scripts/LevelSystem/INavMeshAgent.h"
#include "game/Game/Scripts/LevelSystem/NavMeshCallback.h"
#include "game/Game/Scripts/LevelSystem/NavMeshController.h"
#include "game/Modules/Tween/Tween.h"

using namespace Vornay;

namespace {

// Shared by the agents and callbacks of this file and therefore cleared before each test.
std::vector<std::string> heard;

class WaitingAgent : public engine::Behaviour, public INavMeshAgent {
public:
    std::string label;
    void OnNavMeshUpdated() override { heard.push_back(label); }
};

class NavMeshControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        heard.clear();
        world.Create("Tween")->AddComponent<Tween>()->Initialise(300, 30, 0, false);
        engine::GameObject* root = world.Create("[LEVEL]");
        engine::GameObject* floor = world.Create("Floor", root->transform());
        floor->SetLayer(engine::LayerMask::NameToLayer("Ground"));
        // The floor is in place under the root before any build is requested, so that the build
        // has ground to work on.
        floor->AddComponent<engine::BoxCollider>()->SetSize({20.0f, 0.2f, 20.0f});
        data = std::make_unique<engine::NavMeshData>();
        // The fixture keeps ownership of the data and passes a plain pointer, so the data has to
        // stay alive while the controller uses it.
        NavMeshController::Initialise(root, data.get());
    }

    WaitingAgent* Agent(const std::string& label) {
        auto* agent = world.Create(label)->AddComponent<WaitingAgent>();
        agent->label = label;
        return agent;
    }

    engine::TestWorld world;
    std::unique_ptr<engine::NavMeshData> data;
};

TEST_F(NavMeshControllerTest, WaitersAreToldInOrderBeforeTheCallbackOnTheFrameTheBuildEnds) {
    // One agent subscribes before the build and one while it runs; both must be told when it ends.
    NavMeshController::InvokeOrSubscribe(Agent("player"));
    NavMeshController::RecalculateNavMesh();
    EXPECT_TRUE(NavMeshController::IsRecalculating());
    NavMeshController::InvokeOrSubscribe(Agent("enemy"));
    NavMeshController::InvokeOrSubscribe(std::make_shared<NavMeshCallback>([] { heard.push_back("room"); }));
    int builds = 0;
    NavMeshController::OnNavMeshRecalculated().Add([&] { ++builds; });
    int frameOfEnd = -1;
    int frameOfPlay = -1;
    NavMeshController::OnNavMeshRecalculated().Add([&] { frameOfEnd = engine::Time::frameCount(); });
    // Play during the build: no second build, the start waits for the running one.
    NavMeshController::RecalculateNavMesh([&] {
        heard.push_back("play");
        frameOfPlay = engine::Time::frameCount();
    });
    // The build is spread over frames, so the test waits for it, with 120 frames as the limit.
    ASSERT_TRUE(world.RunUntil([] { return NavMeshController::IsNavMeshCalculated(); }, 120));
    // Waiters come in the order they subscribed, whether agent or callback object. The callback
    // passed to the second request comes after them.
    EXPECT_EQ(heard, (std::vector<std::string>{"player", "enemy", "room", "play"}));
    // Two requests were made, but the second joined the running build, and both its callback and
    // the event fall on the same frame.
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(frameOfPlay, frameOfEnd);
    EXPECT_FALSE(NavMeshController::IsRecalculating());
    // Once ready, a waiter is told at once.
    NavMeshController::InvokeOrSubscribe(Agent("late"));
    EXPECT_EQ(heard.back(), "late");
}

TEST_F(NavMeshControllerTest, AfterResetTheStoppedBuildReportsNothing) {
    NavMeshController::InvokeOrSubscribe(Agent("old room"));
    int callbacks = 0;
    NavMeshController::RecalculateNavMesh([&] { ++callbacks; });
    NavMeshController::Reset();
    // Enough frames for a build that was not really stopped to finish and give itself away.
    world.Frames(30);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(NavMeshController::IsNavMeshCalculated());
    EXPECT_EQ(NavMeshController::AgentsCount(), 0);

    // The next room builds afresh.
    NavMeshController::InvokeOrSubscribe(Agent("new room"));
    NavMeshController::RecalculateNavMesh();
    ASSERT_TRUE(world.RunUntil([] { return NavMeshController::IsNavMeshCalculated(); }, 120));
    // The agent of the old room still exists but was dropped by the reset, so it is not told about
    // the new build.
    EXPECT_EQ(heard, (std::vector<std::string>{"new room"}));
}

TEST_F(NavMeshControllerTest, ForcedActivationEndsTheBuildNowAndAWaiterDestroyedMeanwhileIsSkipped) {
    WaitingAgent* gone = Agent("gone");
    NavMeshController::InvokeOrSubscribe(gone);
    NavMeshController::InvokeOrSubscribe(Agent("kept"));
    NavMeshController::RecalculateNavMesh();
    // Destroyed while still subscribed, the agent must be passed over without stopping the call to
    // the next one.
    engine::Object::Destroy(gone->gameObject());
    // No frame runs between the request and this call, so the build has to end inside it, waiters
    // included.
    NavMeshController::ForceActivation();
    EXPECT_TRUE(NavMeshController::IsNavMeshCalculated());
    EXPECT_EQ(heard, (std::vector<std::string>{"kept"}));
    world.Frames(30);
    // The further frames show that the forced build does not finish a second time and tell the
    // agent again.
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
