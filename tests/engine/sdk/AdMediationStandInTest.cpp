#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/sdk/AdMediationStandIn.h"
#include "engine/sdk/SdkFixture.h"

using namespace engine;
using namespace engine::sdk;

namespace {

// With a load delay of 0.3 seconds, a load asked for on frame 1 is reported three frames later, on
// frame 4.
constexpr float kFrame = 0.1f;

// Records every event of the SDK as one line with the frame it arrived on.
class AdMediationTest : public sdk_test::SdkFixture {
protected:
    // The listeners are added here, after the base fixture is built, because creating a TestWorld
    // removes them. They capture this fixture, so they must not stay registered once it is gone.
    AdMediationTest() : ads(AdMediationStandIn::Instance()) {
        AdMediationSettings& s = ads.settings();
        // Even a delay of zero does not report at once: the event still waits for the next frame.
        s.initializeDelay = 0.0;
        s.loadDelay = 0.3;
        // With zero the ad stays open until a test calls Close; a positive value lets it close by
        // itself.
        s.adDuration = 0.0;
        s.revenue = 0.25;
        s.networkName = "Net";
        s.countryCode = "DE";
        ads.sdkInitialized.Add([this](const SdkConfiguration& c) { Record("initialised " + c.countryCode); });
        Listen("banner", ads.banner);
        Listen("inter", ads.interstitial);
        Listen("rewarded", ads.rewarded);
    }

    // The lambdas copy the kind and the formatter, since both are gone when this method returns
    // while the listeners live on.
    void Listen(const std::string& kind, AdEvents& e) {
        const auto info = [](const AdInfo& i) {
            // The revenue is cut to four characters to keep the expected lines short: 0.25 prints
            // as 0.250000 and becomes 0.25.
            return i.adFormat + " " + i.networkName + " " + std::to_string(i.revenue).substr(0, 4) + " " + i.revenuePrecision;
        };
        e.adLoaded.Add([=, this](const std::string& id, const AdInfo& i) { Record(kind + " loaded " + id + " " + info(i)); });
        e.adLoadFailed.Add([=, this](const std::string& id, const AdErrorInfo& err) {
            Record(kind + " load failed " + id + " " + std::to_string(err.code) + " " + err.message);
        });
        e.adDisplayed.Add([=, this](const std::string& id, const AdInfo& i) { Record(kind + " displayed " + id + " " + i.placement); });
        e.adDisplayFailed.Add([=, this](const std::string& id, const AdErrorInfo& err, const AdInfo&) {
            Record(kind + " display failed " + id + " " + std::to_string(err.code) + " " + err.message);
        });
        e.adClicked.Add([=, this](const std::string& id, const AdInfo&) { Record(kind + " clicked " + id); });
        e.adHidden.Add([=, this](const std::string& id, const AdInfo&) { Record(kind + " hidden " + id); });
        e.adRevenuePaid.Add([=, this](const std::string& id, const AdInfo& i) { Record(kind + " revenue " + id + " " + info(i)); });
        e.adReceivedReward.Add([=, this](const std::string& id, const AdReward& r, const AdInfo&) {
            Record(kind + " reward " + id + " " + r.label + " " + std::to_string(r.amount));
        });
        e.adExpanded.Add([=, this](const std::string& id, const AdInfo&) { Record(kind + " expanded " + id); });
        e.adCollapsed.Add([=, this](const std::string& id, const AdInfo&) { Record(kind + " collapsed " + id); });
    }

    // The frame number is read when the event arrives, not when the call that caused it was made.
    void Record(const std::string& line) { events.push_back(std::to_string(Time::frameCount()) + ": " + line); }

    // Uses up frame 1 and discards its events, so tests that begin with this call count on from
    // frame 1 with an empty list.
    void Initialise() {
        ads.InitializeSdk();
        world.Frame(kFrame);
        events.clear();
    }

