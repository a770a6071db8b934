// The built executable played headless by its autopilot on fresh data folders, as a player would
// run it: levels in a row, a second run on the same folder, the save it leaves read by the base
// library's own formatter, a run killed in the middle of a level, and each input device.

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/TestWorld.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileSystem.h"
#include "game/Game/ExperienceModule/ExperienceSave.h"
#include "game/Game/Scripts/LevelSystem/LevelSave.h"
#include "game/Game/Scripts/Tutorial/TutorialBaseSave.h"
#include "game/Game/Scripts/WeaponSystem/WeaponSave.h"
#include "game/Game/Scripts/WeaponSystem/WeaponType.h"
#include "game/Modules/CurrenciesModule/Currency.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "support/GameRun.h"
#include "support/MonoPeer.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using test_support::MonoPeer;
using test_support::RunResult;
using test_support::TestFolder;

// A run that hangs is cut short well inside the test's own time limit.
RunResult Autopilot(const TestFolder& folder, const std::string& arguments) {
    return test_support::RunGame("--headless --autopilot --data-dir " + folder.Path().string() + " " + arguments,
                                 "timeout 90");
}

// One per-level line: "autopilot: level L, world W: F frames, D deaths, C coins, experience level E".
struct LevelLine {
    int level = 0, world = 0;
    long frames = 0, deaths = 0, coins = 0, experience = 0;
};

std::vector<LevelLine> LevelLines(const std::string& output) {
    static const std::regex line(
        R"(autopilot: level (\d+), world (\d+): (\d+) frames, (\d+) deaths, (\d+) coins, experience level (\d+))");
    std::vector<LevelLine> lines;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        lines.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stol(m[3]), std::stol(m[4]), std::stol(m[5]),
                         std::stol(m[6])});
    }
    return lines;
}

// "autopilot: starts at AREA W-L: C coins, experience level E", printed by a run that begins at
// the menu.
struct StartLine {
    int world = 0, level = 0;
    long coins = -1, experience = -1;
};

std::optional<StartLine> Start(const std::string& output) {
    static const std::regex line(R"(autopilot: starts at AREA (\d+)-(\d+): (\d+) coins, experience level (\d+))");
    std::smatch m;
    if (!std::regex_search(output, m, line)) return std::nullopt;
    return StartLine{std::stoi(m[1]), std::stoi(m[2]), std::stol(m[3]), std::stol(m[4])};
}

// The progress a save file holds, read with the game's own save reader.
struct Progress {
    int world = -1, level = -1;
    int coins = -1;
    int experienceLevel = -1, experiencePoints = -1;
    std::map<std::string, int> cards;
    bool tutorialFinished = false;
};

Progress ReadSave(const fs::path& folder) {
    using namespace Vornay;
    engine::TestWorld world;
    engine::DataFolder::SetPath(folder);
    SaveController::Initialise(false);
    Progress p;
    const auto level = SaveController::GetSaveObject<LevelSave>(LevelSave::SAVE_NAME);
    p.world = level->WorldIndex;
    p.level = level->LevelIndex;
    p.coins = SaveController::GetSaveObject<Currency::Save>("currency:0")->amount;
    const auto experience = SaveController::GetSaveObject<ExperienceSave>("Experience");
    p.experienceLevel = experience->currentLevel;
    p.experiencePoints = experience->currentExperiencePoints;
    for (const WeaponType type : {WeaponType::Minigun, WeaponType::LavaLauncher, WeaponType::TeslaGun, WeaponType::Shotgun}) {
        const std::string name = "Weapon_" + engine::EnumToString(type);
        p.cards[name] = SaveController::GetSaveObject<WeaponSave>(name)->CardsAmount;
    }
    p.tutorialFinished = SaveController::GetSaveObject<TutorialBaseSave>("TUTORIAL:FirstLevel")->isFinished;
    engine::DataFolder::SetPath({});
    return p;
}

int TotalCards(const Progress& p) {
    int total = 0;
    for (const auto& [name, count] : p.cards) total += count;
    return total;
}

// Levels 1 to 3 of world 1 from a fresh folder, the first-level tutorial first; then the second run
// on that folder starts at the fourth level (world 2's first) with what the first one earned.
TEST(AutopilotRuns, ThreeLevelsFromAFreshFolderThenTheNextRunGoesOnFromThere) {
    const TestFolder folder;
    const RunResult first = Autopilot(folder, "--levels 3");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::vector<LevelLine> levels = LevelLines(first.output);
    ASSERT_EQ(levels.size(), 3u) << first.output;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(levels[i].level, i + 1) << first.output;
        EXPECT_EQ(levels[i].world, 1) << first.output;
    }
    EXPECT_NE(first.output.find("autopilot: 3 levels completed in "), std::string::npos) << first.output;
    EXPECT_FALSE(Start(first.output)) << "a fresh save goes straight into the tutorial level\n" << first.output;
    EXPECT_GT(levels[2].coins, 0) << first.output;

    const Progress saved = ReadSave(folder.Path());
    EXPECT_TRUE(saved.tutorialFinished);
    EXPECT_EQ(saved.world, 1);
    EXPECT_EQ(saved.level, 0);
    EXPECT_EQ(saved.coins, levels[2].coins) << "the last line shows the banked coins";
    EXPECT_EQ(saved.experienceLevel, levels[2].experience);
    EXPECT_GT(saved.experiencePoints, 0);
    EXPECT_GT(TotalCards(saved), 0);

    const RunResult second = Autopilot(folder, "--levels 1");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto start = Start(second.output);
    ASSERT_TRUE(start) << second.output;
    EXPECT_EQ(start->world, 2);
    EXPECT_EQ(start->level, 1);
    EXPECT_EQ(start->coins, saved.coins);
    EXPECT_EQ(start->experience, saved.experienceLevel);
    const std::vector<LevelLine> next = LevelLines(second.output);
    ASSERT_EQ(next.size(), 1u) << second.output;
    EXPECT_EQ(next[0].world, 2);
    EXPECT_EQ(next[0].level, 1);

    const Progress after = ReadSave(folder.Path());
    EXPECT_GT(after.experiencePoints, saved.experiencePoints);
    for (const auto& [name, count] : saved.cards) EXPECT_GE(after.cards.at(name), count) << name;
}

