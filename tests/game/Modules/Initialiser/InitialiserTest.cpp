#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/assets/Registration.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TestWorld.h"
#include "engine/core/FindObjects.h"
#include "engine/sdk/AdMediationStandIn.h"
#include "engine/sdk/RemoteConfigStandIn.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputSystemUIInputModule.h"
#include "game/Modules/Initialiser/Initialiser.h"
#include "game/Modules/LoadingSystem/GameLoading.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "game/publisher/AdsManager.h"
#include "game/publisher/ConfigurationManager.h"
#include "game/publisher/TouchManager.h"
#include "support/TestFolder.h"

using namespace Vornay;
using engine::GameObject;
using engine::sdk::FetchOutcome;
using engine::sdk::RemoteConfigStandIn;

namespace {

// Notes the order in which the start-up ran its modules.
class RecordingModule : public InitModule {
public:
    // Shared by the recording modules and outliving a single test, so SetUp() clears it.
    static inline std::vector<std::string> ran;
    static inline GameObject* host = nullptr;
    void CreateComponent(Initialiser* initialiser) override {
        ran.push_back(moduleName);
        host = initialiser->gameObject();
    }
};
// Adds nothing but a type of its own, which lets IsModuleInitialised() be asked about one kind of
// module apart from the other.
class OtherModule : public RecordingModule {};

// Builds a template whose name and single component both come from the type string. The text goes
// into the JSON unescaped, so it must hold no quotes or backslashes.
GameObject* TemplateWith(const std::string& type) {
    return engine::SceneBuilder::BuildTemplate(
        engine::Json::parse(R"({"prefab": {"name": ")" + type + R"(", "components": [{"$type": ")" + type + R"("}]}})"),
        type + ".json");
}

class InitialiserTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataFolder::SetPath(folder.Path());
        RecordingModule::ran.clear();
        RecordingModule::host = nullptr;
        // The message "Loading.." marks the start of a load, so the counter tells how often
        // loading began.
        GameLoading::OnLoading().Add([this](float, const std::string& message) {
            if (message == "Loading..") ++loadingStarts;
        });
    }
    void TearDown() override { engine::DataFolder::SetPath({}); }

    // The component is made on an inactive object so its fields are set before it wakes.
    Initialiser* MakeInitialiser(ProjectInitSettings* settings, const char* name = "Initialiser") {
        GameObject* go = world.Create(name);
        go->SetActive(false);
        auto* initialiser = go->AddComponent<Initialiser>();
        initialiser->initSettings = settings;
        // A recognisable value, different from the never-sleep default, shows that these settings
        // reached the screen.
        initialiser->screenSettings.sleepTimeout = 30;
        return initialiser;
    }
    // The fixture owns the module and the caller gets a plain pointer. The vector stores
    // unique_ptr, so its growth doesn't move modules handed out earlier.
    RecordingModule* Module(const char* name, bool other = false) {
        modules.push_back(other ? std::make_unique<OtherModule>() : std::make_unique<RecordingModule>());
        modules.back()->moduleName = name;
        return modules.back().get();
    }

    test_support::TestFolder folder;
    engine::TestWorld world;
    std::vector<std::unique_ptr<RecordingModule>> modules;
    int loadingStarts = 0;
};

TEST(ScreenSettings, TakeTheDisplaysWholeRateOnlyWhenAskedAndKnown) {
    struct Case {
        bool automatic;
        std::uint32_t numerator, denominator;
        AllowedFrameRates fallback;
        int expected;
    };
    // 60000/1001 is about 59.94 and is cut to 59, not rounded to 60. A numerator or denominator of
    // 0 means the rate is unknown, so the fallback applies, as it does when the automatic choice
    // is off.
    const std::vector<Case> cases = {
        {false, 60000, 1001, AllowedFrameRates::Rate60, 60}, {true, 60000, 1001, AllowedFrameRates::Rate60, 59},
        {true, 120, 1, AllowedFrameRates::Rate60, 120},      {true, 0, 1, AllowedFrameRates::Rate90, 90},
        {true, 120, 0, AllowedFrameRates::Rate30, 30},       {false, 144, 1, AllowedFrameRates::Rate120, 120},
    };
    engine::TestWorld world;
    for (const Case& c : cases) {
        engine::Screen::SetRefreshRate({c.numerator, c.denominator});
        ScreenSettings settings;
        settings.setFrameRateAutomatically = c.automatic;
        settings.defaultFrameRate = c.fallback;
        settings.Initialise();
        EXPECT_EQ(engine::Application::targetFrameRate(), c.expected) << c.numerator << "/" << c.denominator;
        EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
    }
}

