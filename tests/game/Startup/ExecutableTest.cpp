#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/DataFolder.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "game/Scripts/Utils/StringHash.h"
#include "support/GameRun.h"
#include "support/TestFolder.h"
#include "TestPaths.h"

namespace {

using test_support::RunGame;
using test_support::RunResult;

// Whether the output has an error line other than the scripts holder's notes on controllers whose
// subsystems are not built yet.
bool HasUnexpectedError(const std::string& output) {
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        const std::string line = output.substr(start, end - start);
        if (line.find("rror") != std::string::npos && line.find("Scripts Holder doesn't have ") == std::string::npos) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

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
    EXPECT_FALSE(HasUnexpectedError(second.output)) << second.output;
    EXPECT_GE(std::filesystem::last_write_time(folder / "save"), firstWrite);

    // What the runs left is a save this build reads.
    engine::DataFolder::SetPath(folder.Path());
    const auto save = Vornay::SaveController::GetGlobalSave();
    engine::DataFolder::SetPath({});
    ASSERT_NE(save, nullptr);
    // The game scene's save objects are in it.
    for (const char* name : {"level", "currency:0", "Experience"}) {
        const std::int32_t hash = Vornay::StringHash::Of(name);
        bool found = false;
        for (const auto& container : save->saveObjectsList) found = found || container->hash == hash;
        EXPECT_TRUE(found) << name;
    }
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
