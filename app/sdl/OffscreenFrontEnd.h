#pragma once
// Draws without a display: SDL's software renderer paints into a surface, and after the last frame
// the picture is written as a PNG. Frames step by a fixed 1/60 s, as a headless run does.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/frontend/FrontEnd.h"
#include "app/sdl/SdlPainter.h"

namespace engine {

class OffscreenFrontEnd final : public FrontEnd {
public:
    static constexpr float kFrameDelta = 1.0f / 60.0f;

    // Null, with `error` set, when the surface or its renderer cannot be made. Sets the screen's size.
    static std::unique_ptr<OffscreenFrontEnd> Create(std::filesystem::path screenshot, int width, int height,
                                                     std::string& error);
    ~OffscreenFrontEnd() override;

    bool PollEvents() override { return true; }
    float NextFrameDelta() override { return kFrameDelta; }
    void FrameDone() override {}
    // Paints the current frame and writes the PNG.
    bool Finish(std::string& error) override;

private:
    OffscreenFrontEnd() = default;

    std::filesystem::path screenshot_;
    int width_ = 0;
    int height_ = 0;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
};

}  // namespace engine
