/*
 * Starts the game from its first scene inside a test world, optionally from a save at a later
 * level, and shuts it down in an order that lets pending saves finish.
 */
#include "bench/game/GameRun.h"

#include <sys/resource.h>

#include "BuildPaths.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"

namespace bench {

GameRun::GameRun(int worldIndex, int levelIndex) {
    engine::Debug::SetEchoLevel(engine::LogType::Error);
    engine::Resources::SetRoot(GAME_ASSETS_DIR);
    engine::SceneBuilder::ReloadBuildList();
    // The save has to be on disk before the scene loads; level 0 of world 0 needs none.
    if (worldIndex != 0 || levelIndex != 0) test_support::WriteLevelSave(world_, worldIndex, levelIndex);
    engine::Engine& engine = engine::Engine::Get();
    started_ = !engine::SceneBuilder::BuildScenes().empty() && engine.LoadSceneNow(0);
    if (started_) engine.Launch();
}

GameRun::~GameRun() {
    // As the executable quits: focus loss and pause, then the writes they started are let finish.
    engine::Engine::Get().Quit();
    // The members outlive this body, so the data folder still exists while the writes finish.
    Vornay::SaveController::WaitForWrites();
    engine::MainThread::Drain();
}

bool GameRun::RunUntil(bool (*condition)(), int maxFrames) {
    return world_.RunUntil([condition] { return condition(); }, maxFrames);
}

// A high-water mark: it does not fall when memory is freed. 204800 kilobytes give 200.
double PeakResidentMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace bench
