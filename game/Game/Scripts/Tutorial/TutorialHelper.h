#pragma once
// Development switch that would finish every tutorial as it activates; never set in the game.

namespace Vornay {

class TutorialHelper {
public:
    static constexpr const char* MENU_NAME = "Actions/Skip Tutorial";
    static constexpr const char* SETTING_NAME = "IsTutorialSkipped";

    [[nodiscard]] static bool IsTutorialSkipped() { return false; }
};

}  // namespace Vornay