TEST_F(InitialiserTest, RunsCoreModulesThenTheOthersInOrderSkippingEmptyEntries) {
    ProjectInitSettings settings;
    settings.coreModules = {Module("Prefs"), nullptr, Module("Tween")};
    settings.modules = {nullptr, Module("Audio", true), Module("Control")};
    Initialiser* initialiser = MakeInitialiser(&settings);
    // The event system is made without an input module, so the one found below was added during
    // the start-up.
    GameObject* events = world.Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    initialiser->eventSystem = events->GetComponent<engine::EventSystem>();
    // Activation runs the modules at once: the checks below come without a frame in between.
    initialiser->gameObject()->SetActive(true);

    EXPECT_EQ(RecordingModule::ran, (std::vector<std::string>{"Prefs", "Tween", "Audio", "Control"}));
    EXPECT_EQ(RecordingModule::host, initialiser->gameObject());
    EXPECT_TRUE(Initialiser::IsInititalized);
    EXPECT_EQ(Initialiser::InitialiserGameObject.Get(), initialiser->gameObject());
    EXPECT_EQ(Initialiser::InitSettings, &settings);
    EXPECT_EQ(engine::Screen::sleepTimeout(), 30);
    EXPECT_EQ(events->GetComponents<engine::InputSystemUIInputModule>().size(), 1u);
    // The lookup goes by exact type. InitModule is the base of both kinds that ran, yet it counts
    // as not initialised.
    EXPECT_TRUE(Initialiser::IsModuleInitialised<OtherModule>());
    EXPECT_TRUE(Initialiser::IsModuleInitialised<RecordingModule>());
    EXPECT_FALSE(Initialiser::IsModuleInitialised<InitModule>());

    // The handle must still be set after a scene change, so the object has to outlive the scene it
    // was made in.
    world.LoadScene("scenes/Game");
    EXPECT_TRUE(Initialiser::InitialiserGameObject);
}

TEST_F(InitialiserTest, ASecondInitialiserOnlyAppliesItsScreenSettings) {
    ProjectInitSettings settings;
    settings.coreModules = {Module("Prefs")};
    Initialiser* first = MakeInitialiser(&settings);
    first->gameObject()->SetActive(true);
    // The flag can take some frames to be set, so the test waits for it before adding the second
    // object.
    world.RunUntil([] { return Initialiser::IsStartInitialized; }, 200);
    ASSERT_TRUE(Initialiser::IsStartInitialized);

    Initialiser* second = MakeInitialiser(&settings, "Initialiser again");
    second->screenSettings.sleepTimeout = 5;
    engine::LogCapture log;
    second->gameObject()->SetActive(true);
    world.Frames(30);
    EXPECT_EQ(RecordingModule::ran.size(), 1u);
    EXPECT_EQ(engine::Screen::sleepTimeout(), 5);
    EXPECT_FALSE(log.Contains("Fetching data..."));

    // Only the object that initialised clears the flag when it goes; the loading flag stays.
    engine::Object::Destroy(second->gameObject());
    world.Frame();
    EXPECT_TRUE(Initialiser::IsInititalized);
    engine::Object::Destroy(first->gameObject());
    world.Frame();
    EXPECT_FALSE(Initialiser::IsInititalized);
    EXPECT_TRUE(Initialiser::IsStartInitialized);
}

