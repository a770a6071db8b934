#pragma once
// Writes a picture's pixels as a PNG file, crash-safe (a reader sees the old file or the new one).

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/storage/FileSystem.h"

namespace engine {

class ScreenshotFile {
public:
    // `rgba`: width x height pixels of four bytes, top row first.
    static FileResult Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba, int width,
                            int height);
};

}  // namespace engine
