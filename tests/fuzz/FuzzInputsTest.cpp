#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/TestWorld.h"
#include "engine/storage/DataFolder.h"
#include "fuzz/FuzzEntries.h"
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;

// Every kept input (the shapes that once crashed or hung a reader, and what fuzzing found) goes
// through its entry again; under the sanitizer build a regression shows as a failure here.
TEST(FuzzInputs, EveryKeptInputPassesItsEntry) {
    engine::TestWorld world;
    engine::LogCapture log;
    int inputs = 0;
    for (const auto& [name, entry] : fuzz::kEntries) {
        const fs::path folder = fs::path(TEST_FIXTURES_DIR) / "fuzz" / name;
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(folder)) {
            if (e.is_regular_file()) files.push_back(e.path());
        }
        EXPECT_FALSE(files.empty()) << name;
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            SCOPED_TRACE(file.string());
            std::ifstream in(file, std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(entry(bytes.data(), bytes.size()), 0);
            ++inputs;
        }
    }
    engine::DataFolder::SetPath({});
    engine::Debug::SetEcho(true);  // the entries silence the log echo
    EXPECT_GT(inputs, 0);
}

}  // namespace
