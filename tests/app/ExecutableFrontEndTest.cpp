#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "support/GameRun.h"
#include "support/TestFolder.h"
#include "TestPaths.h"

namespace {

using test_support::RunGame;
using test_support::RunResult;

// No display at all: nothing for SDL to open a window on.
const std::string kNoDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";

#if GAME_WITH_WINDOW

// The window's own picture on the invisible driver, and the offscreen one of a headless run.
class GameFrontEndScreenshot : public ::testing::TestWithParam<const char*> {};

TEST_P(GameFrontEndScreenshot, AScreenshotRunDrawsTheLoadingScreenAndSaves) {
    test_support::TestFolder folder;
    const std::filesystem::path png = folder / "out.png";
    const RunResult run = RunGame(std::string(GetParam()) + " --frames 30 --screenshot " + png.string() +
                                      " --data-dir " + (folder / "data").string(),
                                  "SDL_VIDEODRIVER=dummy");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "save")) << run.output;

    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << "not a PNG: " << stbi_failure_reason();
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 960);
    std::set<std::uint32_t> colours;
    for (int i = 0; i < width * height; ++i) {
        const unsigned char* p = pixels + static_cast<std::ptrdiff_t>(i) * 4;
        colours.insert(static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2]);
    }
    stbi_image_free(pixels);
    EXPECT_GE(colours.size(), 2u) << "the picture is all one colour";
}

INSTANTIATE_TEST_SUITE_P(WindowAndOffscreen, GameFrontEndScreenshot, ::testing::Values("", "--headless"));

TEST(GameFrontEnd, AScreenshotNeedsNoDisplayAndAFailedWriteIsAnErrorAfterTheSave) {
    test_support::TestFolder folder;
    const RunResult run =
        RunGame("--headless --frames 2 --screenshot " + (folder / "missing" / "x.png").string() +
                    " --data-dir " + folder.Path().string(),
                kNoDisplay);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("could not be written"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(folder / "save")) << "the quit sequence still ran";
}

TEST(GameFrontEnd, AWindowRunOnTheInvisibleDriverRunsItsFramesAndSavesOnTheWayOut) {
    test_support::TestFolder folder;
    const RunResult run = RunGame("--frames 20 --data-dir " + folder.Path().string(), "SDL_VIDEODRIVER=dummy");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("game: 20 frames"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(folder / "save")) << run.output;
}

TEST(GameFrontEnd, WithoutADisplayAWindowRunIsRefusedWithAHint) {
    test_support::TestFolder folder;
    const RunResult run = RunGame("--frames 1 --data-dir " + folder.Path().string(), kNoDisplay);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

#else

TEST(GameFrontEnd, WithoutTheFrontEndOnlyHeadlessRunsWithoutScreenshotsAreTaken) {
    test_support::TestFolder folder;
    EXPECT_EQ(RunGame("--frames 1 --data-dir " + folder.Path().string(), kNoDisplay).exitCode, 2);
    EXPECT_EQ(
        RunGame("--headless --frames 1 --screenshot x.png --data-dir " + folder.Path().string(), kNoDisplay).exitCode,
        2);
}

#endif

}  // namespace
