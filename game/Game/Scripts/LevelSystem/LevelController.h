#pragma once
// Placeholder of the level controller: the members the screens call, with neutral bodies.

#include <string>

#include "engine/core/Event.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class GameSettings;
class LevelsDatabase;

class LevelController {
public:
    [[nodiscard]] static std::string GetCurrentAreaText() { return {}; }
    static void OnGameStarted(bool immediately) {}
    static void UnloadLevel() {}
    static void LoadCurrentLevel() {}
    static void ActivateExit() {}
    static void EnableManualExitActivation() {}
    [[nodiscard]] static Vornay::LevelsDatabase* LevelsDatabase() { return nullptr; }
    [[nodiscard]] static GameSettings* LevelSettings() { return nullptr; }
    static engine::EventToken AddOnPlayerExitLevelEvent(SimpleCallback callback) { return 0; }
    static void RemoveOnPlayerExitLevelEvent(engine::EventToken token) {}
};

}  // namespace Vornay