    // Empties the list while returning it, so the next check sees just what arrived in between.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    AdMediationStandIn& ads;
    std::vector<std::string> events;
};

TEST_F(AdMediationTest, InitialisesOnALaterFrameWithTheCountryCode) {
    // Frame 1 ends at 0.1 seconds, too early for 0.15; frame 2 reaches 0.2 and delivers the event.
    ads.settings().initializeDelay = 0.15;
    ads.SetUserId("user-7");
    ads.InitializeSdk();
    ads.InitializeSdk();  // a second call changes nothing
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_TRUE(events.empty());
    world.Frames(2, kFrame);
    EXPECT_EQ(Take(), std::vector<std::string>{"2: initialised DE"});
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(ads.GetSdkConfiguration().countryCode, "DE");
    EXPECT_EQ(ads.userId(), "user-7");
}

TEST_F(AdMediationTest, InterstitialLoadsShowsPaysAndHides) {
    Initialise();  // frame 1
    ads.LoadInterstitial("inter-1");
    EXPECT_FALSE(ads.IsInterstitialReady("inter-1"));
    world.Frames(3, kFrame);  // ready after 0.3 s of real time
    EXPECT_EQ(Take(), std::vector<std::string>{"4: inter loaded inter-1 INTER Net 0.25 exact"});
    EXPECT_TRUE(ads.IsInterstitialReady("inter-1"));

    ads.ShowInterstitial("inter-1", "level_end", "custom");
    EXPECT_TRUE(events.empty());
    world.Frame(kFrame);
    EXPECT_EQ(Take(), (std::vector<std::string>{"5: inter displayed inter-1 level_end",
                                                 "5: inter revenue inter-1 INTER Net 0.25 exact"}));
    // The ad is used up by being shown, so another show needs another load.
    EXPECT_FALSE(ads.IsInterstitialReady("inter-1"));
    // Both calls are made between the same two frames; their events arrive together on frame 6 in
    // the order of the calls.
    ads.Click("inter-1");
    ads.Close("inter-1");
    world.Frame(kFrame);
    EXPECT_EQ(Take(), (std::vector<std::string>{"6: inter clicked inter-1", "6: inter hidden inter-1"}));
    ASSERT_EQ(ads.shows().size(), 1u);
    // The custom data is not part of the recorded event lines, so it is checked through the list
    // of shows.
    EXPECT_EQ(ads.shows()[0].placement, "level_end");
    EXPECT_EQ(ads.shows()[0].customData, "custom");
}

TEST_F(AdMediationTest, ScriptedOutcomesAndUnreadyShowsEndInFailures) {
    Initialise();
    // Scripted outcomes wait until a matching load or show takes them, and can be set before the
    // ad is loaded.
    ads.ScriptLoad("inter-1", AdMediationStandIn::LoadOutcome::Fails(204, "No Fill"));
    ads.ScriptShow("inter-1", AdMediationStandIn::ShowOutcome::Fails(-4205, "Ad Display Failed"));
    // This attempt fails with its own code, -24, and leaves the scripted show failure in place:
    // -4205 turns up later, on frame 8, for the ad that did load.
    ads.ShowInterstitial("inter-1");  // nothing loaded yet
    ads.LoadInterstitial("inter-1");
    world.Frames(3, kFrame);
    EXPECT_EQ(Take(), (std::vector<std::string>{"2: inter display failed inter-1 -24 Ad not ready",
                                                 "4: inter load failed inter-1 204 No Fill"}));
    EXPECT_FALSE(ads.IsInterstitialReady("inter-1"));

    ads.LoadInterstitial("inter-1");  // the script is used up: the default succeeds
    world.Frames(3, kFrame);
    ads.ShowInterstitial("inter-1");
    world.Frame(kFrame);
    EXPECT_EQ(Take(), (std::vector<std::string>{"7: inter loaded inter-1 INTER Net 0.25 exact",
                                                 "8: inter display failed inter-1 -4205 Ad Display Failed"}));
    EXPECT_FALSE(ads.IsInterstitialReady("inter-1"));  // a failed show uses the ad up
}

TEST_F(AdMediationTest, LoadsBeforeInitialisationFail) {
    ads.LoadRewardedAd("rw-1");
    // One frame is enough, because the refusal does not wait for the load delay of 0.3 seconds.
    world.Frame(kFrame);
    EXPECT_EQ(Take(), std::vector<std::string>{"1: rewarded load failed rw-1 -1 SDK not initialized"});
}

TEST_F(AdMediationTest, RewardedAdGrantsItsRewardBeforeItHides) {
    Initialise();
    // The scripted revenue of 0.5 replaces the 0.25 from the settings for this load.
    ads.ScriptLoad("rw-1", AdMediationStandIn::LoadOutcome::Loads(0.5));
    // Scripts for one ad unit are taken in order: the first show grants a reward, the second does
    // not.
    ads.ScriptShow("rw-1", AdMediationStandIn::ShowOutcome::Shows(true));
    ads.ScriptShow("rw-1", AdMediationStandIn::ShowOutcome::Shows(false));
    ads.settings().rewardLabel = "gems";
    ads.settings().rewardAmount = 5;
    ads.LoadRewardedAd("rw-1");
    world.Frames(3, kFrame);
    ads.ShowRewardedAd("rw-1", "", "code-1");
    world.Frame(kFrame);
    EXPECT_TRUE(ads.IsShowing("rw-1"));
    // Closing is what releases the reward, so it arrives on frame 6 together with the hidden event
    // and just ahead of it.
    ads.Close("rw-1");
    ads.Close("rw-1");  // closing twice hides once
    world.Frame(kFrame);
    EXPECT_EQ(Take(), (std::vector<std::string>{"4: rewarded loaded rw-1 REWARDED Net 0.50 exact",
                                                 "5: rewarded displayed rw-1 ", "5: rewarded revenue rw-1 REWARDED Net 0.50 exact",
                                                 "6: rewarded reward rw-1 gems 5", "6: rewarded hidden rw-1"}));

    // Scripted without a reward; this time the ad closes by itself after its duration.
    ads.settings().adDuration = 0.2;
    ads.LoadRewardedAd("rw-1");
    world.Frames(3, kFrame);
    // The show is asked for on frame 9, and 0.2 seconds later is frame 11. The third frame run
    // here shows that nothing follows the hidden event.
    ads.ShowRewardedAd("rw-1");
    world.Frames(3, kFrame);
    const auto lines = Take();
    // The searched text cannot match the kind at the start of a line, since "rewarded" goes on
    // with "ed" where a reward line has a space.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("reward rw-1") != std::string::npos; }), 0);
    EXPECT_EQ(lines.back(), "11: rewarded hidden rw-1");
}

TEST_F(AdMediationTest, BannerKeepsItsStateAndPaysWhenSeen) {
    ads.CreateBanner("banner-1", BannerPosition::BottomCenter);  // refused before initialisation
    EXPECT_EQ(ads.bannerState("banner-1"), nullptr);
    Initialise();

    // A banner loads on creation, without a separate load call, and reports this on frame 4.
    ads.CreateBanner("banner-1", BannerPosition::BottomCenter);
    ads.SetBannerBackgroundColor("banner-1", Color(0, 0, 0, 0));
    world.Frames(3, kFrame);
    // Showing a banner brings its revenue event but no displayed event.
    ads.ShowBanner("banner-1");
    world.Frame(kFrame);
    ads.ExpandBanner("banner-1");
    ads.CollapseBanner("banner-1");
    ads.Click("banner-1");
    world.Frame(kFrame);
    ads.HideBanner("banner-1");
    EXPECT_EQ(Take(), (std::vector<std::string>{"4: banner loaded banner-1 BANNER Net 0.25 exact",
                                                 "5: banner revenue banner-1 BANNER Net 0.25 exact", "6: banner expanded banner-1",
                                                 "6: banner collapsed banner-1", "6: banner clicked banner-1"}));
    // Hiding keeps the banner's entry with its position and colour. Destroying it removes the
    // entry, so the state is looked up again afterwards instead of using this pointer.
    const auto* state = ads.bannerState("banner-1");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->position, BannerPosition::BottomCenter);
    EXPECT_EQ(state->background.a, 0.0f);
    EXPECT_FALSE(state->showing);
    ads.DestroyBanner("banner-1");
    EXPECT_EQ(ads.bannerState("banner-1"), nullptr);
}

TEST_F(AdMediationTest, WorldResetDropsListenersAndPendingEvents) {
    // Called directly rather than through Initialise, so that the initialised line stays in the
    // list and is the single event counted at the end.
    ads.InitializeSdk();
    world.Frame(kFrame);  // delivers "initialised" once
    ads.LoadInterstitial("inter-1");
    {
        TestWorld another;  // resets the world again
    }
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_TRUE(ads.sdkInitialized.Empty());
    EXPECT_TRUE(ads.interstitial.adLoaded.Empty());
    // Five frames are 0.5 seconds, well past the 0.3 at which the pending load would have been
    // reported.
    world.Frames(5, kFrame);
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
