#pragma once
// A 2D texture with pixels kept on the CPU side: made at run time, filled with SetPixel(s) and
// Apply, or decoded from PNG/JPEG bytes. Row 0 is the bottom row.
// Loaded by path through Resources: "icons/coin" reads assets/icons/coin.json
// ({"$type": "Texture2D", "file": "icons/coin.png", "wrapMode": "Clamp", ...}) or, without one,
// assets/icons/coin.png with the import defaults (not readable, mipmaps, bilinear, repeat).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFormat.h"

namespace engine {

class Texture2D : public Texture {
public:
    // An empty texture (content reading); use Create at run time.
    Texture2D() = default;
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    // A readable texture of that size, cleared to transparent black, owned by the run-time assets.
    static Texture2D* Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                             bool mipChain = true);
    // A 4x4 opaque white texture shared by the whole run (UI graphics without a sprite).
    static Texture2D* whiteTexture();

    [[nodiscard]] TextureFormat format() const { return format_; }
    [[nodiscard]] int mipmapCount() const override;
    [[nodiscard]] bool isReadable() const override { return readable_; }

    // Pixel access; each throws UnreadableTextureException on a texture that is not readable.
    // GetPixel wraps or clamps coordinates outside the texture by the wrap mode; SetPixel ignores them.
    void SetPixel(int x, int y, const Color& color);
    [[nodiscard]] Color GetPixel(int x, int y) const;
    // Bilinear sample at normalised coordinates, texel centres at (i + 0.5) / size.
    [[nodiscard]] Color GetPixelBilinear(float u, float v) const;
    // Row by row from the bottom; the count must be width x height (else an error is logged and
    // nothing changes).
    void SetPixels(const std::vector<Color>& colors);
    void SetPixels32(const std::vector<Color32>& colors);
    [[nodiscard]] std::vector<Color> GetPixels() const;
    [[nodiscard]] std::vector<Color32> GetPixels32() const;

    // Uploads the pixels; makeNoLongerReadable closes script access from then on.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    // Decodes PNG or JPEG bytes into this texture (size and pixels replaced, then applied). False,
    // with the texture unchanged, when the bytes are not an image.
    bool LoadImage(const std::vector<unsigned char>& data, bool markNonReadable = false);
    // PNG bytes of the pixels; empty (with an error log) for an empty texture. Throws on an
    // unreadable one.
    [[nodiscard]] std::vector<unsigned char> EncodeToPNG() const;

    // The pixels for the drawing front end, whatever the readable flag.
    [[nodiscard]] const std::vector<Color32>& pixelData() const { return pixels_; }

    template <class V>
    void Fields(V& v) {
        Texture::Fields(v);
        v("file", file_);
        v("mipmapEnabled", mipChain_);
        v("isReadable", readable_);
    }

private:
    friend struct TextureLoading;
    void CheckReadable() const;
    void Resize(int width, int height);
    [[nodiscard]] Color32 Fetch(int x, int y) const;

    std::vector<Color32> pixels_;
    TextureFormat format_ = TextureFormat::RGBA32;
    std::string file_;  // authored image file under the assets folder
    bool mipChain_ = true;
    bool readable_ = true;
};

}  // namespace engine
