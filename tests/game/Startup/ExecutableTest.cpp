#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/DataFolder.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "support/GameRun.h"
#include "support/TestFolder.h"
#include "TestPaths.h"

namespace {

using test_support::RunGame;
using test_support::RunResult;

TEST(GameExecutable, AHeadlessRunLoadsTheGameSceneAndLeavesASaveTheNextRunReads) {
    ASSERT_TRUE(std::filesystem::exists(std::string(GAME_BINARY_DIR) + "/app/game")) << "build game_app first";
    test_support::TestFolder folder;
    const std::string arguments = "--headless --frames 300 --verbose --seed 3 --data-dir " + folder.Path().string();

    const RunResult first = RunGame(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("Fetching data..."), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("scene 'Game'"), std::string::npos) << first.output;
    ASSERT_TRUE(std::filesystem::exists(folder / "save"));
    const auto firstWrite = std::filesystem::last_write_time(folder / "save");

    const RunResult second = RunGame(arguments);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("[Save Controller]: Save is loaded!"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("rror"), std::string::npos) << second.output;
    EXPECT_GE(std::filesystem::last_write_time(folder / "save"), firstWrite);

    // What the runs left is a save this build reads.
    engine::DataFolder::SetPath(folder.Path());
    const auto save = Vornay::SaveController::GetGlobalSave();
    engine::DataFolder::SetPath({});
    ASSERT_NE(save, nullptr);
}

TEST(GameExecutable, BadOptionsAreRefusedWithTheUsage) {
    const RunResult help = RunGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--data-dir DIR"), std::string::npos);
    const RunResult bad = RunGame("--frames lots");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("--frames needs a number"), std::string::npos) << bad.output;
}

}  // namespace
