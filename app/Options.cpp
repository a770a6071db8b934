#include "app/Options.h"

#include <charconv>

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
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
           "  --verbose          print every log line, not only warnings and errors\n"
#if GAME_DEVELOPMENT
           "  --assets DIR       run on the content in DIR instead of the built-in one\n"
#endif
           "  --help             this text\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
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
    return o;
}