// The same seed on the same fresh folder plays the same frames.
TEST(AutopilotRuns, TheSameSeedPlaysTheSameRun) {
    std::string lines[2];
    for (std::string& printed : lines) {
        const TestFolder folder;
        const RunResult run = Autopilot(folder, "--levels 2 --seed 7");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        for (const LevelLine& l : LevelLines(run.output)) {
            printed += std::to_string(l.level) + " " + std::to_string(l.frames) + " " + std::to_string(l.coins) + "\n";
        }
    }
    EXPECT_FALSE(lines[0].empty());
    EXPECT_EQ(lines[0], lines[1]);
}

// The save left by three played levels is read and written back byte for byte by the base
// library's own formatter, and the game goes on from the formatter's copy.
TEST(AutopilotRuns, TheSaveRoundTripsThroughTheFormatterAndPlaysOn) {
    if (!MonoPeer::MonoInstalled()) GTEST_SKIP() << "mcs/mono not installed";
    std::string log;
    ASSERT_TRUE(MonoPeer::Ready(&log)) << "peer program did not build:\n" << log;
    const TestFolder folder;
    const RunResult first = Autopilot(folder, "--levels 3");
    ASSERT_EQ(first.exitCode, 0) << first.output;

    const TestFolder copy;
    std::string printed;
    ASSERT_EQ(MonoPeer::Run("roundtrip-save " + MonoPeer::Quote(folder / "save") + " " + MonoPeer::Quote(copy / "save"),
                            &printed),
              0)
        << printed;
    const auto ours = engine::FileSystem::ReadAll(folder / "save");
    const auto theirs = engine::FileSystem::ReadAll(copy / "save");
    ASSERT_TRUE(ours.ok && theirs.ok);
    EXPECT_EQ(theirs.bytes, ours.bytes);

    const RunResult second = Autopilot(copy, "--levels 1");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto start = Start(second.output);
    ASSERT_TRUE(start) << second.output;
    EXPECT_EQ(start->world, 2);
    EXPECT_EQ(start->level, 1);
    EXPECT_EQ(start->coins, LevelLines(first.output).at(2).coins);
}

// A run killed outright while a level is being played loses at most that level: the next run
// goes on from the first level not completed before the kill, on a save that still reads.
TEST(AutopilotRuns, ARunKilledInALevelLosesAtMostThatLevel) {
    const TestFolder folder;
    const std::string game = std::string(GAME_BINARY_DIR) + "/app/game";
    const std::string dataDir = folder.Path().string();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execl(game.c_str(), game.c_str(), "--headless", "--autopilot", "--levels", "3", "--data-dir", dataDir.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    FILE* out = ::fdopen(fds[0], "r");
    std::string printed;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), out)) {
        printed += buffer.data();
        if (printed.find("autopilot: level 1, world 1") != std::string::npos) break;
    }
    // Into the second level, which takes about half a second here.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    ::kill(child, SIGKILL);
    while (std::fgets(buffer.data(), buffer.size(), out)) printed += buffer.data();
    std::fclose(out);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before the kill:\n" << printed;
    const std::size_t completed = LevelLines(printed).size();
    ASSERT_GE(completed, 1u) << printed;

    const RunResult again = Autopilot(folder, "--levels 1");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const auto start = Start(again.output);
    ASSERT_TRUE(start) << again.output;
    EXPECT_EQ(start->world, 1);
    // The level played at the kill, or the one after it when the kill came as it completed.
    EXPECT_GE(start->level, static_cast<int>(completed) + 1) << printed;
    EXPECT_LE(start->level, static_cast<int>(completed) + 2) << printed;
    const std::vector<LevelLine> next = LevelLines(again.output);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].level, start->level);
}

// Each device a player can steer with takes the autopilot through the first level.
class AutopilotDevices : public ::testing::TestWithParam<const char*> {};

TEST_P(AutopilotDevices, CompletesTheFirstLevel) {
    const TestFolder folder;
    const RunResult run = Autopilot(folder, std::string("--levels 1 --autopilot-input ") + GetParam());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<LevelLine> levels = LevelLines(run.output);
    ASSERT_EQ(levels.size(), 1u) << run.output;
    EXPECT_EQ(levels[0].level, 1);
    EXPECT_EQ(levels[0].world, 1);
}

INSTANTIATE_TEST_SUITE_P(Inputs, AutopilotDevices, ::testing::Values("joystick", "keyboard", "gamepad"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
