/*
 * Walks the path from left to right, creating and then checking one folder at a time.
 */
#include "game/Scripts/Utils/IOUtils.h"

#include <filesystem>

namespace Vornay {

bool IOUtils::CreatePath(std::string_view path, char separator) {
    std::filesystem::path current;
    if (!path.empty() && path.front() == separator) current = "/";
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto next = path.find(separator, start);
        const std::string_view part = path.substr(start, next == std::string_view::npos ? std::string_view::npos : next - start);
        // Skips the empty parts that doubled or trailing separators leave, as in "a//b/".
        if (!part.empty()) {
            current /= std::string(part);
            std::error_code ec;
            std::filesystem::create_directory(current, ec);
            // This check decides, not ec: an existing folder passes, a plain file of that name
            // fails.
            if (!std::filesystem::is_directory(current, ec)) return false;
        }
        if (next == std::string_view::npos) break;
        start = next + 1;
    }
    return true;
}

}  // namespace Vornay
