/*
 * Drives the on-fire alert prefab through the calls a player's actions lead to: showing, closing,
 * launching games and opening store pages. The fixture's remote "apps" list describes the games
 * and the scripted parent app says which one is on fire, and Show combines the two into the title,
 * the rows and the alert type. Effects are read from the UI components, the recorded launches and
 * opened addresses, and the analytics file. The button's click timing and the icon loader are
 * tested on their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/input/InputFeeder.h"
#include "engine/sdk/UrlOpener.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/publisher/OnFireAlert.h"
#include "game/publisher/OnFireButton.h"
#include "game/publisher/OnFireImageLoader.h"
#include "game/publisher/OnFireOtherGame.h"
#include "PublisherFixture.h"
#include "PublisherService.h"

using namespace Ostrel;
using engine::PlayerPrefs;
using publisher_test::PublisherFixture;

namespace {

class OnFireAlertTest : public PublisherFixture {
protected:
    // Runs after the PublisherFixture constructor, so it only adds to that state. The remote list
    // and the parent app's data are filled in before Show, which reads them.
    OnFireAlertTest() {
        remote.values["apps"] = R"([{"bundle": "com.pindwell.b", "title": "B", "description": "Bee", "google_play": "https://play.example/b"},
                                    {"bundle": "com.pindwell.c", "title": "C", "google_play": "https://play.example/c"}])";
        device().state().gameOnFire = "com.pindwell.b";
        // Of these three, b is on fire and kThisGame is the running game, which leaves only c for
        // the list of other games.
        device().state().games = {{"com.pindwell.b", 0}, {"com.pindwell.c", 10}, {publisher_test::kThisGame, 5}};
        alertObject = engine::Instantiate(engine::Resources::LoadTemplate("prefabs/publisher/OnFireCanvas"));
        alertObject->SetName(OnFireAlert::ObjectName);
        alert = alertObject->GetComponent<OnFireAlert>();
    }

    engine::GameObject* alertObject = nullptr;
    OnFireAlert* alert = nullptr;
};

TEST_F(OnFireAlertTest, ShowFillsTheAlertFromTheGameOnFireAndListsTheOtherGames) {
    alert->Show();
    world.Frames(2);
    EXPECT_TRUE(alertObject->GetComponent<engine::Canvas>()->enabled());
    ASSERT_TRUE(alert->gameOnFire());
    EXPECT_EQ(alert->titleText.Get()->text(), "B");
    EXPECT_EQ(alert->descriptionText.Get()->text(), "Bee");
    ASSERT_EQ(alert->otherGames().size(), 1u);
    EXPECT_EQ(alert->otherGames()[0].bundle, "com.pindwell.c");
    // The container is fetched once and used again after the second Show, so a rebuild may replace
    // the rows but must keep the container itself.
    engine::Transform* rows = alert->otherTambleGamesVerticalLayoutGroup.Get()->transform();
    ASSERT_EQ(rows->childCount(), 1);
    EXPECT_EQ(rows->GetChild(0)->gameObject()->GetComponent<OnFireOtherGame>()->titleText.Get()->text(), "C");

    // A second show rebuilds the rows rather than adding to them.
    alert->Show();
    world.Frames(1);
    EXPECT_EQ(rows->childCount(), 1);
    alert->Close();
    EXPECT_FALSE(alertObject->GetComponent<engine::Canvas>()->enabled());
}

TEST_F(OnFireAlertTest, TheTypeComesRoundByAlertsShown) {
    struct Case {
        int k;
        std::vector<std::string> types;
    };
    // With a frequency of 3, each third alert takes the additional type, so shows 3 and 6 are
    // "tasks". A frequency of 0 gives the additional type at each show.
    const std::vector<Case> cases = {
        {3, {"games", "games", "tasks", "games", "games", "tasks"}},
        {0, {"tasks", "tasks", "tasks"}},
    };
    for (const Case& c : cases) {
        // The count of alerts shown is stored in PlayerPrefs, so it is removed to start each case
        // from its first alert.
        PlayerPrefs::DeleteKey(AdsManager::OnFireAlertDisplayedCountKey);
        // The number is appended outside the raw string, so the JSON holds a number and not a
        // quoted text.
        SetAdSetup(R"({"On fire default alert": "games", "On fire additional alert": "tasks", "On fire additional alert frequency": )" +
                   std::to_string(c.k) + "}");
        std::vector<std::string> types;
        for (std::size_t i = 0; i < c.types.size(); ++i) {
            alert->Show();
            types.push_back(alert->type());
            // Together these two lines demand that exactly the section matching the type is active
            // after each Show.
            EXPECT_EQ(alert->gamesSectionObject.Get()->activeSelf(), alert->type() == "games");
            EXPECT_EQ(alert->tasksSectionObject.Get()->activeSelf(), alert->type() == "tasks");
        }
        EXPECT_EQ(types, c.types) << "k = " << c.k;
    }
}

TEST_F(OnFireAlertTest, CountdownShowsHoursMinutesAndSeconds) {
    struct Case {
        std::int64_t remaining;
        const char* text;
    };
    // 3725 is 1 * 3600 + 2 * 60 + 5. Hours are not carried over into days, so 360000 reads as
    // 100h, and a deadline already past shows zeros instead of negative parts.
    const Case cases[] = {{3725, "01h 02m 05s"}, {360000, "100h 00m 00s"}, {0, "00h 00m 00s"}, {-50, "00h 00m 00s"}, {59, "00h 00m 59s"}};
    for (const Case& c : cases) EXPECT_EQ(OnFireAlert::CountdownText(c.remaining), c.text) << c.remaining;

    // The deadline is built from engine::Clock, the clock the fixture sets, so the remaining time
    // does not depend on the machine's date.
    PlayerPrefs::SetString(AdsManager::NextInterstitialUnixTimestampKey, std::to_string(engine::Clock::UnixTimeSeconds() + 3725));
    alert->Show();
    world.Frame();
    EXPECT_EQ(alert->timerValueText.Get()->text(), "01h 02m 05s");
}

TEST_F(OnFireAlertTest, ShowingSendsItsEventWithTheInterstitialCountOnlyWithAUser) {
    PlayerPrefs::SetInt(AdsManager::InterstitialsCountKey, 4);
    alert->Show();
    // With no user id the second Show still runs but must not write its event.
    device().state().userId = "";
    alert->Show();
    const std::string log = AnalyticsLog();
    EXPECT_NE(log.find(R"("name":"alert_onfire_show","params":{"interstitials_count":4,"user_id":"user-0001","is_vpn":"False"})"),
              std::string::npos)
        << log;
    // Searches from one past the first hit for a second event. With no hit at all npos + 1 wraps
    // to 0 and this would hold as well, so the expectation above is what proves the first event.
    EXPECT_EQ(log.find("alert_onfire_show", log.find("alert_onfire_show") + 1), std::string::npos);
}

TEST_F(OnFireAlertTest, InstalledGamesLaunchAndOthersOpenTheirStorePage) {
    alert->Show();
    alert->OpenOnFireGame();  // com.pindwell.b is installed
    ASSERT_EQ(device().launches().size(), 1u);
    EXPECT_EQ(device().launches()[0].package, "com.pindwell.b");

    engine::Transform* rows = alert->otherTambleGamesVerticalLayoutGroup.Get()->transform();
    rows->GetChild(0)->gameObject()->GetComponent<OnFireOtherGame>()->OpenGame();  // com.pindwell.c is not
    EXPECT_EQ(engine::sdk::UrlOpener::opened().back(), "https://play.example/c");

    // Set after Show on purpose: the address for all games is looked up when the button is used.
    SetAdSetup(R"({"Our games Google Play": "https://play.example/all"})");
    alert->OpenAllGames();
    EXPECT_EQ(engine::sdk::UrlOpener::opened().back(), "https://play.example/all");

    alert->OpenTapJoy();
    // The count goes from 1 to 2, so neither the store page of c nor the page of all games started
    // an app.
    ASSERT_EQ(device().launches().size(), 2u);
    EXPECT_EQ(device().launches()[1].package, "com.pindwell.tamble");
    EXPECT_EQ(device().launches()[1].extras, (std::vector<std::pair<std::string, std::string>>{{"action", "TapJoy"}}));

    const std::string log = AnalyticsLog();
    for (const char* event : {"alert_onfire_button_click", "alert_onfire_game_button_click", "alert_allgames_button_click"}) {
        EXPECT_NE(log.find(event), std::string::npos) << event;
    }
    // The event for a row names that row's game, not the game on fire.
    EXPECT_NE(log.find(R"("params":{"bundle":"com.pindwell.c")"), std::string::npos);
}

TEST_F(OnFireAlertTest, TheAlertsButtonsIgnoreClicksForHalfASecondAndActAfterATenth) {
    auto* button = world.Create("Button")->AddComponent<OnFireButton>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    engine::PointerEventData click;
    // The first click starts both the tenth of a second until it acts and the half second during
    // which others are ignored; the second click falls into that half second.
    button->OnPointerClick(click);
    button->OnPointerClick(click);
    // 4 frames of 0.02 s make 0.08 s, short of the tenth. The next two reach 0.12 s and the click
    // acts once.
    world.Frames(4, 0.02f);
    EXPECT_EQ(clicks, 0);
    world.Frames(2, 0.02f);
    EXPECT_EQ(clicks, 1);
    // Brings the time since the first click to 0.32 s.
    world.Frames(10, 0.02f);
    button->OnPointerClick(click);  // still within the half second
    world.Frames(10, 0.02f);
    EXPECT_EQ(clicks, 1);
    // 20 frames after the action the time is 0.52 s, so the half second is over and this click is
    // accepted.
    button->OnPointerClick(click);
    world.Frames(10, 0.02f);
    EXPECT_EQ(clicks, 2);
    click.button = engine::PointerEventData::InputButton::Right;
    // 0.6 s pass first, so the right click is refused for its button and not for coming too early.
    world.Frames(30, 0.02f);
    button->OnPointerClick(click);
    world.Frames(10, 0.02f);
    EXPECT_EQ(clicks, 2);
}

TEST_F(OnFireAlertTest, IconsDownloadOverHttpsOrLoopbackAndFailuresLeaveTheStillPlaceholder) {
    publisher_test::PublisherService service;
    // A 4 by 4 image made on the spot. Its width tells it apart from the placeholder, which is 32
    // wide. The texture is destroyed once its bytes are encoded.
    const std::vector<unsigned char> png = [] {
        engine::Texture2D* t = engine::Texture2D::Create(4, 4);
        auto bytes = t->EncodeToPNG();
        engine::Object::Destroy(t);
        return bytes;
    }();
    service.AddIcon("/icons/b.png", std::string(png.begin(), png.end()));
    auto* loader = alert->iconImageLoader.Get();
    auto* image = loader->GetComponent<engine::Image>();

    loader->Load(service.Url("/icons/b.png"));
    EXPECT_TRUE(loader->isLoading());
    // The download finishes in a later frame, so the world is pumped until the loader reports it
    // is done.
    ASSERT_TRUE(net_test::PumpUntil(world, [&] { return !loader->isLoading(); }));
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->texture()->width(), 4);
    EXPECT_FALSE(image->sprite()->texture()->isReadable());

    engine::LogCapture log;
    // Three ways to fail: a 404 from the service, plain http to a host that is not loopback, and
    // an empty address. Each has to end the loading state as well as bring the placeholder back.
    for (const std::string& url : {service.Url("/icons/missing.png"), std::string("http://example.com/icon.png"), std::string("")}) {
        loader->Load(url);
        ASSERT_TRUE(net_test::PumpUntil(world, [&] { return !loader->isLoading(); })) << url;
        world.Frame();
        ASSERT_NE(image->sprite(), nullptr) << url;
        EXPECT_EQ(image->sprite()->texture()->width(), 32) << url << ": the placeholder";
        // The placeholder must stand upright at the end; one left partly turned would fail here.
        EXPECT_EQ(loader->transform()->localRotation(), engine::Quaternion::identity) << url;
    }
}

}  // namespace
