#pragma once
// The whole game for the benchmarks of bench/game: the built-in content on a fresh data folder,
// started from the build's first scene as the executable starts it, and stopped the way it quits.

#include "engine/core/TestWorld.h"
#include "support/GameScene.h"

namespace bench {

class GameRun {
public:
    // `worldIndex` / `levelIndex`: a save advanced to that level before the game starts.
    explicit GameRun(int worldIndex = 0, int levelIndex = 0);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // False when the first scene could not be loaded.
    [[nodiscard]] bool started() const { return started_; }
    engine::TestWorld& world() { return world_; }

    // Frames of 1/60 s until the condition holds; false if it did not within `maxFrames`.
    bool RunUntil(bool (*condition)(), int maxFrames);

private:
    engine::TestWorld world_{0};
    // After the world, so that it goes first.
    test_support::GameDataFolder folder_;
    bool started_ = false;
};

// The process's peak resident memory so far, in MB.
[[nodiscard]] double PeakResidentMegabytes();

}  // namespace bench
