/*
 * Draws a Picture's items in order through an SDL renderer. Paint gathers consecutive depth-tested
 * items in a DepthRaster and lays the result over the target before the next flat item, so that
 * overlays and world keep their order. Flat triangles and text go straight to the renderer, using
 * textures made on first use and kept in maps. Each use stamps an entry with the frame number, and
 * the end of Paint drops entries that have gone stale. The renderer is borrowed and must outlive
 * the painter.
 */
#include "app/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "app/frontend/ScreenshotFile.h"
#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Cached textures and texts not drawn for this many frames are let go.
constexpr std::int64_t kUnusedFrames = 120;
// Larger text is rasterised at this size, which bounds the size of the cached textures.
constexpr int kMaxFontPixels = 512;

// Clamping first keeps the cast in range: 1.2 gives 255. Rounding makes 0.5 (127.5) become 128
// rather than 127.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

}  // namespace

// A failed TTF_Init is not fatal: PaintText returns early from then on, and the destructor skips
// TTF_Quit.
SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Debug::LogWarning(std::string("Text is not drawn: ") + TTF_GetError());
}

// Textures belong to the renderer, so this has to run before SDL_DestroyRenderer; WindowFrontEnd
// resets its painter first for that reason. Fonts must be closed before TTF_Quit, and the map can
// hold null for fonts that failed to open.
SdlPainter::~SdlPainter() {
    if (worldTexture_) SDL_DestroyTexture(worldTexture_);
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (ttfReady_) TTF_Quit();
}

void SdlPainter::Paint(const Picture& picture) {
    // Advanced before anything is drawn, so that every cache entry used below carries this frame's
    // number.
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The world's texture is made to the raster's size, so a new picture size discards both;
    // PaintWorld creates the texture again when it is needed.
    if (!world_ || world_->width() != picture.width() || world_->height() != picture.height()) {
        world_ = std::make_unique<DepthRaster>(picture.width(), picture.height());
        if (worldTexture_) SDL_DestroyTexture(worldTexture_);
        worldTexture_ = nullptr;
    }
    for (const Picture::Item& item : picture.items()) {
        if (item.depthTested) {
            world_->Add(item);
            continue;
        }
        // A flat item ends the run of depth-tested ones. With items world, world, flat, world, the
        // first two are shown here, then the flat one, and the last by the call after the loop.
        // SetClip has to follow, because PaintWorld resets the clip.
        PaintWorld();
        SetClip(item);
        if (item.kind == Picture::Item::Kind::Text) {
            PaintText(item);
        } else {
            PaintTriangles(item);
        }
    }
    PaintWorld();
    SDL_RenderSetClipRect(renderer_, nullptr);
    DropUnused();
}

// The pixels are read straight after painting and before any present, since SDL does not guarantee
// the back buffer's contents afterwards.
bool SdlPainter::PaintToFile(const Picture& picture, const std::filesystem::path& path, std::string& error) {
    Paint(picture);
    std::vector<std::uint8_t> pixels;
    if (!ReadPixels(picture.width(), picture.height(), pixels)) {
        error = std::string("the picture could not be read: ") + SDL_GetError();
        return false;
    }
    const FileResult written = ScreenshotFile::Write(path, pixels, picture.width(), picture.height());
    if (!written) {
        error = "the screenshot " + path.string() + " could not be written: " + written.error;
        return false;
    }
    return true;
}

void SdlPainter::PaintWorld() {
    if (!world_ || world_->empty()) return;
    world_->Resolve();
    if (!worldTexture_) {
        worldTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                          world_->width(), world_->height());
        if (!worldTexture_) return;
        SDL_SetTextureBlendMode(worldTexture_, SDL_BLENDMODE_BLEND);
    }
    // The pitch is in bytes: four per pixel.
    SDL_UpdateTexture(worldTexture_, nullptr, world_->pixels().data(), world_->width() * 4);
    // A clip left by an earlier flat item would otherwise cut the world, which covers the whole
    // target.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, worldTexture_, nullptr, nullptr);
}

void SdlPainter::SetClip(const Picture::Item& item) {
    if (!item.clipped) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Rounded outward so that partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to 21, a
    // width of 11. A clip of no width or height still gets one pixel.
    const int x0 = static_cast<int>(std::floor(item.clip.xMin()));
    const int y0 = static_cast<int>(std::floor(item.clip.yMin()));
    const int x1 = static_cast<int>(std::ceil(item.clip.xMax()));
    const int y1 = static_cast<int>(std::ceil(item.clip.yMax()));
    const SDL_Rect r{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlPainter::PaintTriangles(const Picture::Item& item) {
    // The buffer is a member so that its capacity is reused from item to item.
    vertices_.clear();
    vertices_.reserve(item.vertices.size());
    for (const Picture::Vertex& v : item.vertices) {
        vertices_.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    }
    // Without a texture, SDL fills the triangles with the vertex colours alone.
    SDL_Texture* texture = item.texture ? TextureFor(*item.texture) : nullptr;
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), item.indices.data(),
                       static_cast<int>(item.indices.size()));
}

