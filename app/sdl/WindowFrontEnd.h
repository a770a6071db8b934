#pragma once
// The game in a resizable window: SDL events become keyboard, gamepad and touch input, frames run
// on the monotonic clock at the application's target frame rate, and each frame's picture is
// painted and shown. Closing the window ends the run like Ctrl-C.
// A window nobody can see (a driver with no display, asked for by name) does not wait between
// frames and paints only now and then: there is no one to keep the pace for.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/frontend/FramePacer.h"
#include "app/frontend/FrontEnd.h"
#include "app/sdl/SdlInput.h"
#include "app/sdl/SdlPainter.h"

namespace engine {

class WindowFrontEnd final : public FrontEnd {
public:
    struct Settings {
        // Written after the last frame with the window's picture, when set.
        std::filesystem::path screenshot;
        // Every frame steps 1/60 s of game time whatever the wall clock did, so a scripted run
        // plays the same frames in a window as headless.
        bool fixedSteps = false;
    };
    static constexpr float kFixedStep = 1.0f / 60.0f;
    static constexpr long kInvisiblePaintEvery = 60;

    // Null, with `error` set, when there is no display or no window can be opened.
    static std::unique_ptr<WindowFrontEnd> Open(const Settings& settings, std::string& error);
    ~WindowFrontEnd() override;

    bool PollEvents() override;
    float NextFrameDelta() override;
    void FrameDone() override;
    // Paints the current frame and reads it back: width x height RGBA pixels, top row first.
    bool ReadPicture(std::vector<std::uint8_t>& rgba, int& width, int& height);
    // Writes the screenshot, when one was asked for.
    bool Finish(std::string& error) override;

private:
    WindowFrontEnd() = default;
    void TakeScreenSize();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    SdlInput input_;
    FramePacer pacer_;
    Settings settings_;
    bool visible_ = true;
    bool sdlStarted_ = false;
    bool focused_ = true;
    long framesRun_ = 0;
};

}  // namespace engine
