/*
 * Answers the static methods of the publisher's plug-in class from the settings held by
 * AndroidDevice. Call records the request and hands it to Answer, which picks a branch by method
 * name, checks the argument kinds, and for the provider's methods then requires the parent app
 * before reading or changing the shared state. What the setters write is therefore seen by later
 * queries until the device is reset. The cipher methods and isVPNEnabled take no resolver and work
 * without the parent app.
 */
#include "engine/sdk/ContentProviderHelperStandIn.h"

#include <algorithm>

#include "engine/assets/Json.h"
#include "engine/core/Clock.h"
#include "engine/sdk/AndroidDevice.h"
#include "engine/sdk/PayloadCipher.h"

namespace engine::sdk {

namespace {

// These two must equal the names reported by the objects in AndroidDevice.cpp, or the resolver and
// activity arguments would be refused.
constexpr const char* kContentResolverClass = "android.content.ContentResolver";
constexpr const char* kActivityClass = "android.app.Activity";

// Reads a null, or another kind, as empty text. The empty string is static because a reference to
// it is returned.
const std::string& Text(const JavaValue& value) {
    static const std::string empty;
    return value.kind() == JavaValue::String ? std::get<std::string>(value) : empty;
}

// Convert<std::string> turns the null back into "", so a C++ caller asking for a string sees empty
// text either way.
JavaValue TextOrNull(const std::string& text) { return text.empty() ? JavaValue() : JavaValue(text); }

// The provider's URI fails to resolve while the parent app is missing.
void RequireParentApp() {
    AndroidDevice& device = AndroidDevice::Get();
    if (!device.parentAppInstalled()) {
        throw AndroidJavaException("java.lang.IllegalArgumentException: Unknown URL content://" +
                                   device.state().parentAppPackage + ".provider");
    }
}

// Refuses null and "" alike. The result refers into the argument, so it is valid only as long as
// that value lives.
const std::string& RequireBundle(const JavaValue& value) {
    if (Text(value).empty()) throw AndroidJavaException("java.lang.IllegalArgumentException: no bundle given");
    return Text(value);
}

bool ResolverLast(std::span<const JavaValue> args) { return !args.empty() && JavaObject::IsObjectOf(args.back(), kContentResolverClass); }

}  // namespace

std::string ContentProviderHelperStandIn::className() const { return AndroidDevice::kPluginClass; }

JavaValue ContentProviderHelperStandIn::Call(std::string_view method, std::span<const JavaValue> args, bool isStatic) {
    if (!isStatic) NoSuchMethod(method, args);
    // Recorded before the checks in Answer, so calls that end in an exception appear too. The
    // arguments are copied because the span only borrows them.
    AndroidDevice::Get().RecordPluginCall({std::string(method), std::vector<JavaValue>(args.begin(), args.end())});
    return Answer(method, args);
}

JavaValue ContentProviderHelperStandIn::Answer(std::string_view method, std::span<const JavaValue> args) {
    using K = JavaValue;
    // Must stay a reference: the setters below write through it to the device.
    AndroidBridgeSettings& state = AndroidDevice::Get().state();

    if (method == "encrypt" || method == "decrypt") {
        if (!Matches(args, {K::String, K::String})) NoSuchMethod(method, args);
        const auto result = method == "encrypt" ? PayloadCipher::EncryptForService(Text(args[0]), Text(args[1]))
                                                : PayloadCipher::RecoverFromService(Text(args[0]), Text(args[1]));
        if (!result) throw AndroidJavaException("java.security.GeneralSecurityException: " + result.error);
        return JavaValue(result.text);
    }
    if (method == "isVPNEnabled") {
        if (args.size() != 1 || !IsObjectOf(args[0], kActivityClass)) NoSuchMethod(method, args);
        return JavaValue(state.vpnEnabled);
    }

    const bool known = method == "getUserId" || method == "getRefCode" || method == "getCurrentGameOnFire" ||
                       method == "getAllGames" || method == "setNextGameOnFire" ||
                       method == "setInterstitialDate" || method == "setLastPlayDate";
    // Past this line there is at least the resolver in args, so the size() - 1 below cannot wrap
    // around.
    if (!known || !ResolverLast(args)) NoSuchMethod(method, args);
    const auto front = args.first(args.size() - 1);

    if (method == "getUserId" || method == "getRefCode" || method == "getCurrentGameOnFire" || method == "getAllGames") {
        if (!front.empty()) NoSuchMethod(method, args);
        RequireParentApp();
        if (method == "getUserId") return TextOrNull(state.userId);
        if (method == "getRefCode") return TextOrNull(state.refCode);
        if (method == "getCurrentGameOnFire") {
            // With an end of 1000 the game is still on fire at 999 and no longer at 1000; an end
            // of 0 never expires. Expiry is worked out on each query and leaves the state
            // unchanged.
            const bool ended = state.gameOnFireEnd > 0.0 &&
                               static_cast<double>(Clock::UnixTimeSeconds()) >= state.gameOnFireEnd;
            return ended ? JavaValue() : TextOrNull(state.gameOnFire);
        }
        // Without games the answer is the text "[]", not null.
        Json games = Json::array();
        for (const auto& game : state.games) games.push_back({{"bundle", game.bundle}, {"lastPlayDate", game.lastPlayDate}});
        return JavaValue(games.dump());
    }
    if (method == "setNextGameOnFire") {
        // The time must arrive as a double; an integer argument has another kind and is refused.
        if (!Matches(front, {K::String, K::Double})) NoSuchMethod(method, args);
        RequireParentApp();
        const std::string& bundle = RequireBundle(front[0]);
        auto& games = state.games;
        if (games.empty()) return {};
        const auto at = std::find_if(games.begin(), games.end(), [&](const auto& g) { return g.bundle == bundle; });
        // The next game in list order, wrapping round: of three games, index 2 gives (2 + 1) % 3 =
        // 0, the first. A bundle that is not listed also passes the fire to the first.
        std::size_t next = at == games.end() ? 0 : static_cast<std::size_t>(at - games.begin() + 1) % games.size();
        if (games[next].bundle == bundle) return {};  // the only game listed: nobody to pass it to
        state.gameOnFire = games[next].bundle;
        state.gameOnFireEnd = std::get<double>(front[1]);
        return JavaValue(state.gameOnFire);
    }
    if (method == "setInterstitialDate") {
        // The bundle and both dates are checked for kind only; the answer comes from the settings
        // whatever they hold.
        if (!Matches(front, {K::String, K::Double, K::Double})) NoSuchMethod(method, args);
        RequireParentApp();
        return JavaValue(state.interstitialDateAnswer);
    }
    // setLastPlayDate
    if (!Matches(front, {K::String, K::Double})) NoSuchMethod(method, args);
    RequireParentApp();
    const std::string& bundle = RequireBundle(front[0]);
    const double now = std::get<double>(front[1]);
    auto& games = state.games;
    const auto at = std::find_if(games.begin(), games.end(), [&](const auto& g) { return g.bundle == bundle; });
    // Stores the given time without comparing it to the old one. An unlisted bundle is added at
    // the end, and so joins both getAllGames and the rotation of setNextGameOnFire.
    if (at != games.end()) at->lastPlayDate = now;
    else games.push_back({bundle, now});
    return {};
}

}  // namespace engine::sdk
