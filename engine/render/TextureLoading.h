#pragma once
// Reads a texture by asset path: a JSON file with import settings naming an image, or a bare
// PNG/JPEG image with the import defaults. The result is owned by Resources.

#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

struct TextureLoading {
    // Null (with an error log) when neither file exists; ContentError for bad content.
    static Asset* Load(std::string_view path);
};

}  // namespace engine
