#pragma once
// Placeholder of the game controller: the game flow the pages report to, with neutral bodies.

#include "engine/core/Behaviour.h"

namespace Vornay {

class GameSettings;

class GameController : public engine::Behaviour {
public:
    static inline bool isGameActive = false;
    [[nodiscard]] static bool IsGameActive() { return isGameActive; }
    [[nodiscard]] static GameSettings* Settings() { return nullptr; }
    static void OnLevelCompleteClosed() {}
    static void OnCharacterSugessionClosed() {}
    static void OnRevive() {}
    static void OnReplayLevel() {}
};

}  // namespace Vornay
