#pragma once
// The level flow (declared here until the levels land: only what the player's code calls).

namespace Vornay {

class LevelController {
public:
    static void OnPlayerDied() {}
    static void OnCoinPicked(int amount) {}
    static void OnRewardedCoinPicked(int amount) {}
};

}  // namespace Vornay
