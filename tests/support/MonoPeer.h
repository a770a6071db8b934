#pragma once
// The base library's own BinaryFormatter, run by Mono, as a peer for save-file tests: a small C#
// program (tests/fixtures/storage) compiled once per test run. Tests skip when Mono is missing.

#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

class MonoPeer {
public:
    // Builds the peer program once; false with `log` when Mono is missing or the build failed.
    static bool Ready(std::string* log = nullptr);
    [[nodiscard]] static bool MonoInstalled();
    // Runs the program with the arguments; returns its exit status.
    static int Run(const std::string& arguments, std::string* output = nullptr);
    // A scratch folder for the run's files.
    [[nodiscard]] static std::filesystem::path Folder();
    [[nodiscard]] static std::string Quote(const std::filesystem::path& path);
    static int RunCommand(const std::string& command, std::string* output = nullptr);
};

}  // namespace test_support
