#pragma once
// File-system helpers of the framework.

#include <string_view>

namespace Vornay {

class IOUtils {
public:
    // Creates each missing folder along `path` split at `separator`; false when one cannot be made.
    static bool CreatePath(std::string_view path, char separator = '/');
};

}  // namespace Vornay
