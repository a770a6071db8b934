#pragma once
// Runs the built `game` executable, for the end-to-end tests.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "TestPaths.h"

namespace test_support {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Runs the built executable with the given environment settings in front, output and log together.
inline RunResult RunGame(const std::string& environment, const std::string& arguments) {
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
