#pragma once
// Paints pictures with an SDL renderer (a window's, or the software renderer of an offscreen
// surface): the world's depth-tested triangles through a depth buffer of our own, shown as one
// texture per run; other triangles through SDL_RenderGeometry, text through SDL_ttf with the
// DejaVu fonts.
// Textures and rendered text are cached and dropped once unused for a while.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/frontend/DepthRaster.h"
#include "app/frontend/Picture.h"

namespace engine {

class SdlPainter {
public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit SdlPainter(SDL_Renderer* renderer);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Clears to black and paints the picture (the caller presents it).
    void Paint(const Picture& picture);
    // What the renderer holds now: width x height RGBA pixels, top row first. False on failure.
    bool ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba);
    // Paints the picture and writes what the renderer then holds as a PNG. False, with `error`
    // set, when the pixels cannot be read or the file cannot be written.
    bool PaintToFile(const Picture& picture, const std::filesystem::path& path, std::string& error);

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::uint32_t updateCount = 0;
        std::int64_t lastUsed = 0;
    };
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::int64_t lastUsed = 0;
    };

    void PaintTriangles(const Picture::Item& item);
    // Paints the depth-tested triangles gathered so far, if any.
    void PaintWorld();
    void PaintText(const Picture::Item& item);
    SDL_Texture* TextureFor(const Texture2D& texture);
    const CachedText* TextFor(const std::string& text, int pixels, bool bold);
    TTF_Font* FontFor(int pixels, bool bold);
    void SetClip(const Picture::Item& item);
    void DropUnused();

    SDL_Renderer* renderer_;
    bool ttfReady_ = false;
    bool fontMissingReported_ = false;
    std::int64_t frame_ = 0;
    std::map<int, CachedTexture> textures_;  // by the texture's instance id
    std::map<std::tuple<std::string, int, bool>, CachedText> texts_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::vector<SDL_Vertex> vertices_;
    std::unique_ptr<DepthRaster> world_;
    SDL_Texture* worldTexture_ = nullptr;
};

}  // namespace engine
