/*
 * Checks the reachability setting and the Url helpers for escaping, parsing and recognising
 * loopback hosts. No connection is made: the Url tests are tables of inputs and expected outputs,
 * and reachability is a stored value that a test may change. That value is shared by the whole
 * process, so it has to return to its default when a TestWorld ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TestWorld.h"
#include "engine/net/Network.h"
#include "engine/net/Url.h"

using namespace engine;

namespace {

TEST(NetworkTest, ReachabilityIsASettingThatTheWorldResetRestores) {
    {
        TestWorld world;
        EXPECT_EQ(Network::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
        Network::SetInternetReachability(NetworkReachability::NotReachable);
        EXPECT_EQ(EnumToString(Network::internetReachability()), "NotReachable");
    }
    // Read after the inner world is destroyed, so the default must be back without a new world
    // being created.
    EXPECT_EQ(Network::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(UrlTest, EscapeURLKeepsUnreservedCharactersOnly) {
    // A space becomes a plus sign, so a real plus has to become %2B to stay distinguishable.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"abcXYZ019-_.~", "abcXYZ019-_.~"},
        {"Fish & Chips", "Fish+%26+Chips"},
        {"1:123:android:ab/c?d=e#f", "1%3A123%3Aandroid%3Aab%2Fc%3Fd%3De%23f"},
        {"100%+", "100%25%2B"},
        {"\xC3\xA9", "%C3%A9"},  // UTF-8 bytes as they are
        {"", ""},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(Url::EscapeURL(text), escaped) << text;
}

TEST(UrlTest, ParseGivesSchemeAndHostOfAbsoluteAddressesOnly) {
    // Scheme and host come back in lower case, and the port is not part of the host. A mailto
    // address parses without a host, while https needs its two slashes.
    struct Case {
        std::string url;
        bool parses;
        std::string scheme;
        std::string host;
    };
    const std::vector<Case> cases = {
        {"HTTPS://Play.Google.com/store/apps?id=x", true, "https", "play.google.com"},
        {"market://details?id=com.pindwell.skyhop", true, "market", "details"},
        {"itms-apps://itunes.apple.com/app/id1", true, "itms-apps", "itunes.apple.com"},
        {"http://127.0.0.1:8080/x", true, "http", "127.0.0.1"},
        {"mailto:someone@example.com", true, "mailto", ""},
        {"https:no-authority", false, "", ""},
        {"/relative/path", false, "", ""},
        {"https://exa mple.com/", false, "", ""},
        {"https://example.com/\nInjected", false, "", ""},
        {"1http://example.com", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        const auto parts = Url::Parse(c.url);
        ASSERT_EQ(parts.has_value(), c.parses) << c.url;
        // A refused address has no parts to compare.
        if (!parts) continue;
        EXPECT_EQ(parts->scheme, c.scheme) << c.url;
        EXPECT_EQ(parts->host, c.host) << c.url;
    }
}

TEST(UrlTest, LoopbackHostsAreThisMachineOnly) {
    for (const char* host : {"localhost", "127.0.0.1", "127.1.2.3", "[::1]"}) EXPECT_TRUE(Url::IsLoopbackHost(host)) << host;
    // Near misses: names that merely begin like a loopback host, an address outside 127.x.x.x, one
    // with three parts, and one with a part above 255.
    for (const char* host : {"127.0.0.1.example.com", "128.0.0.1", "127.0.0", "127.0.0.256", "localhost.evil", "example.com", ""}) {
        EXPECT_FALSE(Url::IsLoopbackHost(host)) << host;
    }
}

}  // namespace
