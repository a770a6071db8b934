/*
 * Runs the game with autopilot options that are wrong or lack the option they depend on, and
 * checks that it exits with code 2 and prints both the matching reason and the usage text.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"
#include "support/TestFolder.h"

namespace {

using test_support::RunGame;

TEST(AutopilotRun, BadAutopilotOptionsAreRefusedWithTheReasonAndTheUsage) {
    const std::pair<const char*, const char*> cases[] = {
        {"--headless --levels 2", "--levels needs --autopilot"},
        {"--headless --autopilot-input keyboard", "--autopilot-input needs --autopilot"},
        {"--headless --autopilot --autopilot-input mouse", "--autopilot-input needs joystick, keyboard or gamepad"},
        {"--headless --autopilot --autopilot-input", "--autopilot-input needs joystick, keyboard or gamepad"},
        {"--headless --autopilot --levels 0", "--levels needs a number of 1 or more, not '0'"},
        {"--headless --autopilot --levels two", "--levels needs a number of 1 or more, not 'two'"},
    };
    for (const auto& [arguments, reason] : cases) {
        // Made inside the loop, so each case starts on its own folder, which lasts until that
        // case's checks are done.
        const test_support::TestFolder folder;
        const auto run = RunGame(std::string(arguments) + " --data-dir " + folder.Path().string());
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.output.find(reason), std::string::npos) << arguments << "\n" << run.output;
        EXPECT_NE(run.output.find("--autopilot-input joystick|keyboard|gamepad"), std::string::npos) << arguments;
    }
}

}  // namespace
