#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/FileSystem.h"
#include "TestPaths.h"

namespace storage_test {

// Files written by the base library's BinaryFormatter (the peer program's "write-save" and
// "write-mixed"), kept so the format is checked without Mono too.
inline std::vector<std::uint8_t> FormatterFile(const std::string& name) {
    engine::FileReadResult read = engine::FileSystem::ReadAll(std::filesystem::path(TEST_FIXTURES_DIR) / "storage" / name);
    EXPECT_TRUE(read.ok) << read.error;
    return read.bytes;
}

}  // namespace storage_test
