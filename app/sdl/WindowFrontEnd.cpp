#include "app/sdl/WindowFrontEnd.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "app/frontend/PictureBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/sdk/UrlOpener.h"

namespace engine {

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(const Settings& settings, std::string& error) {
    // Without a display SDL would try (and complain about) every driver before falling back to one
    // that shows nothing; a driver named in SDL_VIDEODRIVER is tried as asked.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = "no display found";
        return nullptr;
    }
    std::unique_ptr<WindowFrontEnd> f(new WindowFrontEnd());
    f->settings_ = settings;
    // Ctrl-C stays the executable's own signal, not an SDL quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0 && SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    f->sdlStarted_ = true;
    // SDL falls back to drivers that show nothing; those are no display unless asked for by name
    // (SDL_VIDEODRIVER=dummy runs the window's loop invisibly, as tests do).
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || (!std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy"))) {
        error = "no display found";
        return nullptr;
    }
    f->visible_ = driver != "offscreen" && driver != "dummy";

    // A portrait phone's proportions, made smaller on short screens (a window nobody sees keeps
    // the full size, as an offscreen picture does).
    int width = kDefaultWidth, height = kDefaultHeight;
    SDL_Rect usable;
    if (f->visible_ && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.h < height + 64) {
        height = std::max(320, usable.h - 64);
        width = height * kDefaultWidth / kDefaultHeight;
    }
    const std::string title = Application::productName().empty() ? "game" : Application::productName();
    f->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (f->window_) {
        f->renderer_ = SDL_CreateRenderer(f->window_, -1, 0);
        if (!f->renderer_) f->renderer_ = SDL_CreateRenderer(f->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!f->renderer_) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    f->painter_ = std::make_unique<SdlPainter>(f->renderer_);
    f->TakeScreenSize();
    // A desktop has a browser to hand addresses to.
    sdk::UrlOpener::SetDesktopHandoff(true);
    return f;
}

WindowFrontEnd::~WindowFrontEnd() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

void WindowFrontEnd::TakeScreenSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) Screen::SetSize(w, h);
}

bool WindowFrontEnd::PollEvents() {
    bool open = true;
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            open = false;
        } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
                    TakeScreenSize();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_FOCUS_LOST: {
                    // As on a device: losing focus is when the game saves. The first frame's launch
                    // already told the world it has focus.
                    const bool focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    if (framesRun_ > 0 && focused != focused_) Engine::Get().SendApplicationFocus(focused);
                    focused_ = focused;
                    break;
                }
                default: break;
            }
        } else {
            input_.Handle(event, windowWidth, windowHeight);
        }
    }
    return open;
}

float WindowFrontEnd::NextFrameDelta() {
    // The pace is kept on the wall's monotonic clock even when the game's clock is frame driven.
    const auto now = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    const int rate = Application::targetFrameRate();
    const double wait = visible_ ? pacer_.WaitBefore(now(), rate) : 0.0;
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    const float step = pacer_.Begin(now(), rate);
    return settings_.fixedSteps ? kFixedStep : step;
}

bool WindowFrontEnd::ReadPicture(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    width = Screen::width();
    height = Screen::height();
    painter_->Paint(PictureBuilder::Build(width, height));
    return painter_->ReadPixels(width, height, rgba);
}

bool WindowFrontEnd::Finish(std::string& error) {
    if (settings_.screenshot.empty()) return true;
    return painter_->PaintToFile(PictureBuilder::Build(Screen::width(), Screen::height()), settings_.screenshot,
                                 error);
}

void WindowFrontEnd::FrameDone() {
    ++framesRun_;
    // Painting in software is most of a frame's cost; a window nobody sees paints one frame in
    // every kInvisiblePaintEvery, enough to keep the drawing in use.
    if (!visible_ && framesRun_ % kInvisiblePaintEvery != 0) return;
    painter_->Paint(PictureBuilder::Build(Screen::width(), Screen::height()));
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
