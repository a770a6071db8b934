/*
 * Compiles a small C# library and program with mcs and runs the program under mono. Ready checks
 * for the tools and builds once, and must have returned true before Run is of use. Both work in
 * one temporary folder per process, remembered in State() and removed at normal exit.
 */
#include "support/MonoPeer.h"

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>
#include "TestPaths.h"

namespace test_support {

namespace fs = std::filesystem;

namespace {

struct PeerState {
    bool tried = false;
    bool built = false;
    std::string log;
    fs::path folder;
    ~PeerState() {
        std::error_code ignored;
        if (!folder.empty()) fs::remove_all(folder, ignored);
    }
};

PeerState& State() {
    static PeerState s;
    return s;
}

}  // namespace

std::string MonoPeer::Quote(const fs::path& path) { return "'" + path.string() + "'"; }

// The result is the command's exit status, or -1 if the pipe couldn't be opened or the command
// didn't exit normally. Without a pipe, output is left untouched.
int MonoPeer::RunCommand(const std::string& command, std::string* output) {
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    std::string text;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    const int status = ::pclose(pipe);
    if (output) *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool MonoPeer::MonoInstalled() {
    return RunCommand("command -v mcs >/dev/null") == 0 && RunCommand("command -v mono >/dev/null") == 0;
}

fs::path MonoPeer::Folder() {
    auto& s = State();
    if (s.folder.empty()) {
        s.folder = fs::temp_directory_path() / ("mono-peer-" + std::to_string(::getpid()));
        fs::create_directories(s.folder);
    }
    return s.folder;
}

bool MonoPeer::Ready(std::string* log) {
    auto& s = State();
    // tried is set before the work, so a failed build is not repeated and later calls return the
    // first result and log.
    if (!s.tried) {
        s.tried = true;
        if (!MonoInstalled()) {
            s.log = "mcs/mono not installed";
        } else {
            const fs::path source = fs::path(TEST_FIXTURES_DIR) / "storage";
            // The game's save types live in the library the save names, "Vornay".
            s.built = RunCommand("mcs -target:library -out:" + Quote(Folder() / "PeerLib.dll") + " " +
                                     Quote(source / "NrbfPeerLib.cs"),
                                 &s.log) == 0 &&
                      RunCommand("mcs -r:" + Quote(Folder() / "PeerLib.dll") + " -out:" +
                                     Quote(Folder() / "Vornay.exe") + " " + Quote(source / "NrbfPeer.cs"),
                                 &s.log) == 0;
        }
    }
    if (log) *log = s.log;
    return s.built;
}

// The arguments go to the shell as they are, so paths in them need Quote.
int MonoPeer::Run(const std::string& arguments, std::string* output) {
    return RunCommand("mono " + Quote(Folder() / "Vornay.exe") + " " + arguments, output);
}

}  // namespace test_support
