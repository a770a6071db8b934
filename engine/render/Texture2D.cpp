/*
 * Keeps a texture's pixels in one CPU-side array and edits, samples, decodes and encodes them.
 * Resize sets the size and the array together, which keeps the index y * width + x valid
 * everywhere else. Pixel setters change only the array; the update count moves in Apply, or in
 * LoadImage, which replaces everything in one call. Pixel access, Apply and PNG encoding first
 * check the readable flag, while LoadImage skips that check and sets the flag anew.
 */
#include "engine/render/Texture2D.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/assets/Resources.h"
#include "engine/render/RuntimeAssets.h"
#include "engine/render/TextureLoading.h"
#include "engine/render/UnreadableTextureException.h"

namespace engine {

ENGINE_ASSET(Texture2D);

namespace {

// Maps any texel index into 0..size-1. The size must be above zero, since two modes take a
// remainder by it; the pixel readers return early on an empty array for that reason.
int Wrap(int i, int size, TextureWrapMode mode) {
    switch (mode) {
        case TextureWrapMode::Repeat: {
            const int m = i % size;
            // The remainder keeps the sign of i: with size 4, -1 gives -1 and is moved up to 3.
            return m < 0 ? m + size : m;
        }
        case TextureWrapMode::Mirror: {
            const int period = size * 2;
            int m = i % period;
            if (m < 0) m += period;
            // The second half of the period runs backwards and repeats the edge texel. With size 4
            // the period is 8: index 4 gives 3, and -1 becomes 7, which gives 0.
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::MirrorOnce: {
            // Reflects once below zero, then holds the last texel: with size 4, -1 gives 0, -2
            // gives 1 and -6 gives 5, cut to 3.
            const int m = i < 0 ? -i - 1 : i;
            return std::min(m, size - 1);
        }
        case TextureWrapMode::Clamp:
        default:
            return std::clamp(i, 0, size - 1);
    }
}

// Keeps RGB24 pixels opaque whatever alpha the caller passes. Resize fills through it as well, so
// a new RGB24 texture starts with alpha 255.
Color32 Stored(TextureFormat format, Color32 c) {
    if (format == TextureFormat::RGB24) c.a = 255;
    return c;
}

// Writer callback for stb. It appends, because the encoder may deliver its output in several
// pieces.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Vector2 Texture::texelSize() const {
    // An empty dimension gives 0 instead of dividing by zero.
    return {width_ > 0 ? 1.0f / static_cast<float>(width_) : 0.0f, height_ > 0 ? 1.0f / static_cast<float>(height_) : 0.0f};
}

void Texture::SetAnisoLevel(int level) { anisoLevel_ = std::clamp(level, 0, 16); }

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : format_(format), mipChain_(mipChain) {
    Resize(width, height);
}

Texture2D* Texture2D::Create(int width, int height, TextureFormat format, bool mipChain) {
    return RuntimeAssets::Track(new Texture2D(width, height, format, mipChain));
}

Texture2D* Texture2D::whiteTexture() {
    // Built on the first call and kept for the rest of the run. It is not handed to
    // RuntimeAssets::Track, unlike the textures from Create.
    static Texture2D* white = [] {
        auto* t = new Texture2D(4, 4, TextureFormat::RGBA32, false);
        t->SetName("White");
        t->SetHiddenFromListings(true);
        std::fill(t->pixels_.begin(), t->pixels_.end(), Color32(255, 255, 255, 255));
        t->Apply(false, false);
        return t;
    }();
    return white;
}

void Texture2D::Resize(int width, int height) {
    // Negative sizes become 0, which leaves an empty array. Old pixels are discarded, and format_
    // must already be set because the fill value depends on it.
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Stored(format_, Color32{}));
}

int Texture2D::mipmapCount() const {
    if (!mipChain_ || width_ <= 0 || height_ <= 0) return 1;
    // The longer side is halved down to 1: 256x64 gives log2 = 8, so 9 levels, and 100x100 gives
    // 6.64, floored to 6, so 7.
    return static_cast<int>(std::floor(std::log2(static_cast<double>(std::max(width_, height_))))) + 1;
}

void Texture2D::CheckReadable() const {
    if (!readable_) throw UnreadableTextureException(name());
}

Color32 Texture2D::Fetch(int x, int y) const {
    x = Wrap(x, width_, wrapMode_);
    y = Wrap(y, height_, wrapMode_);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    CheckReadable();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
        Stored(format_, Color32(color));
}

Color Texture2D::GetPixel(int x, int y) const {
    CheckReadable();
    if (pixels_.empty()) return Color::clear;
    return Fetch(x, y);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    CheckReadable();
    if (pixels_.empty()) return Color::clear;
    // The half-texel shift puts texel centres on whole numbers. With width 4, u = 0.5 gives 1.5,
    // an even blend of texels 1 and 2.
    const float fx = u * static_cast<float>(width_) - 0.5f;
    const float fy = v * static_cast<float>(height_) - 0.5f;
    // Floor, not a cast, because a cast rounds towards zero: u = 0 gives -0.5, which must become
    // texel -1 with weight 0.5. Fetch then wraps the -1 by the wrap mode.
    const float x0f = std::floor(fx);
    const float y0f = std::floor(fy);
    const float tx = fx - x0f;
    const float ty = fy - y0f;
    const int x0 = static_cast<int>(x0f);
    const int y0 = static_cast<int>(y0f);
    const Color bottom = Color::LerpUnclamped(Fetch(x0, y0), Fetch(x0 + 1, y0), tx);
    const Color top = Color::LerpUnclamped(Fetch(x0, y0 + 1), Fetch(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    CheckReadable();
    if (colors.size() != pixels_.size()) {
        Debug::LogError("Texture2D.SetPixels: size of data to be filled was larger than the texture");
        return;
    }
    for (std::size_t i = 0; i < colors.size(); ++i) pixels_[i] = Stored(format_, Color32(colors[i]));
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    CheckReadable();
    if (colors.size() != pixels_.size()) {
        Debug::LogError("Texture2D.SetPixels32: size of data to be filled was larger than the texture");
        return;
    }
    for (std::size_t i = 0; i < colors.size(); ++i) pixels_[i] = Stored(format_, colors[i]);
}

std::vector<Color> Texture2D::GetPixels() const {
    CheckReadable();
    // The iterator range converts each stored Color32 to a Color.
    return {pixels_.begin(), pixels_.end()};
}

std::vector<Color32> Texture2D::GetPixels32() const {
    CheckReadable();
    return pixels_;
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
    // Checked before anything changes, so once a call has closed the texture, another Apply throws
    // and leaves the count alone.
    CheckReadable();
    ++updateCount_;
    if (makeNoLongerReadable) readable_ = false;
}

bool Texture2D::LoadImage(const std::vector<unsigned char>& data, bool markNonReadable) {
    // stb takes the length as an int, so larger buffers are refused before the cast below.
    if (data.empty() || data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
    int w = 0;
    int h = 0;
    int channels = 0;
    // The 4 requests RGBA output, while `channels` still reports what the file held. The
    // unique_ptr frees stb's buffer on every way out, including a throw from Resize.
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &channels, 4), &stbi_image_free);
    if (!decoded || w <= 0 || h <= 0) return false;
    // Set before Resize, which reads it. For three-channel files stb fills alpha with 255, so the
    // copy below meets the RGB24 rule without calling Stored.
    format_ = channels == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32;
    Resize(w, h);
    // Image files run top-down; texture rows run bottom-up.
    for (int y = 0; y < h; ++y) {
        // With h = 3, texture row 0 takes file row 2.
        const stbi_uc* row = decoded.get() + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) * 4;
        for (int x = 0; x < w; ++x) {
            const stbi_uc* p = row + static_cast<std::size_t>(x) * 4;
            pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                Color32(p[0], p[1], p[2], p[3]);
        }
    }
    // Set from the argument whatever it was before, so loading into a closed texture with the
    // default argument makes it readable again.
    readable_ = !markNonReadable;
    ++updateCount_;
    return true;
}

std::vector<unsigned char> Texture2D::EncodeToPNG() const {
    CheckReadable();
    std::vector<unsigned char> out;
    if (pixels_.empty()) {
        Debug::LogError("EncodeToPNG: the texture '" + name() + "' has no pixels");
        return out;
    }
    // PNG rows run top-down, so the rows are flipped into a copy: texture row 0 lands in the last
    // one.
    std::vector<unsigned char> topDown(pixels_.size() * 4);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Color32 c = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
            unsigned char* p = topDown.data() + (static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) +
                                                 static_cast<std::size_t>(x)) * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    stbi_write_png_to_func(&AppendBytes, &out, width_, height_, 4, topDown.data(), width_ * 4);
    return out;
}

}  // namespace engine