TEST_F(InitialiserTest, EveryFetchOutcomeStartsTheLoadingOnceOnALaterFrame) {
    struct Case {
        FetchOutcome outcome;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {FetchOutcome::Completed(), {"Fetch completed successfully!"}},
        {FetchOutcome::Faulted(), {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {FetchOutcome::Canceled(), {"Fetch canceled.", "Latest Fetch call still pending."}},
    };
    for (const Case& c : cases) {
        // A new world per case gives a new start-up. The count of exactly one below also depends
        // on the handler from SetUp() being gone with the old state, which is why it is added
        // again here.
        engine::TestWorld fresh;
        loadingStarts = 0;
        GameLoading::OnLoading().Add([this](float, const std::string& message) {
            if (message == "Loading..") ++loadingStarts;
        });
        // Queued before activation, since the start-up sends the fetch itself.
        RemoteConfigStandIn::Instance().QueueFetchOutcome(c.outcome);
        engine::LogCapture log;
        // Without settings there are no modules to run, and the fetch and the loading still go
        // ahead.
        MakeInitialiser(nullptr)->gameObject()->SetActive(true);
        ASSERT_TRUE(fresh.RunUntil([&] { return log.Contains(c.lines.front()); }, 200)) << c.lines.front();
        // The outcome is logged first and the loading follows on a later frame.
        EXPECT_EQ(loadingStarts, 0) << c.lines.front();
        fresh.Frames(20);
        EXPECT_EQ(loadingStarts, 1) << c.lines.front();
        EXPECT_TRUE(log.Contains("Fetching data..."));
        for (const std::string& line : c.lines) EXPECT_TRUE(log.Contains(line)) << line;

        // A further check after the loading has begun must not start it again.
        Initialiser::InitialiserGameObject->GetComponent<Initialiser>()->CheckIfAvailable();
        EXPECT_EQ(loadingStarts, 1);
    }
}

TEST_F(InitialiserTest, ActivatedValuesAndThrottlesAreReported) {
    engine::LogCapture log;
    MakeInitialiser(nullptr)->gameObject()->SetActive(true);
    // The line ends in a time, so just its fixed beginning is looked for.
    ASSERT_TRUE(world.RunUntil([&] { return log.ContainsSubstring("Remote data loaded and ready (last fetch time "); }, 200));
    const std::string adSetup = RemoteConfigStandIn::Instance().GetValue("ad_setup").StringValue();
    ASSERT_FALSE(adSetup.empty());
    EXPECT_TRUE(log.Contains("ad_setup: " + adSetup));
    // The values are logged once activated, not before.
    const auto& lines = log.Lines();
    const auto ready = std::find_if(lines.begin(), lines.end(),
                                    [](const auto& l) { return l.text.starts_with("Remote data loaded"); });
    // A line has to follow the ready line before the next check may read it.
    ASSERT_NE(std::next(ready), lines.end());
    EXPECT_EQ(std::next(ready)->text, "ad_setup: " + adSetup);

    engine::TestWorld fresh;
    RemoteConfigStandIn::Instance().QueueFetchOutcome(FetchOutcome::Throttled(60.0));
    engine::LogCapture throttled;
    MakeInitialiser(nullptr)->gameObject()->SetActive(true);
    ASSERT_TRUE(fresh.RunUntil([&] { return throttled.ContainsSubstring("Fetch throttled until "); }, 200));
    const std::string end = RemoteConfigStandIn::Instance().Info().throttledEndTime.ToString();
    EXPECT_TRUE(throttled.Contains("Fetch throttled until " + end));
    EXPECT_TRUE(throttled.Contains("Fetch encountered an error."));
}

TEST_F(InitialiserTest, ThePublishersSingletonsAreMadeOnceFromTheirTemplates) {
    Initialiser* initialiser = MakeInitialiser(nullptr);
    initialiser->adsManager = TemplateWith("Ostrel.AdsManager");
    initialiser->touchManager = TemplateWith("Ostrel.TouchManager");
    initialiser->gameObject()->SetActive(true);
    world.Frame();
    ASSERT_TRUE(Ostrel::AdsManager::instance);
    EXPECT_EQ(engine::FindObjectsOfType<Ostrel::AdsManager>().size(), 1u);
    ASSERT_TRUE(Ostrel::TouchManager::instance);
    EXPECT_FALSE(Ostrel::ConfigurationManager::instance);
    const Ostrel::AdsManager* ads = Ostrel::AdsManager::instance.Get();
    // The template sets no fields, so these ids are the component's own defaults.
    EXPECT_EQ(ads->adUnitInterstitialId, "3f2a9c7e1b5d8046");
    EXPECT_EQ(ads->adUnitBannerId, "a71c04e9d2b35f68");
    EXPECT_EQ(ads->adUnitRewardedId, "5e8d1a3c9f07b24e");
    EXPECT_EQ(ads->interstitialLogicType, Ostrel::InterstitialLogicType::OnLevelStart);

    // Once the SDK is up the banner exists; the game scene's arrival shows it.
    auto& sdk = engine::sdk::AdMediationStandIn::Instance();
    // bannerState() returns null until the banner exists, and the SDK may need some frames to get
    // there.
    ASSERT_TRUE(world.RunUntil([&] { return sdk.bannerState("a71c04e9d2b35f68") != nullptr; }, 100));
    EXPECT_FALSE(sdk.bannerState("a71c04e9d2b35f68")->showing);
    Initialiser::OnGameSceneLoaded();
    EXPECT_TRUE(sdk.bannerState("a71c04e9d2b35f68")->showing);
}

TEST_F(InitialiserTest, WithoutTheAdsManagerTheBannerCallIsSkipped) {
    MakeInitialiser(nullptr)->gameObject()->SetActive(true);
    world.Frame();
    EXPECT_FALSE(Ostrel::AdsManager::instance);
    Initialiser::OnGameSceneLoaded();
    EXPECT_EQ(engine::sdk::AdMediationStandIn::Instance().bannerState("a71c04e9d2b35f68"), nullptr);
}

TEST_F(InitialiserTest, LosingFocusSavesOnlyALoadedAndChangedSave) {
    MakeInitialiser(nullptr)->gameObject()->SetActive(true);
    const auto saveFile = folder.Path() / "save";
    engine::Engine::Get().SendApplicationFocus(false);
    // Waits for pending writes before looking, so that a late file can't slip past the check.
    SaveController::WaitForWrites();
    EXPECT_FALSE(std::filesystem::exists(saveFile));

    // Loaded but unchanged: losing focus still writes nothing.
    SaveController::Initialise(false);
    engine::Engine::Get().SendApplicationFocus(false);
    SaveController::WaitForWrites();
    EXPECT_FALSE(std::filesystem::exists(saveFile));

    SaveController::MarkAsSaveIsRequired();
    // The save is now loaded and marked, but gaining focus is not a reason to write. The mark
    // stays, and the next loss of focus creates the file.
    engine::Engine::Get().SendApplicationFocus(true);
    SaveController::WaitForWrites();
    EXPECT_FALSE(std::filesystem::exists(saveFile));
    engine::Engine::Get().SendApplicationFocus(false);
    SaveController::WaitForWrites();
    EXPECT_TRUE(std::filesystem::exists(saveFile));
}

}  // namespace
