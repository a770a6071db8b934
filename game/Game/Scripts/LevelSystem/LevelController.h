#pragma once
// Placeholder of the level controller: the members the enemies call, with neutral bodies.

#include <vector>

#include "game/Game/Scripts/LevelSystem/LevelData.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class BaseEnemyBehavior;

class LevelController {
public:
    static void OnEnemyKilled(BaseEnemyBehavior* enemy) {}
    [[nodiscard]] static bool IsGameplayActive() { return false; }
    [[nodiscard]] static LevelData* CurrentLevelData() { return nullptr; }
    static std::vector<int> SplitIntEqually(int value, int partsAmount) {
        std::vector<int> parts;
        if (partsAmount <= 0) return parts;
        const int part = static_cast<int>(static_cast<float>(value) / static_cast<float>(partsAmount));
        parts.assign(static_cast<std::size_t>(partsAmount), part);
        const int sum = part * partsAmount;
        if (sum < value) parts.back() += value - sum;
        return parts;
    }
    static engine::EventToken AddOnPlayerDiedEvent(SimpleCallback callback) { return 0; }
    static void RemoveOnPlayerDiedEvent(engine::EventToken token) {}
    static engine::EventToken AddOnPlayerExitLevelEvent(SimpleCallback callback) { return 0; }
    static void RemoveOnPlayerExitLevelEvent(engine::EventToken token) {}
};

}  // namespace Vornay
