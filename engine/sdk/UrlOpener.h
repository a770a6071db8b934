#pragma once
// Opens web and store addresses for the game (Application::OpenURL). Accepted: https, the store
// schemes market: and itms-apps:, and http to this machine only (tests); anything else is refused
// with a log line. Every accepted address is recorded (tests and the headless run read the list);
// the window front end may also hand https and http addresses to the desktop's browser.

#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

class UrlOpener {
public:
    // True when the address was accepted.
    static bool Open(std::string_view url);
    [[nodiscard]] static const std::vector<std::string>& opened();
    // Off by default; the window front end turns it on.
    static void SetDesktopHandoff(bool enabled);
    [[nodiscard]] static bool desktopHandoff();
    // Forgets the recorded addresses (the world was reset).
    static void Reset();
};

}  // namespace engine::sdk