// Returns the SDL copy of an engine texture, uploading again only when its updateCount has moved
// on. Null means the size and pixel data disagree or SDL could not create the texture; the count
// is then not recorded, so the next draw tries again.
SDL_Texture* SdlPainter::TextureFor(const Texture2D& source) {
    CachedTexture& cached = textures_[source.GetInstanceID()];
    cached.lastUsed = frame_;
    if (cached.texture && cached.updateCount == source.updateCount()) return cached.texture;
    const int w = source.width(), h = source.height();
    const auto& pixels = source.pixelData();
    if (w <= 0 || h <= 0 || pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return nullptr;
    if (cached.texture) {
        int tw = 0, th = 0;
        // The same engine texture can come back with another size, and an SDL texture cannot be
        // resized.
        SDL_QueryTexture(cached.texture, nullptr, nullptr, &tw, &th);
        if (tw != w || th != h) {
            SDL_DestroyTexture(cached.texture);
            cached.texture = nullptr;
        }
    }
    if (!cached.texture) {
        cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!cached.texture) return nullptr;
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureScaleMode(cached.texture,
                            source.filterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // The engine keeps the bottom row first; SDL wants the top row first.
    std::vector<std::uint8_t> rows(pixels.size() * 4);
    // With h = 4, output row 0 is read from source row 3 and output row 3 from source row 0.
    for (int y = 0; y < h; ++y) {
        const Color32* from = pixels.data() + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w);
        std::uint8_t* to = rows.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4;
        for (int x = 0; x < w; ++x) {
            to[x * 4 + 0] = from[x].r;
            to[x * 4 + 1] = from[x].g;
            to[x * 4 + 2] = from[x].b;
            to[x * 4 + 3] = from[x].a;
        }
    }
    SDL_UpdateTexture(cached.texture, nullptr, rows.data(), w * 4);
    cached.updateCount = source.updateCount();
    return cached.texture;
}

// A failed open is stored as null, so the file is not tried again for that size and weight, and
// the warning appears once for all of them. Fonts stay open until the destructor.
TTF_Font* SdlPainter::FontFor(int pixels, bool bold) {
    const auto key = std::make_pair(pixels, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixels);
    if (!font && !fontMissingReported_) {
        fontMissingReported_ = true;
        Debug::LogWarning(std::string("Text is not drawn: ") + TTF_GetError());
    }
    fonts_[key] = font;
    return font;
}

// The returned pointer refers into texts_. Adding other entries does not move it, but DropUnused
// may erase it, so it should not be kept beyond the current Paint.
const SdlPainter::CachedText* SdlPainter::TextFor(const std::string& text, int pixels, bool bold) {
    const auto key = std::make_tuple(text, pixels, bold);
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    // The entry exists before anything can fail, so a text that could not be rendered is
    // remembered with a null texture and not rendered again while it is still being asked for.
    CachedText& cached = texts_[key];
    cached.lastUsed = frame_;
    TTF_Font* font = FontFor(pixels, bold);
    if (!font) return nullptr;
    // Rendered in white once; each draw tints it.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    cached.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    cached.width = surface->w;
    cached.height = surface->h;
    SDL_FreeSurface(surface);
    if (!cached.texture) return nullptr;
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
    return &cached;
}

void SdlPainter::PaintText(const Picture::Item& item) {
    if (!ttfReady_) return;
    const int pixels = std::clamp(static_cast<int>(std::lround(item.fontPixels)), 1, kMaxFontPixels);
    const CachedText* text = TextFor(item.text, pixels, item.bold);
    if (!text) return;
    const SDL_Color c = ToSdl(item.color);
    // Draws of the same text share one texture, so the tint must be set each time; white
    // multiplied by the colour gives the colour itself.
    SDL_SetTextureColorMod(text->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(text->texture, c.a);
    SDL_FRect to;
    to.h = static_cast<float>(text->height);
    if (item.box.width > 0.0f) {
        // Stretched over the laid-out glyphs, centred on the line.
        to.x = item.box.x;
        to.w = item.box.width;
        // Only the width is stretched. A box at y 100 with height 40 and text 30 high puts the
        // text at 105.
        to.y = item.box.y + (item.box.height - to.h) * 0.5f;
    } else {
        to.x = item.box.x;
        to.w = static_cast<float>(text->width);
        to.y = item.box.y;
    }
    SDL_RenderCopyF(renderer_, text->texture, nullptr, &to);
}

void SdlPainter::DropUnused() {
    // An entry last used in frame 80 survives frame 200, where the limit is 80, and goes in frame
    // 201. Anything drawn in the current frame is therefore never destroyed here.
    const std::int64_t oldest = frame_ - kUnusedFrames;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.lastUsed < oldest) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.lastUsed < oldest) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// The buffer is resized to fit and zeroed before reading, so its earlier contents are lost even on
// failure. A zero width or height gives an empty buffer and false.
bool SdlPainter::ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba) {
    rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    return width > 0 && height > 0 &&
           SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
}

}  // namespace engine
