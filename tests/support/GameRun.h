#pragma once
// Runs the built game executable with arguments (and optional environment settings in front),
// its output and log lines together, for the end-to-end tests.

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "TestPaths.h"

namespace test_support {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

inline RunResult RunGame(const std::string& arguments, const std::string& environment = {}) {
    const std::string command = environment + " " + std::string(GAME_BINARY_DIR) + "/app/game " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace test_support
