/*
 * Turns the argument strings into an Options value in one left-to-right pass. Flags set a field
 * directly, while options with a value also consume the argument after them. The first bad
 * argument stops the pass with a message in `error` and an empty result. Rules that span several
 * options are checked after the loop, so the order of the arguments doesn't matter; a repeated
 * option that takes a value keeps its last one.
 */
#include "app/Options.h"

#include <charconv>

namespace {

// Accepts the text only if all of it is one number that fits T: "12" passes, while "", "12x", "
// 12" and "+12" fail.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    // For "12x" the conversion succeeds but p stops at the 'x', so the end check rejects it. `out`
    // already holds 12 by then, which is why callers parse into a local and copy it only on
    // success.
    return ec == std::errc() && p == end;
}

}  // namespace

const char* UsageText() {
    return "usage: game [options]\n"
           "  --headless         run without a window\n"
           "  --frames N         stop after N frames\n"
           "  --seed S           seed of the game's random numbers\n"
           "  --data-dir DIR     folder of the save file and preferences\n"
           "  --screenshot FILE  write a PNG of the last frame\n"
           "  --autopilot        play the game through the input devices a player uses\n"
           "  --autopilot-input joystick|keyboard|gamepad\n"
           "                     the autopilot's steering device (joystick by default)\n"
           "  --levels N         with --autopilot: end after N completed levels\n"
           "  --verbose          print every log line, not only warnings and errors\n"
#if GAME_DEVELOPMENT
           "  --assets DIR       run on the content in DIR instead of the built-in one\n"
#endif
           "  --help             this text\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    // The default is already Joystick, so the field alone can't tell whether the option was given.
    bool inputGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A reference to the element, not the index: it still names the option after value() has
        // moved i on.
        const std::string& a = args[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            // Moves the loop's own i, so the value isn't read as an option next: for {"--frames",
            // "10"} i goes 0 to 1 here, then 2 in the loop. The value is taken as is, even if it
            // begins with "--".
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            const std::string* v = value("a number");
            if (!v) return std::nullopt;
            long n = 0;
            if (!ParseNumber(*v, n) || n < 0) {
                error = a + " needs a number of 0 or more, not '" + *v + "'";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--seed") {
            const std::string* v = value("a number");
            if (!v) return std::nullopt;
            // Unsigned, so the parse itself rejects "-1" and no range check is needed.
            unsigned n = 0;
            if (!ParseNumber(*v, n)) {
                error = "--seed needs a whole number, not '" + *v + "'";
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--screenshot") {
            const std::string* v = value("a file name");
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else if (a == "--autopilot") {
            o.autopilot = true;
        } else if (a == "--autopilot-input") {
            const std::string* v = value("joystick, keyboard or gamepad");
            if (!v) return std::nullopt;
            if (*v == "joystick") {
                o.autopilotInput = AutopilotInput::Joystick;
            } else if (*v == "keyboard") {
                o.autopilotInput = AutopilotInput::Keyboard;
            } else if (*v == "gamepad") {
                o.autopilotInput = AutopilotInput::Gamepad;
            } else {
                error = "--autopilot-input needs joystick, keyboard or gamepad, not '" + *v + "'";
                return std::nullopt;
            }
            inputGiven = true;
        } else if (a == "--levels") {
            const std::string* v = value("a number");
            if (!v) return std::nullopt;
            long n = 0;
            if (!ParseNumber(*v, n) || n < 1) {
                error = "--levels needs a number of 1 or more, not '" + *v + "'";
                return std::nullopt;
            }
            o.levels = n;
#if GAME_DEVELOPMENT
        } else if (a == "--assets") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            o.assetsDir = *v;
#endif
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Both only mean something to the autopilot; a run without it would ignore them silently.
    if (!o.autopilot && (o.levels || inputGiven)) {
        // When both were given, --levels is the one named.
        error = std::string(o.levels ? "--levels" : "--autopilot-input") + " needs --autopilot";
        return std::nullopt;
    }
    return o;
}
