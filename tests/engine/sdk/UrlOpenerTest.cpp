/*
 * Runs a table of addresses through Application::OpenURL and checks which are let through.
 * Accepted ones are recorded by UrlOpener in order, and each refused one logs a warning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/TestWorld.h"
#include "engine/sdk/UrlOpener.h"

using namespace engine;
using namespace engine::sdk;

namespace {

TEST(UrlOpenerTest, OpensWebAndStoreAddressesAndRefusesTheRest) {
    TestWorld world;
    LogCapture log;
    struct Case {
        std::string url;
        bool opens;
    };
    // Plain http passes only for the local machine. The last refusals are about form: a space, a
    // line break, a leading dash that a command line could take for an option, and an empty
    // address.
    const std::vector<Case> cases = {
        {"https://play.google.com/store/apps/details?id=com.pindwell.skyhop", true},
        {"market://details?id=com.pindwell.skyhop", true},
        {"itms-apps://itunes.apple.com/app/id1", true},
        {"http://127.0.0.1:8080/privacy", true},
        {"http://localhost/terms", true},
        {"http://example.com/privacy", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"-e https://example.com", false},
        {"", false},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(Application::OpenURL(c.url), c.opens) << c.url;
        if (c.opens) expected.push_back(c.url);
    }
    EXPECT_EQ(UrlOpener::opened(), expected);
    // One warning for each of the eight cases marked false.
    EXPECT_EQ(log.CountOf(LogType::Warning), 8);
    // The line break is shown as '?', which keeps the message on one line.
    EXPECT_TRUE(log.ContainsSubstring("Refused to open \"https://example.com/?--new-window\""));
    EXPECT_FALSE(UrlOpener::desktopHandoff());
}

}  // namespace
