/*
 * Runs the built game as a separate process and judges it by its exit code, its output and the
 * files it leaves. A normal run is made twice on one data folder, so that the second run has to
 * read what the first one saved. Wrong options and damaged content files must end the run with
 * their own exit codes, 2 and 3, and a message that says what was wrong. Each test works in
 * temporary folders, so the authored assets stay unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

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
    // Walks the output line by line, so that an expected note excuses its own line and no other. A
    // last line without a line break is still checked.
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        const std::string line = output.substr(start, end - start);
        // Leaving out the first letter matches both "Error" and "error".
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
    // Both runs use the same arguments. The shared data folder is what links them, and the fixed
    // seed keeps them alike.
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
    // Equal times are accepted, since a file clock can be too coarse to tell two quick writes
    // apart.
    EXPECT_GE(std::filesystem::last_write_time(folder / "save"), firstWrite);

    // What the runs left is a save this build reads.
    engine::DataFolder::SetPath(folder.Path());
    const auto save = Vornay::SaveController::GetGlobalSave();
    // The path is reset before the assertion below, which would leave the test at once and keep
    // the engine pointed at a folder that is about to go.
    engine::DataFolder::SetPath({});
    ASSERT_NE(save, nullptr);
    // The game scene's save objects are in it.
    for (const char* name : {"level", "currency:0", "Experience"}) {
        // Save containers carry the hash of their name and not the name itself, so the lookup has
        // to hash in the same way as the game.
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
    // The value is present but is not a number, so this tests the parsing of the value and not a
    // missing argument.
    const RunResult bad = RunGame("--frames lots");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("--frames needs a number"), std::string::npos) << bad.output;
}

#if GAME_DEVELOPMENT
// Bad content ends the run with exit 3 and one line naming the file, the field and what was
// expected, wherever it is read: at start-up, by a system, or in the scene loaded in the background.
TEST(GameExecutable, BadContentEndsTheRunWithExitThreeNamingFileAndField) {
    struct Case {
        const char* name;
        std::string file;       // under assets/
        std::string find;       // replaced in that file
        std::string replace;
        std::string expected;   // in the output: file, field and problem
    };
    // Each case makes one edit: an unknown key, a fraction where an integer belongs, or 1e400,
    // which is above the largest double of about 1.8e308. An expected text may stop early, as
    // "expected an integer from" does, to leave the allowed range out of the test.
    const std::vector<Case> cases = {
        {"game scene, loaded in the background", "scenes/Game.json", "{\"template\": \"prefabs/game/CameraRig\"}",
         "{\"template\": \"prefabs/game/CameraRig\", \"farClip\": 1}",
         "scenes/Game.json: field 'objects[0].farClip': unknown key"},
        {"physics settings", "settings/physics.json", "\"$type\": \"PhysicsSettings\",",
         "\"$type\": \"PhysicsSettings\", \"gravity\": [0, 1e400, 0],",
         "settings/physics.json: field 'gravity[1]': the number 1e400 is beyond the range of numbers"},
        {"build list", "settings/build.json", "{\"scenes\"", "{\"scene\": [], \"scenes\"",
         "settings/build.json: field 'scene': unknown key"},
        {"navigation settings", "settings/navigation.json", "\"tileSize\": 64", "\"tileSize\": 64.5",
         "settings/navigation.json: field 'tileSize': expected an integer from"},
        {"remote configuration defaults", "settings/remote_config.json", "\"Inter interval\": 30",
         "\"Inter interval\": 1e400",
         "settings/remote_config.json: field 'ad_setup.Inter interval': the number 1e400 is beyond the range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy of the assets for each case keeps the edits from adding up, so the error
        // found belongs to this case.
        test_support::TestFolder assets;
        test_support::TestFolder data;
        std::filesystem::copy(GAME_ASSETS_DIR, assets.Path(), std::filesystem::copy_options::recursive);
        const auto file = assets / c.file;
        std::string text;
        {
            // The inner block closes the input stream before the same file is opened again for
            // writing.
            std::ifstream in(file, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        const auto at = text.find(c.find);
        // Without this check, a change to the authored file would leave the text unedited and the
        // run would fail for a reason that is hard to see. It ends the whole test, later cases
        // included.
        ASSERT_NE(at, std::string::npos) << c.file << " no longer holds " << c.find;
        text.replace(at, c.find.size(), c.replace);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the game starts.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

        const RunResult run = RunGame("--headless --frames 300 --assets " + assets.Path().string() + " --data-dir " +
                                      data.Path().string());
        EXPECT_EQ(run.exitCode, 3) << run.output;
        // The expected text begins with the file's relative path, so joining it to the assets
        // folder gives the full path followed by the field and the problem.
        const std::string line = "game: bad content: " + (assets.Path() / c.expected).string();
        EXPECT_NE(run.output.find(line), std::string::npos) << run.output;
    }
}
#endif

}  // namespace
