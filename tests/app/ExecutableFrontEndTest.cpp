/*
 * Runs the game as a separate process and judges it by its exit code, its output, the save it
 * leaves and the PNG it writes. A build with the window front end tests windowed runs on SDL's
 * dummy driver, headless runs and runs with no display; a build without it tests only that the
 * missing features are refused. Each test works in a temporary folder of its own, which also holds
 * the game's data.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <array>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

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

// The parameter is put in front of the other arguments: empty for a window run, --headless for the
// offscreen one. Both have to meet the same expectations.
TEST_P(GameFrontEndScreenshot, AScreenshotRunDrawsTheLoadingScreenAndSaves) {
    test_support::TestFolder folder;
    const std::filesystem::path png = folder / "out.png";
    const RunResult run = RunGame(std::string(GetParam()) + " --frames 30 --screenshot " + png.string() +
                                      " --data-dir " + (folder / "data").string(),
                                  "SDL_VIDEODRIVER=dummy");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "save")) << run.output;

    int width = 0, height = 0, channels = 0;
    // Asking for four channels gives four bytes per pixel whatever the file holds; the channels
    // variable receives the file's own count and is not used.
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << "not a PNG: " << stbi_failure_reason();
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 960);
    std::set<std::uint32_t> colours;
    for (int i = 0; i < width * height; ++i) {
        const unsigned char* p = pixels + static_cast<std::ptrdiff_t>(i) * 4;
        // Red, green and blue are packed into one number; alpha is left out, so two pixels
        // differing only in alpha count as one colour.
        colours.insert(static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2]);
    }
    stbi_image_free(pixels);
    EXPECT_GE(colours.size(), 2u) << "the picture is all one colour";
}

INSTANTIATE_TEST_SUITE_P(WindowAndOffscreen, GameFrontEndScreenshot, ::testing::Values("", "--headless"));

// The pixels of a PNG file, or none.
std::vector<unsigned char> PixelsOf(const std::filesystem::path& png) {
    // The buffer is copied into a vector so that it can be freed here. A file that cannot be read
    // gives an empty vector, which callers have to tell apart from a real picture.
    int width = 0, height = 0, channels = 0;
    unsigned char* p = stbi_load(png.c_str(), &width, &height, &channels, 4);
    if (!p) return {};
    std::vector<unsigned char> out(p, p + static_cast<std::ptrdiff_t>(width) * height * 4);
    stbi_image_free(p);
    return out;
}

// Pixels of two same-sized pictures that differ by more than the rounding of text edges, which
// the window's and the offscreen surface blend a little differently.
std::size_t Differing(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    std::size_t n = 0;
    // Stops at the end of the shorter picture, so comparing with an empty one gives 0. A result of
    // 0 therefore means equal only once the sizes are known.
    for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
            // The bytes are widened to int so that the difference can be negative. Values 10 and
            // 13 count as the same, 10 and 14 do not.
            if (std::abs(static_cast<int>(a[i + c]) - static_cast<int>(b[i + c])) > 3) {
                ++n;
                // One differing channel is enough; leaving the loop keeps the pixel from being
                // counted twice.
                break;
            }
        }
    }
    return n;
}

TEST(GameFrontEnd, AnAutopilotScreenshotIsThePictureOfThatFrameOfTheRunInAWindowAsHeadless) {
    test_support::TestFolder folder;
    // The name picks both the PNG and the data folder, so no run starts from the save of another.
    const auto shoot = [&](const std::string& name, const std::string& mode, int frames) {
        const std::filesystem::path png = folder / (name + ".png");
        const RunResult run = RunGame(mode + " --autopilot --levels 1 --frames " + std::to_string(frames) +
                                          " --screenshot " + png.string() + " --data-dir " + (folder / name).string(),
                                      "SDL_VIDEODRIVER=dummy");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return PixelsOf(png);
    };
    const std::vector<unsigned char> window = shoot("window", "", 600);
    const std::vector<unsigned char> headless = shoot("headless", "--headless", 600);
    const std::vector<unsigned char> later = shoot("later", "--headless", 630);
    const std::vector<unsigned char> loading = shoot("loading", "--headless", 1);
    // Without this check an unreadable window picture would pass the next comparison with 0
    // differences. An unreadable headless one fails the comparison after that, which wants more
    // than 1000.
    ASSERT_EQ(window.size(), 540u * 960u * 4u);
    EXPECT_EQ(Differing(window, headless), 0u) << "the window's frames are the headless run's frames";
    EXPECT_GT(Differing(headless, later), 1000u) << "the picture is of the frame asked for";
    // Past the loading screen: its background covers little of the picture.
    ASSERT_EQ(loading.size(), headless.size());
    const unsigned char* back = loading.data();  // the top-left corner shows the loading background
    std::size_t same = 0;
    for (std::size_t i = 0; i < headless.size(); i += 4) {
        // Counts pixels whose colour is exactly that of the corner.
        same += headless[i] == back[0] && headless[i + 1] == back[1] && headless[i + 2] == back[2] ? 1 : 0;
    }
    // The size is in bytes: 2073600 / 4 is 518400 pixels, and fewer than a tenth of them, 51840,
    // may match the background.
    EXPECT_LT(same, headless.size() / 4 / 10);
}

TEST(GameFrontEnd, AScreenshotNeedsNoDisplayAndAFailedWriteIsAnErrorAfterTheSave) {
    test_support::TestFolder folder;
    // Nothing creates the "missing" folder, so the PNG has nowhere to go, while the data folder
    // itself exists and can take the save.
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
    // A refused command line exits with 2, unlike the 1 of a run whose screenshot could not be
    // written.
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

#else

// The first command lacks --headless and the second asks for a screenshot; either is enough to be
// refused with 2.
TEST(GameFrontEnd, WithoutTheFrontEndOnlyHeadlessRunsWithoutScreenshotsAreTaken) {
    test_support::TestFolder folder;
    EXPECT_EQ(RunGame("--frames 1 --data-dir " + folder.Path().string(), kNoDisplay).exitCode, 2);
    EXPECT_EQ(
        RunGame("--headless --frames 1 --screenshot x.png --data-dir " + folder.Path().string(), kNoDisplay).exitCode,
        2);
}

#endif

}  // namespace
