/*
 * Calls a simulated Android device through Java-style class and object wrappers and checks both
 * the answers and what the device recorded. The fixture resets the device's shared state, fills in
 * known packages and games, then fetches the activity and from it the content resolver, which most
 * plug-in calls need as their last argument. Tests change the device state directly and see the
 * effect on the next call. Argument and result types have to match exactly, which is why the calls
 * spell out std::string and std::int64_t.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/sdk/AndroidDevice.h"
#include "engine/sdk/AndroidJavaClass.h"
#include "engine/sdk/SdkFixture.h"
#include "TestPaths.h"

using namespace engine;
using namespace engine::sdk;

namespace {

class AndroidBridgeTest : public sdk_test::SdkFixture {
protected:
    AndroidBridgeTest() : device(AndroidDevice::Get()) {
        AndroidBridgeSettings& s = device.state();
        // The device is shared between tests, so its state goes back to the defaults before the
        // values for this fixture are set.
        s = AndroidBridgeSettings{};
        // The first package is the parent app, without which the plug-in's queries throw. The
        // second is one of the games; the other two games are deliberately absent from the list.
        s.installedPackages = {"com.pindwell.tamble", "com.pindwell.b"};
        s.userId = "user-1";
        s.refCode = "";
        s.games = {{"com.pindwell.a", 300}, {"com.pindwell.b", 100}, {"com.pindwell.c", 200}};
        // The activity comes from a static field of the player class and has to be fetched first,
        // since the resolver is obtained from it.
        activity = AndroidJavaClass(AndroidDevice::kPlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
        resolver = activity.Call<AndroidJavaObject>("getContentResolver");
    }

    AndroidDevice& device;
    AndroidJavaClass plugin{AndroidDevice::kPluginClass};
    AndroidJavaObject activity;
    AndroidJavaObject resolver;
};

TEST_F(AndroidBridgeTest, PluginAnswersFromTheParentAppsContentProvider) {
    EXPECT_EQ(activity.className(), "android.app.Activity");
    EXPECT_EQ(resolver.className(), "android.content.ContentResolver");
    EXPECT_EQ(plugin.CallStatic<std::string>("getUserId", resolver), "user-1");
    EXPECT_EQ(plugin.CallStatic<std::string>("getRefCode", resolver), "");  // null
    EXPECT_EQ(plugin.CallStatic<std::string>("getCurrentGameOnFire", resolver), "");
    EXPECT_FALSE(plugin.CallStatic<bool>("isVPNEnabled", activity));

    // Passing the fire goes to the next listed game, until its end.
    Clock::SetUtcNowTicks(Clock::kUnixEpochTicks + 1000 * Clock::kTicksPerSecond);
    // The given game is last in the list, so the next one wraps round to the first.
    EXPECT_EQ(plugin.CallStatic<std::string>("setNextGameOnFire", std::string("com.pindwell.c"), 1010.0, resolver), "com.pindwell.a");
    EXPECT_EQ(plugin.CallStatic<std::string>("getCurrentGameOnFire", resolver), "com.pindwell.a");
    // The end time is exclusive: at 1000 seconds the game still holds the fire, at exactly 1010 it
    // no longer does.
    Clock::SetUtcNowTicks(Clock::kUnixEpochTicks + 1010 * Clock::kTicksPerSecond);
    EXPECT_EQ(plugin.CallStatic<std::string>("getCurrentGameOnFire", resolver), "");

    // The answer of setInterstitialDate is taken from this setting, so a test picks it beforehand.
    device.state().interstitialDateAnswer = true;
    EXPECT_TRUE(plugin.CallStatic<bool>("setInterstitialDate", std::string("com.vornay.arena"), 1010.0, 1800.0, resolver));
    // A listed game has its date replaced in place, from 100 to 1010. The package in the next call
    // is not listed and is added at the end.
    plugin.CallStatic("setLastPlayDate", std::string("com.pindwell.b"), 1010.0, resolver);
    plugin.CallStatic("setLastPlayDate", std::string("com.vornay.arena"), 1010.0, resolver);
    const Json games = Json::parse(plugin.CallStatic<std::string>("getAllGames", resolver));
    EXPECT_EQ(games.dump(), R"([{"bundle":"com.pindwell.a","lastPlayDate":300.0},{"bundle":"com.pindwell.b","lastPlayDate":1010.0},)"
                            R"({"bundle":"com.pindwell.c","lastPlayDate":200.0},{"bundle":"com.vornay.arena","lastPlayDate":1010.0}])");

    // Plug-in calls are logged from zero in the order made, including plain queries: four come
    // before setNextGameOnFire, which gives it index 4. The activity and resolver calls of the
    // fixture are not among them.
    ASSERT_EQ(device.pluginCalls().size(), 11u);
    const auto& call = device.pluginCalls()[4];
    EXPECT_EQ(call.method, "setNextGameOnFire");
    EXPECT_EQ(std::get<double>(call.args[1]), 1010.0);
}

TEST_F(AndroidBridgeTest, CallsWithOtherArgumentKindsOrResultsThrowAsJniDoes) {
    // Pairs a call with a label that is printed when the expected exception does not come.
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // Each entry has one thing wrong, such as a near miss in number type, a missing or swapped
    // object, a wrong result type or an unknown name. Nothing is converted silently: an int is
    // refused where a long is expected.
    const std::vector<Case> cases = {
        {"long where double", [&] { plugin.CallStatic<std::string>("setNextGameOnFire", std::string("b"), std::int64_t{5}, resolver); }},
        {"missing resolver", [&] { plugin.CallStatic<std::string>("getUserId"); }},
        {"activity for resolver", [&] { plugin.CallStatic<std::string>("getUserId", activity); }},
        {"resolver for activity", [&] { plugin.CallStatic<bool>("isVPNEnabled", resolver); }},
        {"bool from String", [&] { plugin.CallStatic<bool>("getUserId", resolver); }},
        {"unknown method", [&] { plugin.CallStatic<std::string>("getUserName", resolver); }},
        {"instance call of static", [&] { static_cast<const AndroidJavaObject&>(plugin).Call<std::string>("getUserId", resolver); }},
        {"int where long", [&] { activity.Call<AndroidJavaObject>("getSystemService", std::string("vibrator")).Call("vibrate", 100); }},
        {"unknown class", [&] { AndroidJavaClass("com.example.Missing"); }},
        {"null object", [&] { AndroidJavaObject().Call("cancel"); }},
    };
    for (const auto& c : cases) EXPECT_THROW(c.call(), AndroidJavaException) << c.name;
    EXPECT_THROW(plugin.CallStatic<std::string>("getUserName", resolver), AndroidJavaException);
    try {
        plugin.CallStatic<std::string>("getRefCode", 7);
    } catch (const AndroidJavaException& e) {
        // The message gives the class, the method and the kinds of the arguments passed, so a
        // single 7 appears as (int).
        EXPECT_STREQ(e.what(), "java.lang.NoSuchMethodError: com.pindwell.androidplugin.ContentProviderHelper.getRefCode(int)");
    }
}

TEST_F(AndroidBridgeTest, WithoutTheParentAppQueriesThrow) {
    // Taking away the packages after the fixture has set up leaves the resolver usable as an
    // object, but the queries made through it fail.
    device.state().installedPackages = {};
    EXPECT_THROW(plugin.CallStatic<std::string>("getUserId", resolver), AndroidJavaException);
    EXPECT_THROW(plugin.CallStatic<bool>("setInterstitialDate", std::string("x"), 1.0, 2.0, resolver), AndroidJavaException);
    // The cipher is the plug-in's own and needs no parent app.
    EXPECT_EQ(plugin.CallStatic<std::string>("encrypt", std::string(), std::string("no key needed for nothing")), "");
}

TEST_F(AndroidBridgeTest, LaunchIntentsExistForInstalledPackagesAndCarryTheirExtras) {
    const AndroidJavaObject manager = activity.Call<AndroidJavaObject>("getPackageManager");
    // A package that is not installed gives a null object, which tests as false; no exception is
    // thrown.
    EXPECT_FALSE(manager.Call<AndroidJavaObject>("getLaunchIntentForPackage", std::string("com.pindwell.c")));
    AndroidJavaObject intent = manager.Call<AndroidJavaObject>("getLaunchIntentForPackage", std::string("com.pindwell.tamble"));
    ASSERT_TRUE(intent);
    // The extra is stored in the intent itself, so the returned object can be ignored and the same
    // intent started.
    intent.Call<AndroidJavaObject>("putExtra", std::string("action"), std::string("TapJoy"));
    activity.Call("startActivity", intent);
    // This second intent gets no extras, and its launch must not pick up those of the first.
    activity.Call("startActivity",
                  manager.Call<AndroidJavaObject>("getLaunchIntentForPackage", Application::identifier()));

    ASSERT_EQ(device.launches().size(), 2u);
    EXPECT_EQ(device.launches()[0].package, "com.pindwell.tamble");
    EXPECT_EQ(device.launches()[0].extras, (std::vector<std::pair<std::string, std::string>>{{"action", "TapJoy"}}));
    EXPECT_EQ(device.launches()[1].package, Application::identifier());
    EXPECT_TRUE(device.launches()[1].extras.empty());
}

TEST_F(AndroidBridgeTest, VibratorRecordsWhatItWasAskedToDo) {
    const AndroidJavaObject vibrator = activity.Call<AndroidJavaObject>("getSystemService", std::string("vibrator"));
    EXPECT_TRUE(vibrator.Call<bool>("hasVibrator"));
    // The duration has to be a 64-bit integer; the table of failing calls above includes the same
    // method with a plain int.
    vibrator.Call("vibrate", std::int64_t{40});
    // The last argument is the index in the pattern to repeat from, and -1 plays it once.
    vibrator.Call("vibrate", std::vector<std::int64_t>{0, 50, 100, 50}, -1);
    // Index 2 lies outside a pattern of two entries. The call throws and is not recorded, so three
    // calls remain: two vibrations and the cancel.
    EXPECT_THROW(vibrator.Call("vibrate", std::vector<std::int64_t>{0, 50}, 2), AndroidJavaException);
    vibrator.Call("cancel");

    const auto& calls = device.vibratorCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].milliseconds, 40);
    EXPECT_EQ(calls[1].pattern, (std::vector<std::int64_t>{0, 50, 100, 50}));
    EXPECT_EQ(calls[1].repeat, -1);
    EXPECT_EQ(calls[2].method, "cancel");
    // A service the device does not offer comes back as a null object.
    EXPECT_FALSE(activity.Call<AndroidJavaObject>("getSystemService", std::string("camera")));
}

TEST_F(AndroidBridgeTest, WorldResetAnswersFromTheSettingsFileAgain) {
    const std::filesystem::path assets = Resources::root();
    // The root has to change before the new world is made, because that is when the settings file
    // is read.
    Resources::SetRoot(std::filesystem::path(TEST_FIXTURES_DIR) / "sdk");
    // Gives the reset something to clear, so the empty list below proves that it happened.
    device.RecordLaunch({"x", {}});
    { TestWorld again; }
    EXPECT_TRUE(device.launches().empty());
    // The wrappers made before the reset still work and now answer from the file instead of the
    // fixture's "user-1".
    EXPECT_EQ(plugin.CallStatic<std::string>("getUserId", resolver), "fixture-user");
    EXPECT_EQ(plugin.CallStatic<std::string>("getRefCode", resolver), "REF42");
    EXPECT_TRUE(plugin.CallStatic<bool>("isVPNEnabled", activity));
    EXPECT_EQ(device.state().parentAppPackage, "com.pindwell.tamble");  // absent fields keep their defaults
    // The root outlives this test, so it is put back for the tests that follow. The checks above
    // are EXPECT ones, which carry on after a failure and still reach this line.
    Resources::SetRoot(assets);
}

}  // namespace
