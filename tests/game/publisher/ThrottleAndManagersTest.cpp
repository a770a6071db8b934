/*
 * Checks the touch throttle and the two managers of the Complete Page object against a scripted ad
 * SDK and publisher service. TouchManager holds back a second press, so a double press makes one
 * post. RewardedVideoManager locks the page content, posts the ad information, shows the ad and,
 * also when a step fails, unlocks the content and calls back once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "game/publisher/LoyaltyPointsManager.h"
#include "game/publisher/RewardedVideoManager.h"
#include "PublisherFixture.h"
#include "PublisherService.h"

using namespace Ostrel;
using publisher_test::PublisherFixture;
using publisher_test::PublisherService;
using publisher_test::Reply;

namespace {

class ThrottleTest : public PublisherFixture {};

TEST_F(ThrottleTest, ASecondTouchWithinHalfASecondIsRefusedAndDoesNotMoveTheTime) {
    EXPECT_TRUE(TouchManager::isTouchAllowed()) << "no throttle: everything is allowed";
    Singleton<TouchManager>("TouchManager");
    struct Step {
        float after;  // seconds since the previous step
        bool allowed;
    };
    const std::vector<Step> steps = {{0.0f, true}, {0.25f, false}, {0.5f, true}, {0.5f, false}, {0.25f, true}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].after > 0.0f) world.Frame(steps[i].after);
        EXPECT_EQ(TouchManager::isTouchAllowed(), steps[i].allowed) << "touch " << i;
    }
    // A second throttle destroys itself; the first stays the instance.
    TouchManager* first = TouchManager::instance.Get();
    Singleton<TouchManager>("Second");
    world.Frame();
    EXPECT_EQ(TouchManager::instance.Get(), first);
}

TEST_F(ThrottleTest, ADoubleContinuePostsOnce) {
    PublisherService service;
    service.WriteSecrets();
    Singleton<TambleDataManager>("TambleDataManager");
    Singleton<TouchManager>("TouchManager");
    auto* loyalty = Singleton<LoyaltyPointsManager>("Complete Page");
    int replies = 0;
    for (int press = 0; press < 2; ++press) {
        // isTouchAllowed also records the time of an allowed touch, so it must be called once per
        // press. No frame passes between the two presses, so the second is refused.
        if (TouchManager::isTouchAllowed()) loyalty->UpdateLoyaltyPoints([&](std::optional<std::string>) { ++replies; });
    }
    ASSERT_TRUE(net_test::PumpUntil(world, [&] { return replies == 1; }));
    world.Frames(5);
    EXPECT_EQ(service.RequestsTo("/hallOfFame").size(), 1u);
    EXPECT_EQ(replies, 1);
}

class RewardedVideoManagerTest : public PublisherFixture {
protected:
    RewardedVideoManagerTest() {
        service.WriteSecrets();
        StartAds();
        content = world.Create("CompleteContent")->AddComponent<engine::CanvasGroup>();
        manager = Singleton<RewardedVideoManager>("Complete Page");
    }
    bool Locked() const { return !content->interactable() && !content->blocksRaycasts(); }

    PublisherService service;
    engine::CanvasGroup* content = nullptr;
    RewardedVideoManager* manager = nullptr;
};

TEST_F(RewardedVideoManagerTest, PostsTheAdInformationThenShowsTheAdWithTheSameCode) {
    int calls = 0;
    manager->ShowRewardedVideoAd([&] { ++calls; });
    EXPECT_TRUE(Locked());
    ASSERT_TRUE(net_test::PumpUntil(world, [&] { return !sdk().shows().empty(); }));
    const auto posts = service.RequestsTo("/adinfo");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].problem, "");
    EXPECT_EQ(posts[0].payload["adUnitIdentifier"], publisher_test::kRewardedUnit);
    EXPECT_EQ(sdk().shows()[0].customData, posts[0].payload["customData"].get<std::string>());
    EXPECT_TRUE(Locked());
    sdk().Close(publisher_test::kRewardedUnit);
    world.Frames(3, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Locked());
}

TEST_F(RewardedVideoManagerTest, EveryRoadUnlocksThePageAndCallsBackOnce) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"failed post", [&] { service.Script("/adinfo", Reply::WithStatus(500)); }},
        {"no network", [] { engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable); }},
        {"ad gone during the post",
         [&] {
             // The 200 ms delay puts the failure after the post: the ad counts as loaded at the
             // call and fails only when shown.
             service.Script("/adinfo", Reply::After(200, "{}"));
             sdk().ScriptShow(publisher_test::kRewardedUnit, engine::sdk::AdMediationStandIn::ShowOutcome::Fails(-24, "gone"));
         }},
    };
    for (const Case& c : cases) {
        // Undoes the network loss of an earlier case; it must run before arrange, which may take
        // the network away again.
        engine::Network::Reset();
        c.arrange();
        int calls = 0;
        manager->ShowRewardedVideoAd([&] { ++calls; });
        ASSERT_TRUE(net_test::PumpUntil(world, [&] { return calls > 0; })) << c.name;
        world.Frames(10, 0.1f);
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_FALSE(Locked()) << c.name;
        // The next case needs a loaded ad, or the manager would call back at once without trying.
        world.Frames(5, 0.1f);  // the ad reloads
    }
}

// Without a loaded ad the callback runs inside the call, the page isn't left locked and nothing is
// posted.
TEST_F(RewardedVideoManagerTest, NothingLoadedCallsBackAtOnce) {
    ads->loadedRewardedAdInfo.reset();
    int calls = 0;
    manager->ShowRewardedVideoAd([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Locked());
    EXPECT_EQ(service.Count(), 0u);
}

}  // namespace
