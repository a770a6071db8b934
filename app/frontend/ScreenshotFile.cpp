/*
 * Encodes the pixels as a PNG in memory, then writes the finished bytes in one atomic step, so a
 * failed encoding never touches the target file.
 */
#include "app/frontend/ScreenshotFile.h"

#include <stb/stb_image_write.h>

namespace engine {

namespace {

// The encoder may call this several times per image; each chunk goes after the last.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

FileResult ScreenshotFile::Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba, int width,
                                 int height) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return {false, "the picture has no pixels"};
    }
    std::vector<std::uint8_t> png;
    // Rows are packed without padding: width * 4 bytes each.
    if (!stbi_write_png_to_func(&Append, &png, width, height, 4, rgba.data(), width * 4) || png.empty()) {
        return {false, "the PNG could not be encoded"};
    }
    return FileSystem::WriteAtomic(path, png);
}

}  // namespace engine
