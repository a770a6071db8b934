#pragma once
// Command-line options of the `game` executable.

#include <optional>
#include <string>
#include <vector>

// The device through which the autopilot steers.
enum class AutopilotInput { Joystick, Keyboard, Gamepad };

struct Options {
    bool headless = false;
    bool help = false;
    // Echo every log line, not only warnings and errors.
    bool verbose = false;
    std::optional<long> frames;
    std::optional<unsigned> seed;
    std::string dataDir;
    std::string screenshot;
    // Plays the game through the input devices; ends after `levels` completed levels when set.
    bool autopilot = false;
    AutopilotInput autopilotInput = AutopilotInput::Joystick;
    std::optional<long> levels;
    // Development builds: the content folder to run on instead of the built-in one (authoring, and
    // tests of bad content).
    std::string assetsDir;
};

// Parses argv; on a bad option returns nothing and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* UsageText();
