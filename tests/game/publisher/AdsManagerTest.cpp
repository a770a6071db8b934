/*
 * Checks when ads may be shown, how a show runs, and how the revenue reported for one ad affects
 * later ones. The tests drive a scripted ad service and a scripted device: they set an outcome or
 * state, step the world in small frames, then read shows, stored preferences and log lines. A fall
 * in revenue passes a "fire" to another game on the device and stores a pause that blocks
 * interstitials here. Scripted outcomes must be set before the call that uses them up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "PublisherFixture.h"

using namespace Ostrel;
using engine::PlayerPrefs;
using publisher_test::kInterstitialUnit;
using publisher_test::kRewardedUnit;
using publisher_test::kThisGame;
using publisher_test::PublisherFixture;

namespace {

// The tests below rest on these numbers: a gap of 30 s, a revenue drop by a factor of 3, pauses of
// 3600 s and 1800 s, a fire of 7200 s and two skipped alerts. Changing one means changing the
// expected values too.
constexpr const char* kPolicy = R"({"Is inter before level enabled": true, "Inter interval": 30, "Inter CPM drop multiplier": 3,
    "Min inter number before CPM": 1, "Inter shutdown period": 3600, "Game on fire period": 7200, "Game shutdown period": 1800,
    "On fire alert enabled": true, "On fire alert spot skip counter": 2})";

class AdsManagerTest : public PublisherFixture {
protected:
    // The policy is in place before a test calls StartAds.
    AdsManagerTest() { SetAdSetup(kPolicy); }

    engine::sdk::AdInfo Revenue(double value) const {
        engine::sdk::AdInfo info;
        info.adUnitIdentifier = kInterstitialUnit;
        info.adFormat = "INTER";
        info.networkName = "Net";
        info.revenue = value;
        info.revenuePrecision = "exact";
        return info;
    }
    // Raises the paid event directly, without a show, so neither the shown count nor the close
    // time is touched by it.
    void PayInterstitial(double value) { sdk().interstitial.adRevenuePaid.Invoke(kInterstitialUnit, Revenue(value)); }
    static std::string StoredPause() { return PlayerPrefs::GetString(AdsManager::NextInterstitialUnixTimestampKey); }
    static std::int64_t Now() { return engine::Clock::UnixTimeSeconds(); }
};

TEST_F(AdsManagerTest, InterstitialRuleChecksReadinessSwitchGapsAndStoredPauseInOrder) {
    StartAds();
    ASSERT_TRUE(sdk().IsInterstitialReady(kInterstitialUnit));
    EXPECT_TRUE(ads->CanShowInterstitialAds());  // neither close time set: no gap test

    struct Case {
        const char* name;
        // An empty value means that no such ad has been closed, which puts no gap in the way.
        std::optional<double> interstitialClosedAgo, rewardedClosedAgo;
        std::optional<std::string> pause;  // relative to now, as stored text
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"rewarded closed 10 s ago", 1000.0, 10.0, std::nullopt, false},
        {"both long ago", 1000.0, 40.0, std::nullopt, true},
        {"interstitial 29 s ago", 29.0, std::nullopt, std::nullopt, false},
        {"pause ends now", std::nullopt, std::nullopt, "0", true},
        {"pause ends in 1 s", std::nullopt, std::nullopt, "1", false},
        {"pause ended", std::nullopt, std::nullopt, "-5", true},
        {"unreadable pause", std::nullopt, std::nullopt, "soon", true},
    };
    for (const Case& c : cases) {
        const double now = engine::Clock::RealtimeSinceStartup();
        // Close times are kept on the clock that counts from start-up, while the pause is Unix
        // time stored as text, so the two are built from different clocks. With a 30 s gap, 10 s
        // and 29 s ago refuse and 40 s ago allows.
        ads->interstitialCloseDateTime = c.interstitialClosedAgo ? std::optional(now - *c.interstitialClosedAgo) : std::nullopt;
        ads->rewardedVideoCloseDateTime = c.rewardedClosedAgo ? std::optional(now - *c.rewardedClosedAgo) : std::nullopt;
        // Clears the pause of the previous case, so that a case without one starts clean.
        PlayerPrefs::DeleteKey(AdsManager::NextInterstitialUnixTimestampKey);
        if (c.pause) {
            // Text such as "soon" is stored as it stands, since std::stoll would throw on it. The
            // rule must treat an unreadable pause as no pause.
            const bool number = c.pause->find_first_not_of("-0123456789") == std::string::npos;
            PlayerPrefs::SetString(AdsManager::NextInterstitialUnixTimestampKey,
                                   number ? std::to_string(Now() + std::stoll(*c.pause)) : *c.pause);
        }
        EXPECT_EQ(ads->CanShowInterstitialAds(), c.allowed) << c.name;
    }

    remote.values.erase("ad_setup");
    PlayerPrefs::DeleteKey(AdsManager::NextInterstitialUnixTimestampKey);
    // With the pause and both close times gone, the missing policy is the one thing left to refuse
    // the ad.
    ads->interstitialCloseDateTime.reset();
    ads->rewardedVideoCloseDateTime.reset();
    EXPECT_FALSE(ads->CanShowInterstitialAds()) << "no remote policy";
}

TEST_F(AdsManagerTest, AlertQualifiesAtTheFirstOccasionOfAFireThenEverySkipPlusOne) {
    StartAds();
    EXPECT_FALSE(ads->IsNeedToShowOnFireAlert()) << "no game on fire";
    // An occasion without a fire is not counted, so it does not use up the first alert.
    EXPECT_FALSE(PlayerPrefs::HasKey(AdsManager::OnFireAlertShowCountKey));
    device().state().gameOnFire = kThisGame;
    EXPECT_FALSE(ads->IsNeedToShowOnFireAlert()) << "this game on fire";

    device().state().gameOnFire = "com.pindwell.b";
    std::vector<bool> shown;
    for (int i = 0; i < 7; ++i) shown.push_back(ads->IsNeedToShowOnFireAlert());
    // A skip counter of 2 gives an alert at calls 1, 4 and 7. The call count ends at 7, while the
    // last-shown value is the count before the seventh call, 6.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, true, false, false, true}));
    EXPECT_EQ(PlayerPrefs::GetInt(AdsManager::OnFireAlertShowCountKey), 7);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsManager::OnFireAlertShowLastCountKey), 6);
}

TEST_F(AdsManagerTest, AnOccasionShowsTheAdBreakThenTheInterstitialThreeSecondsLaterOnce) {
    StartAds();
    engine::GameObject* adBreak = world.Create("AdsBreak");
    auto* canvas = adBreak->AddComponent<engine::Canvas>();
    // Starts disabled, so finding it enabled after the call shows that the ad break turned it on.
    canvas->SetEnabled(false);
    engine::LogCapture log;
    ads->ShowInterstitialAdsIfNeeded();
    EXPECT_TRUE(canvas->enabled());
    world.Frames(10, 0.1f);
    ads->ShowInterstitialAdsIfNeeded();  // a second occasion during the break is dropped
    // Together with the 10 frames above this makes 2.9 s, just short of the three-second break.
    // The two frames after the check bring it to 3.1 s.
    world.Frames(19, 0.1f);
    EXPECT_TRUE(sdk().shows().empty());
    world.Frames(2, 0.1f);
    EXPECT_FALSE(canvas->enabled());
    ASSERT_EQ(sdk().shows().size(), 1u);
    EXPECT_EQ(sdk().shows()[0].adUnitId, kInterstitialUnit);
    const auto& lines = log.Lines();
    std::vector<std::string> arrows;
    for (const auto& l : lines) {
        // Keeps just these three lines, so other log output cannot disturb the comparison of their
        // order.
        if (l.text == "--> HideAdBreak()" || l.text == "--> ShowInterstitialAds()" || l.text == "--> ShowAdBreak()") arrows.push_back(l.text);
    }
    EXPECT_EQ(arrows, (std::vector<std::string>{"--> ShowAdBreak()", "--> HideAdBreak()", "--> ShowInterstitialAds()"}));
    // The counts are read after two more frames, which gives the show's events time to arrive.
    world.Frames(2, 0.1f);
    EXPECT_EQ(ads->sessionInterstitialsShownCount, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsManager::InterstitialsCountKey), 1);
}

TEST_F(AdsManagerTest, AFailedShowCountsNothing) {
    StartAds();
    // The failure is scripted before the show, and the counters must move on a real display and
    // not on the request.
    sdk().ScriptShow(kInterstitialUnit, engine::sdk::AdMediationStandIn::ShowOutcome::Fails(-4205, "failed"));
    engine::LogCapture log;
    ads->ShowInterstitialAds();
    world.Frames(3, 0.1f);
    EXPECT_TRUE(log.Contains("--> OnInterstitialAdFailedToDisplayEvent()"));
    EXPECT_EQ(ads->sessionInterstitialsShownCount, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey(AdsManager::InterstitialsCountKey));
}

TEST_F(AdsManagerTest, AnAlertOccasionThatShowsNothingLeavesTheOccasionToTheInterstitial) {
    StartAds();
    device().state().gameOnFire = "com.pindwell.b";
    ads->ShowInterstitialAdsIfNeeded();  // the alert qualifies, but this run has shown no interstitial yet
    // 35 frames of 0.1 s outlast the three-second ad break, so the interstitial has had time to
    // appear. The alert count still rises to 1 although no alert was shown.
    world.Frames(35, 0.1f);
    EXPECT_EQ(sdk().shows().size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsManager::OnFireAlertShowCountKey), 1);
}

TEST_F(AdsManagerTest, RevenueDropPassesTheFireAndPausesInterstitials) {
    StartAds();
    // The session count must be above the policy's minimum of 1 before a revenue drop has any
    // effect.
    ads->sessionInterstitialsShownCount = 2;
    engine::LogCapture log;
    // The first payment becomes the best value and stores no pause. The second gives 0.75 / 0.25 =
    // 3, which equals the multiplier, so reaching it is enough.
    PayInterstitial(0.75);
    EXPECT_TRUE(log.Contains("--> OnInterstitialAdRevenuePaidEvent: Set max value"));
    EXPECT_EQ(StoredPause(), "");
    PayInterstitial(0.25);
    EXPECT_TRUE(log.Contains("--> OnInterstitialAdRevenuePaidEvent: factor - 3"));
    EXPECT_EQ(StoredPause(), std::to_string(Now() + 3600));
    EXPECT_EQ(device().state().gameOnFire, "com.pindwell.b");
    EXPECT_DOUBLE_EQ(device().state().gameOnFireEnd, static_cast<double>(Now() + 7200));
    // The pause just stored is what refuses the ad here.
    EXPECT_FALSE(ads->CanShowInterstitialAds());
}

TEST_F(AdsManagerTest, RevenueEdgeCases) {
    struct Case {
        const char* name;
        double best, revenue;
        int session;
        bool parentTakesFire;
        bool paused;
    };
    // The factor is the best value divided by the new one. 0.01 / 0 is infinity and passes the
    // limit of 3; 0 / 0 is not a number, and comparisons with it fail; -1 gives -0.75. A session
    // count of 1 does not exceed the minimum of 1.
    const std::vector<Case> cases = {
        {"a zero revenue after 0.01: infinite factor", 0.01, 0.0, 2, true, true},
        {"too few interstitials this run", 0.75, 0.25, 1, true, false},
        {"unknown (negative) revenue", 0.75, -1.0, 2, true, false},
        {"nobody takes the fire: nothing stored", 0.75, 0.25, 2, false, false},
        {"0 after 0: not a number", 0.0, 0.0, 2, true, false},
    };
    StartAds();
    for (const Case& c : cases) {
        // The ads object is started once for the whole table, so stored values, fire, game list,
        // best revenue and session count are all set again for each case.
        PlayerPrefs::DeleteAll();
        device().state().gameOnFire = "";
        // With this game alone on the list, there is no other game to receive the fire, and then
        // no pause may be stored.
        device().state().games = c.parentTakesFire ? std::vector<engine::sdk::AndroidBridgeSettings::ParentAppGame>{{kThisGame, 0}, {"com.pindwell.b", 0}}
                                                   : std::vector<engine::sdk::AndroidBridgeSettings::ParentAppGame>{{kThisGame, 0}};
        ads->maxRevenueInterstitial = c.best;
        ads->sessionInterstitialsShownCount = c.session;
        PayInterstitial(c.revenue);
        EXPECT_EQ(!StoredPause().empty(), c.paused) << c.name;
    }
}

TEST_F(AdsManagerTest, TheParentAppsEndedCycleAlsoPassesTheFire) {
    StartAds();
    // This answer from the device triggers the pause by itself. The single payment of 0.5 has no
    // higher one before it, so a revenue drop cannot be the cause.
    device().state().interstitialDateAnswer = true;
    ads->sessionInterstitialsShownCount = 2;
    PayInterstitial(0.5);
    EXPECT_EQ(StoredPause(), std::to_string(Now() + 3600));
    const auto& calls = device().pluginCalls();
    const auto date = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.method == "setInterstitialDate"; });
    ASSERT_NE(date, calls.end());
    EXPECT_EQ(std::get<std::string>(date->args[0]), kThisGame);
    // 1800 is the policy's "Game shutdown period". It goes to the device, while the pause stored
    // in this game uses the 3600 s period.
    EXPECT_DOUBLE_EQ(std::get<double>(date->args[2]), 1800.0);
}

TEST_F(AdsManagerTest, AnOccasionWhileThisGameIsOnFireClearsThePause) {
    StartAds();
    PlayerPrefs::SetString(AdsManager::NextInterstitialUnixTimestampKey, std::to_string(Now() + 100));
    PlayerPrefs::SetInt(AdsManager::InterstitialsCountKey, 4);
    // Three kinds of state are filled in first, a stored pause, a stored count and the best
    // revenue in memory, so the checks below can show that one occasion resets them together.
    ads->maxRevenueInterstitial = 2.0;
    device().state().gameOnFire = kThisGame;
    ads->ShowInterstitialAdsIfNeeded();
    EXPECT_FALSE(PlayerPrefs::HasKey(AdsManager::NextInterstitialUnixTimestampKey));
    EXPECT_FALSE(PlayerPrefs::HasKey(AdsManager::InterstitialsCountKey));
    EXPECT_EQ(ads->maxRevenueInterstitial, 0.0);
}

TEST_F(AdsManagerTest, LoadFailuresRetryAfterDoublingDelaysPerUnit) {
    // Outcomes are queued before the start because the first load happens there. Seven failures
    // are followed by a load that succeeds.
    for (int i = 0; i < 7; ++i) {
        sdk().ScriptLoad(kInterstitialUnit, engine::sdk::AdMediationStandIn::LoadOutcome::Fails(204, "No fill"));
    }
    // One failure on the other unit shows that the retry counters are separate: a shared counter
    // would shift the interstitial delays.
    sdk().ScriptLoad(kRewardedUnit, engine::sdk::AdMediationStandIn::LoadOutcome::Fails(204, "No fill"));
    std::vector<double> loads;
    const auto token = engine::Debug::AddListener([&](const std::string& line, engine::LogType) {
        if (line == "--> LoadInterstitial()") loads.push_back(engine::Time::timeAsDouble());
    });
    StartAds();
    // The delays add up to 190 s, so 260 s leaves room for a further retry to show itself if the
    // last load did not end the series.
    world.RunFor(260.0f, 0.05f);
    // The listener holds a reference to a local list, so it is removed before the assertion below
    // can leave the test.
    engine::Debug::RemoveListener(token);
    ASSERT_EQ(loads.size(), 8u);  // the first load and seven retries, the last of which loads
    // The delay doubles from 2 s and stops growing at 64 s. The tolerance of 0.11 allows for about
    // two frames of 0.05 s.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i + 1 < loads.size(); ++i) {
        EXPECT_NEAR(loads[i + 1] - loads[i], expected[i], 0.11) << "retry " << i + 1;
    }
    EXPECT_EQ(ads->retryAttempt, 0);
    const std::string text = AnalyticsLog();
    EXPECT_NE(text.find("\"interstitial_load_failed\""), std::string::npos);
    EXPECT_NE(text.find("\"rewarded_load_failed\""), std::string::npos);
    EXPECT_NE(text.find("\"Message\":\"No fill\""), std::string::npos);
}

TEST_F(AdsManagerTest, DelayedOccasionsCancelOnlyPendingOccasions) {
    StartAds();
    ads->Invoke("ShowInterstitialAdsIfNeeded", 5.0f);
    ads->Invoke("LoadInterstitial", 5.0f);
    // A delay of zero removes the waiting occasion and schedules no new one. The pending load has
    // the same due time but another method name, so it must survive.
    ads->ShowInterstitialAdsWithDelay(0.0f);
    EXPECT_FALSE(ads->IsInvoking("ShowInterstitialAdsIfNeeded"));
    EXPECT_TRUE(ads->IsInvoking("LoadInterstitial"));
    ads->ShowInterstitialAdsWithDelay(4.0f);
    EXPECT_TRUE(ads->IsInvoking("ShowInterstitialAdsIfNeeded"));
}

TEST_F(AdsManagerTest, RewardedCallersAreAnsweredExactlyOnce) {
    StartAds();
    std::vector<std::string> answers;
    // Each callback adds its caller's name and answer to one list, so a second answer to the same
    // caller would show up as an extra entry.
    auto record = [&](const char* who) { return [&answers, who](bool r) { answers.push_back(std::string(who) + (r ? " true" : " false")); }; };

    AdsManager::ShowRewardedVideoAdAfterDelay(std::string("CODE"), 0.5f, record("first"));
    AdsManager::ShowRewardedVideoAdAfterDelay(std::nullopt, 0.0f, record("second"));
    // The first caller is still waiting out its delay, so the second is refused at once and must
    // not replace it.
    EXPECT_EQ(answers, std::vector<std::string>{"second false"});
    // 0.7 s, which is past the first caller's delay of 0.5 s.
    world.Frames(7, 0.1f);
    ASSERT_EQ(sdk().shows().size(), 1u);
    EXPECT_EQ(sdk().shows()[0].customData, "CODE");
    // The reload after closing fails, so the next caller finds nothing ready.
    sdk().ScriptLoad(kRewardedUnit, engine::sdk::AdMediationStandIn::LoadOutcome::Fails(204, "No fill"));
    sdk().Close(kRewardedUnit);
    world.Frames(2, 0.1f);
    // The first caller gets its answer after the ad closes, not when it opens.
    EXPECT_EQ(answers, (std::vector<std::string>{"second false", "first true"}));
    EXPECT_TRUE(ads->rewardedVideoCloseDateTime);

    // Not ready: false at once, nothing kept.
    answers.clear();
    ASSERT_FALSE(AdsManager::IsRewardedVideoAdReady());
    AdsManager::ShowRewardedVideoAdAfterDelay(std::nullopt, 0.0f, record("late"));
    EXPECT_EQ(answers, std::vector<std::string>{"late false"});
    EXPECT_FALSE(ads->rewardedVideoFinishAction);
}

TEST_F(AdsManagerTest, ARewardedDisplayFailureAnswersFalse) {
    StartAds();
    sdk().ScriptShow(kRewardedUnit, engine::sdk::AdMediationStandIn::ShowOutcome::Fails(-4205, "failed"));
    std::vector<bool> answers;
    AdsManager::ShowRewardedVideoAdAfterDelay(std::nullopt, 0.0f, [&](bool r) { answers.push_back(r); });
    world.Frames(4, 0.1f);
    EXPECT_EQ(answers, std::vector<bool>{false});
    // Holds both when no rewarded ad information is kept and when the kept revenue is not
    // negative.
    EXPECT_FALSE(ads->loadedRewardedAdInfo && ads->loadedRewardedAdInfo->revenue < 0);
}

TEST_F(AdsManagerTest, ImpressionEventsGoStraightToTheSdkWithSixParameters) {
    StartAds();
    PayInterstitial(0.5);
    std::ifstream file(folder / "analytics.jsonl");
    std::string line, impression;
    while (std::getline(file, line)) {
        // The log has one JSON object per line; if several impressions were written, the last one
        // is compared.
        if (line.find("\"ad_impression\"") != std::string::npos) impression = line;
    }
    const engine::Json event = engine::Json::parse(impression);
    // Comparing the dumped text fixes the order of the parameters as well as their values, and an
    // extra parameter would fail too.
    EXPECT_EQ(event["params"].dump(),
              R"({"ad_platform":"standin","ad_source":"Net","ad_unit_name":"inter-unit","ad_format":"INTER","value":0.5,"currency":"USD"})");
}

TEST_F(AdsManagerTest, ScheduledLogicOffersAnOccasionAtEveryResume) {
    StartAds(InterstitialLogicType::ScheduledWithDelay);
    engine::LogCapture log;
    ads->OnApplicationPause(false);  // the launch's resume counts
    ads->OnApplicationPause(false);  // no change
    ads->OnApplicationPause(true);
    ads->OnApplicationPause(false);
    // Two of the four calls count: the first resume after launch, and the resume that follows the
    // pause. The repeated resume and the pause itself offer nothing.
    EXPECT_EQ(log.Count("--> ShowInterstitialAdsIfNeeded()"), 2);
}

}  // namespace
