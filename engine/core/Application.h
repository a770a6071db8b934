#pragma once
// Facts about the running application, and the way to quit it.

#include <string>
#include <string_view>

namespace engine {

enum class RuntimePlatform { LinuxPlayer = 13, Android = 11, WindowsPlayer = 2, OSXPlayer = 1 };

class Application {
public:
    // -1: as fast as the front end wants (the headless run ignores it).
    [[nodiscard]] static int targetFrameRate();
    static void SetTargetFrameRate(int rate);

    // The bundle identifier ("com.pindwell.game" style), from the build settings.
    [[nodiscard]] static const std::string& identifier();
    static void SetIdentifier(std::string identifier);
    [[nodiscard]] static const std::string& version();
    static void SetVersion(std::string version);
    [[nodiscard]] static const std::string& productName();
    static void SetProductName(std::string name);

    [[nodiscard]] static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    [[nodiscard]] static bool isMobilePlatform();
    [[nodiscard]] static bool isEditor() { return false; }

    // Where saves and preferences live (--data-dir, else the user's data folder).
    [[nodiscard]] static std::string persistentDataPath();

    // Opens a web or store address (https, market:, itms-apps:; http to this machine only).
    // Refused addresses are logged; see engine/sdk/UrlOpener.h.
    static bool OpenURL(std::string_view url);

    // Asks the executable to stop after this frame.
    static void Quit();
    [[nodiscard]] static bool isQuitting();

    static void Reset();
};

}  // namespace engine
