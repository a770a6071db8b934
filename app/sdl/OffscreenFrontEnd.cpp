/*
 * Nothing is drawn per frame here: Create stacks a painter on a renderer on a surface, and Finish
 * builds and paints one picture.
 */
#include "app/sdl/OffscreenFrontEnd.h"

#include "app/frontend/PictureBuilder.h"
#include "engine/core/Screen.h"

namespace engine {

std::unique_ptr<OffscreenFrontEnd> OffscreenFrontEnd::Create(std::filesystem::path screenshot, int width, int height,
                                                             std::string& error) {
    std::unique_ptr<OffscreenFrontEnd> f(new OffscreenFrontEnd());
    f->screenshot_ = std::move(screenshot);
    f->width_ = width;
    f->height_ = height;
    f->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (f->surface_) f->renderer_ = SDL_CreateSoftwareRenderer(f->surface_);
    // Also catches a failed surface, which leaves renderer_ null; returning destroys f, which
    // frees a surface left without a renderer.
    if (!f->renderer_) {
        error = std::string("no offscreen picture: ") + SDL_GetError();
        return nullptr;
    }
    f->painter_ = std::make_unique<SdlPainter>(f->renderer_);
    // Reached only on success, so a failed Create leaves the screen's size alone.
    Screen::SetSize(width, height);
    return f;
}

OffscreenFrontEnd::~OffscreenFrontEnd() {
    // Reverse order of creation, so each goes before what it draws on.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenFrontEnd::Finish(std::string& error) {
    return painter_->PaintToFile(PictureBuilder::Build(width_, height_), screenshot_, error);
}

}  // namespace engine
