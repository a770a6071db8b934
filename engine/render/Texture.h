#pragma once
// Base of the textures: size and the sampling settings the drawing front end honours.

#include <cstdint>

#include "engine/assets/Asset.h"
#include "engine/math/Vector2.h"
#include "engine/render/FilterMode.h"
#include "engine/render/TextureWrapMode.h"

namespace engine {

class Texture : public Asset {
public:
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Vector2 texelSize() const;

    [[nodiscard]] TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }
    [[nodiscard]] FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
    // 0 turns anisotropic filtering off; 0..16 are accepted.
    [[nodiscard]] int anisoLevel() const { return anisoLevel_; }
    void SetAnisoLevel(int level);
    [[nodiscard]] virtual int mipmapCount() const { return 1; }
    [[nodiscard]] virtual bool isReadable() const { return false; }

    // Grows each time the pixels are uploaded (Apply, LoadImage), so the front end knows to refresh.
    [[nodiscard]] std::uint32_t updateCount() const { return updateCount_; }

    template <class V>
    void Fields(V& v) {
        v("wrapMode", wrapMode_);
        v("filterMode", filterMode_);
        v("anisoLevel", anisoLevel_);
    }

protected:
    int width_ = 0;
    int height_ = 0;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    FilterMode filterMode_ = FilterMode::Bilinear;
    int anisoLevel_ = 1;
    std::uint32_t updateCount_ = 0;
};

}  // namespace engine
