#pragma once
// The game in a resizable window: SDL events become keyboard, gamepad and touch input, frames run
// on the monotonic clock at the application's target frame rate, and each frame's picture is
// painted and shown. Closing the window ends the run like Ctrl-C.

#include <SDL.h>

#include <memory>
#include <string>

#include "app/frontend/FramePacer.h"
#include "app/frontend/FrontEnd.h"
#include "app/sdl/SdlInput.h"
#include "app/sdl/SdlPainter.h"

namespace engine {

class WindowFrontEnd final : public FrontEnd {
public:
    // Null, with `error` set, when there is no display or no window can be opened.
    static std::unique_ptr<WindowFrontEnd> Open(std::string& error);
    ~WindowFrontEnd() override;

    bool PollEvents() override;
    float NextFrameDelta() override;
    void FrameDone() override;
    bool Finish(std::string&) override { return true; }

private:
    WindowFrontEnd() = default;
    void TakeScreenSize();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    SdlInput input_;
    FramePacer pacer_;
    bool sdlStarted_ = false;
    bool focused_ = true;
    long framesRun_ = 0;
};

}  // namespace engine
