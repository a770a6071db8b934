#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/TestWorld.h"
#include "support/GameRun.h"
#include "support/GameScene.h"

namespace {

// One authored level: where it stands in the catalogue.
struct LevelPlace {
    int world = 0;
    int level = 0;
};

std::ostream& operator<<(std::ostream& out, const LevelPlace& place) {
    return out << "world " << place.world + 1 << ", level " << place.level + 1;
}

// Every level of the shipped catalogue, read from its files so that a level added there is played
// here too.
std::vector<LevelPlace> AuthoredLevels() {
    std::vector<LevelPlace> places;
    const engine::Json catalogue = engine::Resources::ReadJson("levels/LevelsDatabase");
    int w = 0;
    for (const auto& worldPath : catalogue.at("worlds")) {
        const engine::Json world = engine::Resources::ReadJson(worldPath.get<std::string>());
        for (std::size_t l = 0; l < world.at("levels").size(); ++l) places.push_back({w, static_cast<int>(l)});
        ++w;
    }
    return places;
}

struct LevelLine {
    long level = -1;
    long world = -1;
    long frames = -1;
    long deaths = -1;
};

std::vector<LevelLine> LevelLines(const std::string& output) {
    std::vector<LevelLine> lines;
    std::istringstream in(output);
    for (std::string text; std::getline(in, text);) {
        LevelLine line;
        if (std::sscanf(text.c_str(), "autopilot: level %ld, world %ld: %ld frames, %ld deaths", &line.level,
                        &line.world, &line.frames, &line.deaths) == 4) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Lines the run printed besides its own report: a headless run echoes only warnings and errors,
// such as an animator parameter, a particle or a pool that the content does not have.
std::vector<std::string> LogLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string text; std::getline(in, text);) {
        if (!text.starts_with("autopilot: ") && !text.starts_with("game: ")) lines.push_back(text);
    }
    return lines;
}

class LevelsByAutopilot : public ::testing::TestWithParam<LevelPlace> {};

constexpr int kMaxDeaths = 3;
constexpr unsigned kSeed = 1;
// Ten minutes of play: far more than a level within its deaths takes, so a run that never ends fails.
constexpr int kMaxFrames = 36000;

// The executable plays the level headless through the input devices, from a save that stands at it.
TEST_P(LevelsByAutopilot, CompletesTheLevelFromASaveAdvancedToIt) {
    const LevelPlace place = GetParam();
    // A fresh save advanced to the level, as a player's earlier runs would have left it: nothing else
    // changed, so the first character plays with the minigun.
    test_support::GameDataFolder data;
    if (place.world != 0 || place.level != 0) {
        engine::TestWorld world;
        test_support::WriteLevelSave(world, place.world, place.level);
    }

    const test_support::RunResult run = test_support::RunGame(
        "--headless --autopilot --levels 1 --frames " + std::to_string(kMaxFrames) + " --seed " +
        std::to_string(kSeed) + " --data-dir " + data.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<LevelLine> lines = LevelLines(run.output);
    ASSERT_EQ(lines.size(), 1u) << run.output;
    EXPECT_EQ(lines[0].world, place.world + 1) << run.output;
    EXPECT_EQ(lines[0].level, place.level + 1) << run.output;
    EXPECT_LE(lines[0].deaths, kMaxDeaths) << run.output;
    EXPECT_EQ(LogLines(run.output), std::vector<std::string>{}) << run.output;
}

INSTANTIATE_TEST_SUITE_P(AuthoredLevels, LevelsByAutopilot, ::testing::ValuesIn(AuthoredLevels()),
                         [](const ::testing::TestParamInfo<LevelPlace>& info) {
                             return "World" + std::to_string(info.param.world + 1) + "Level" +
                                    std::to_string(info.param.level + 1);
                         });

}  // namespace
