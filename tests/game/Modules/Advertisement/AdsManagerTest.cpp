/*
 * Runs the static ad manager against the dummy provider, so that loading, showing and answering
 * can be checked without a network. A fixture builds the settings and the init module, and the
 * tests call Initialise themselves after adjusting them. Answers to callers are queued rather than
 * given inside the call, which is why a world.Frame stands between pressing an overlay button and
 * checking what the caller heard. Later tests feed that queue from several threads, and a derived
 * fixture switches consent on, so that the handlers wait for a loading task. The last test loads a
 * real scene instead of using the fixture.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Debug.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Time.h"
#include "engine/sdk/UrlOpener.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/Modules/Advertisement/AdDummyController.h"
#include "game/Modules/Advertisement/AdDummyHandler.h"
#include "game/Modules/Advertisement/AdEventExecutor.h"
#include "game/Modules/Advertisement/AdsManager.h"
#include "game/Modules/Advertisement/AdsManagerExampleScript.h"
#include "game/Modules/Advertisement/AdsManagerInitModule.h"
#include "game/Modules/Advertisement/GDPRLoadingTask.h"
#include "game/Modules/Advertisement/GDPRPanel.h"
#include "game/Modules/Initialiser/Initialiser.h"
#include "game/Modules/LoadingSystem/GameLoading.h"
#include "game/Modules/Tween/Tween.h"
#include "support/TestFolder.h"

using namespace Vornay;
using engine::PlayerPrefs;

namespace {

// Simulated seconds per frame. It also enters an expected value below, where one frame has passed
// since a timestamp was set.
constexpr float kStep = 0.1f;

// Initialise is left to the tests, because settings and templates have to be changed before the
// manager reads them. The module holds a raw pointer to settings, so settings is declared first
// and is destroyed after it.
class AdsModuleTest : public ::testing::Test {
protected:
    // The data path is set before the prefs are reloaded, so the reload reads this test's own
    // folder and not keys left by another run. The host is kept across scene loads and published
    // as the initialiser object, where the first test expects to find the event executor.
    AdsModuleTest() {
        engine::DataFolder::SetPath(folder.Path());
        PlayerPrefs::Reload();
        host = world.Create("Initialiser");
        engine::Object::DontDestroyOnLoad(host);
        host->AddComponent<Tween>()->Initialise(300, 30, 0, false);
        Initialiser::InitialiserGameObject = host;
        settings.bannerType = AdProvider::Dummy;
        settings.interstitialType = AdProvider::Dummy;
        settings.rewardedVideoType = AdProvider::Dummy;
        settings.systemLogs = true;
        module.Settings = &settings;
        module.DummyCanvasTemplate = engine::Resources::LoadTemplate("prefabs/ads/DummyAdCanvas");
        module.GDPRTemplate = engine::Resources::LoadTemplate("prefabs/ads/GDPRPanel");
    }
    // The body runs before the members are destroyed, so the path is cleared while the folder
    // object still exists.
    ~AdsModuleTest() override { engine::DataFolder::SetPath({}); }

    // Gives null when no handler is registered or when it has another type, as dynamic_cast passes
    // null through.
    AdDummyHandler* Dummy() const { return dynamic_cast<AdDummyHandler*>(AdsManager::GetHandler(AdProvider::Dummy)); }
    // Can be null before Initialise or when the canvas template is missing, so tests use it after
    // the first ads have loaded.
    AdDummyController* Overlay() const { return Dummy() ? Dummy()->dummyController.Get() : nullptr; }

    test_support::TestFolder folder;
    engine::TestWorld world;
    engine::GameObject* host = nullptr;
    AdsSettings settings;
    AdsManagerInitModule module;
};

// The empty prefs folder makes this a first launch. The default settings then hold interstitials
// back until 40 s on the game clock.
TEST_F(AdsModuleTest, FirstStartMarksTheLaunchAndKeepsInterstitialsBackForFortySeconds) {
    engine::LogCapture log;
    AdsManager::Initialise(&module, true);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsManager::FIRST_LAUNCH_PREFS), 1);
    EXPECT_NE(host->GetComponent<AdEventExecutor>(), nullptr);
    EXPECT_TRUE(log.Contains("[AdsManager]: Module Dummy trying to initialise!"));
    EXPECT_TRUE(log.Contains("[AdsManager]: Module Dummy has initialized!"));
    EXPECT_TRUE(log.Contains("[AdsManager]: Dummy is initialized!"));
    ASSERT_TRUE(world.RunUntil([] { return AdsManager::IsFirstAdLoaded(); }, 50, kStep));
    EXPECT_TRUE(log.Contains("[AdsManager]: First ads have loaded!"));
    EXPECT_TRUE(Overlay()->bannerObject.Get()->activeSelf());

    std::vector<bool> answers;
    // Asked without the ignore flag while the start delay still runs, so the answer is false. It
    // goes through the queue like a true answer would, so callers don't get a callback inside
    // their own call.
    AdsManager::ShowInterstitial([&](bool shown) { answers.push_back(shown); });
    EXPECT_TRUE(answers.empty()) << "answers come on a later frame";
    world.Frame(kStep);
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The two waits bracket the 40 s limit by half a second. With 0.25 s frames the first stops
    // short of the limit and the second passes it, so the check doesn't depend on the exact frame.
    world.RunUntil([] { return engine::Time::timeAsDouble() >= 39.5; }, 1000, 0.25f);
    EXPECT_FALSE(AdsManager::CheckInterstitialTime());
    world.RunUntil([] { return engine::Time::timeAsDouble() >= 40.5; }, 1000, 0.25f);
    EXPECT_TRUE(AdsManager::CheckInterstitialTime()) << AdsManager::LastInterstitialTime() << " " << engine::Time::timeAsDouble();

    // Starting again with the same module is refused with a log line.
    AdsManager::Initialise(&module, true);
    EXPECT_TRUE(log.Contains("[AdsManager]: Module already exists!"));
}

// The start delay is still running here, so without the second argument set to true the request
// would be refused.
TEST_F(AdsModuleTest, IgnoringConditionsShowsTheDummyInterstitialAndItsCloseButtonAnswersTrueOnce) {
    AdsManager::Initialise(&module, true);
    ASSERT_TRUE(world.RunUntil([] { return AdsManager::IsFirstAdLoaded(); }, 50, kStep));
    std::vector<bool> answers;
    AdsManager::ShowInterstitial([&](bool shown) { answers.push_back(shown); }, true);
    EXPECT_TRUE(Overlay()->interstitialObject.Get()->activeSelf());
    // Closing hides the overlay at once, but the answer waits for the next frame.
    Overlay()->CloseInterstitialButton();
    EXPECT_FALSE(Overlay()->interstitialObject.Get()->activeSelf());
    EXPECT_TRUE(answers.empty());
    world.Frame(kStep);
    EXPECT_EQ(answers, std::vector<bool>{true});
    // A second press finds the caller already answered, so nothing is added to the list.
    Overlay()->CloseInterstitialButton();
    world.Frame(kStep);
    EXPECT_EQ(answers, std::vector<bool>{true}) << "the caller hears once";
    // The close restarted the gap at 30 s.
    EXPECT_NEAR(AdsManager::LastInterstitialTime(), engine::Time::timeAsDouble() + 30.0 - kStep, 0.01);
}

TEST_F(AdsModuleTest, TheRewardButtonDeliversTrueAndTheLaterCloseNothingMore) {
    AdsManager::Initialise(&module, true);
    ASSERT_TRUE(world.RunUntil([] { return AdsManager::IsFirstAdLoaded(); }, 50, kStep));
    std::vector<bool> answers;
    AdsManager::ShowRewardBasedVideo([&](bool reward) { answers.push_back(reward); });
    EXPECT_TRUE(Overlay()->rewardedVideoObject.Get()->activeSelf());
    Overlay()->GetRewardButton();
    // Plays the part of the close that follows a reward. Both answers arrive within one frame and
    // the first wins, so the later false must not reach the caller.
    AdsManager::ExecuteRewardVideoCallback(false);
    world.Frame(kStep);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(AdsManager::IsWaitingForRewardVideoCallback());
}

TEST_F(AdsModuleTest, ADisabledRewardedProviderAnswersFalseNextFrameWithTheErrorMessage) {
    // The module points at this settings object, so the change counts as long as it comes before
    // Initialise.
    settings.rewardedVideoType = AdProvider::Disable;
    AdsManager::Initialise(&module, true);
    engine::LogCapture log;
    std::vector<bool> answers;
    AdsManager::ShowRewardBasedVideo([&](bool reward) { answers.push_back(reward); }, true);
    // The message appears during the call, while the false answer still waits for the next frame.
    EXPECT_TRUE(log.Contains("[Floating Message]: Network error. Please try again later"));
    EXPECT_TRUE(answers.empty());
    world.Frame(kStep);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

// Conditions are asked in the order they were added, and the first refusal ends the round. A
// condition with side effects therefore can't count on being called.
TEST_F(AdsModuleTest, TheFirstFalseConditionRefusesAndStopsTheAsking) {
    // Removes the 40 s launch delay, leaving the extra conditions as the subject.
    settings.interstitialFirstStartDelay = 0.0f;
    AdsManager::Initialise(&module, true);
    world.Frames(3, kStep);
    int secondAsked = 0;
    AdsManager::AddInterstitialCondition([] { return false; });
    const auto second = AdsManager::AddInterstitialCondition([&] {
        ++secondAsked;
        return true;
    });
    engine::LogCapture log;
    EXPECT_FALSE(AdsManager::CheckExtraInterstitialCondition());
    // Still zero, because the condition added before it had already said no.
    EXPECT_EQ(secondAsked, 0);
    EXPECT_TRUE(log.Contains("[AdsManager]: Extra condition interstitial state: False"));
    // The condition captures a local counter by reference, so it has to be taken out before the
    // test returns.
    AdsManager::RemoveInterstitialCondition(second);
}

// Separates two kinds of failure. Without settings the manager itself doesn't count as started,
// and a later Initialise is accepted. Without the overlay template the manager starts, but the
// dummy provider doesn't.
TEST_F(AdsModuleTest, AFailedStartIsNotCountedAsInitialised) {
    engine::LogCapture log;
    AdsManagerInitModule empty;
    AdsManager::Initialise(&empty, true);
    EXPECT_TRUE(log.Contains("[AdsManager]: Settings don't exist!"));
    EXPECT_FALSE(AdsManager::IsInitialised());

    module.DummyCanvasTemplate = nullptr;
    AdsManager::Initialise(&module, true);
    EXPECT_TRUE(AdsManager::IsInitialised());
    EXPECT_TRUE(log.Contains("[AdsManager]: Dummy controller can't be null!"));
    EXPECT_FALSE(AdsManager::IsModuleInititalized(AdProvider::Dummy)) << "a dummy without its overlay shows nothing";
    std::vector<bool> answers;
    // Conditions are ignored here, so the false comes from the provider that failed to start. The
    // caller still gets an answer instead of waiting forever.
    AdsManager::ShowInterstitial([&](bool shown) { answers.push_back(shown); }, true);
    world.Frame(kStep);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

// Four threads queue 500 callbacks each, 2000 in total, while the main thread drains them.
TEST_F(AdsModuleTest, CallbacksFromOtherThreadsRunOnTheMainThreadInOrder) {
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    // Needs no lock, since the callbacks that write to it are expected to run on the main thread.
    // The counter beside it is atomic because it would be raised from another thread if that rule
    // broke.
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> offMain{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                // The indices are captured by value, because the callback may run after the loop
                // has moved on.
                AdsManager::CallEventInMainThread([&, t, i] {
                    if (!engine::MainThread::IsMainThread()) ++offMain;
                    seen[t].push_back(i);
                });
            }
        });
    }
    // Drain while the threads are still queueing.
    for (int pass = 0; pass < 100000; ++pass) {
        // The pass limit lets a lost callback end in a failed check instead of a hang.
        AdsManager::Update();
        bool all = true;
        for (const auto& s : seen) all = all && static_cast<int>(s.size()) == kEach;
        if (all) break;
        std::this_thread::yield();
    }
    // The threads use locals of this test, so they are joined before the checks. The Update after
    // it picks up whatever was queued after the last pass.
    for (auto& thread : threads) thread.join();
    AdsManager::Update();
    EXPECT_EQ(offMain.load(), 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(static_cast<int>(seen[t].size()), kEach) << "thread " << t;
        // Order is promised within one thread. How the threads interleave is left open.
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}

// The queue is first in, first out, and a drain goes on until it is empty. A callback queued by
// "first" thus lands behind "second" but still runs in this Update.
TEST_F(AdsModuleTest, CallbacksQueuedDuringTheDrainRunInTheSamePass) {
    std::vector<std::string> order;
    AdsManager::CallEventInMainThread([&] {
        order.push_back("first");
        AdsManager::CallEventInMainThread([&] { order.push_back("queued by first"); });
    });
    AdsManager::CallEventInMainThread([&] { order.push_back("second"); });
    // A null callback must neither break the drain nor stay in the queue.
    AdsManager::CallEventInMainThread(nullptr);
    AdsManager::Update();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "queued by first"}));
    EXPECT_EQ(AdsManager::QueuedEventCount(), 0u);
}

// The base constructor has already filled in the settings, so just the consent switch is added
// before a test calls Initialise.
class ConsentTest : public AdsModuleTest {
protected:
    ConsentTest() { settings.isGDPREnabled = true; }
    // Gives the task added last, or null when there is none.
    std::shared_ptr<LoadingTask> Task() const {
        const auto& tasks = GameLoading::LoadingTasks();
        return tasks.empty() ? nullptr : tasks.back();
    }
};

// Initialise adds a loading task instead of starting the handlers. The handlers start when the
// panel's accept button is pressed, and that also finishes the task.
TEST_F(ConsentTest, FirstStartWaitsForAcceptThenStartsTheHandlersOnce) {
    engine::LogCapture log;
    AdsManager::Initialise(&module, true);
    auto task = std::dynamic_pointer_cast<GDPRLoadingTask>(Task());
    ASSERT_TRUE(task);
    EXPECT_FALSE(AdsManager::IsModuleInititalized(AdProvider::Dummy));
    task->Activate();
    GDPRPanel* panel = task->gdprPanel.Get();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->gameObject()->activeSelf());

    panel->OpenPrivacyLinkButton();
    EXPECT_EQ(engine::sdk::UrlOpener::opened().back(), settings.privacyLink);
    // Reading the policy isn't an answer, so the panel stays open.
    EXPECT_TRUE(panel->gameObject()->activeSelf());

    panel->acceptButton.Get()->onClick().Invoke();
    // The default of -1 tells a missing answer apart from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt(AdsManager::GDPR_PREFS, -1), 1) << "accepting is consent";
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(task->isFinished);
    EXPECT_TRUE(AdsManager::IsModuleInititalized(AdProvider::Dummy));
    EXPECT_EQ(log.Count("[AdsManager]: Module Dummy trying to initialise!"), 1);
    // The dummy is asked to start twice on this path, and the second attempt ends in a log line
    // without another start.
    EXPECT_EQ(log.Count("[AdsManager]: Module Dummy is already initialised!"), 1);
    ASSERT_TRUE(world.RunUntil([] { return AdsManager::IsFirstAdLoaded(); }, 50, kStep));
}

TEST_F(ConsentTest, AStoredAnswerSkipsThePanel) {
    // Zero is an answer too. What skips the panel is that an answer is stored, not that it was
    // yes.
    PlayerPrefs::SetInt(AdsManager::GDPR_PREFS, 0);
    // Compared with the count before, since the list may already hold other tasks.
    const std::size_t before = GameLoading::LoadingTasks().size();
    AdsManager::Initialise(&module, true);
    EXPECT_EQ(GameLoading::LoadingTasks().size(), before);
    EXPECT_TRUE(AdsManager::IsModuleInititalized(AdProvider::Dummy));
}

// The task finishes even without a panel, so loading isn't held up. No key is written, so the
// question remains unanswered in the prefs.
TEST_F(ConsentTest, AMissingPanelTemplateEndsTheTaskWithoutAnAnswer) {
    module.GDPRTemplate = nullptr;
    AdsManager::Initialise(&module, true);
    auto task = Task();
    ASSERT_TRUE(task);
    engine::LogCapture log;
    task->Activate();
    EXPECT_TRUE(task->isFinished);
    EXPECT_TRUE(log.Contains("[AdsManager]: The consent panel template is missing or has no GDPRPanel!"));
    EXPECT_FALSE(PlayerPrefs::HasKey(AdsManager::GDPR_PREFS));
}

// Uses the scene's own wiring and settings, in which banners are disabled and rewarded videos use
// the dummy. Buttons of a disabled type can't be pressed.
TEST(AdsContent, TheTestSceneTitlesItsGroupsAndDisablesUnservedOnes) {
    engine::TestWorld world;
    world.LoadScene("scenes/AdsTest");
    world.Frame();
    auto* script = engine::FindObjectOfType<AdsManagerExampleScript>();
    ASSERT_TRUE(script);
    EXPECT_EQ(script->bannerTitleText.Get()->text(), "Banner (Disable)");
    EXPECT_EQ(script->rewardedVideoTitleText.Get()->text(), "Rewarded Video (Dummy)");
    ASSERT_EQ(script->bannerButtons.size(), 3u);
    EXPECT_FALSE(script->bannerButtons[0].Get()->interactable());
    EXPECT_TRUE(script->rewardedVideoButtons[0].Get()->interactable());
    engine::LogCapture log;
    script->RewardedVideoStatusButton();
    EXPECT_TRUE(log.Contains("[AdsManager]: Rewarded video isn't loaded"));
    EXPECT_TRUE(GameLoading::IsReadyToHide());
}

}  // namespace
