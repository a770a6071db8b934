/*
 * Gives each object its own directory under the system's temporary path, named by process id and a
 * counter.
 */
#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

namespace test_support {

// A fresh folder per test, removed afterwards.
class TestFolder {
public:
    TestFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("vornay-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // Process ids are reused, so leftovers of an earlier run are cleared first.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TestFolder() {
        // Taking the error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    [[nodiscard]] std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace test_support
