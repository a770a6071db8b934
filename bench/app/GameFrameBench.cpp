// The idle frame of the headless game, on a frozen copy of the start-up and game scenes and what
// they reference (bench/fixtures/game), so that later content does not move the figure.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "BenchPaths.h"
#include "BuildPaths.h"
#include "bench/support/AllocationCount.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/TestWorld.h"
#include "engine/storage/DataFolder.h"

namespace {

void BM_IdleHeadlessGameFrame(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("frame-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::DataFolder::SetPath(folder);
    engine::Debug::SetEchoLevel(engine::LogType::Error);
    engine::Resources::SetRoot(BENCH_FIXTURES_DIR "/game");
    engine::SceneBuilder::ReloadBuildList();
    {
        engine::TestWorld world;
        engine::Engine& engine = engine::Engine::Get();
        if (!engine.LoadSceneNow(0)) state.SkipWithError("the first scene could not be loaded");
        engine.Launch();
        // Past the start-up: the game scene is loaded and its objects have started.
        world.Frames(600);
        for (auto _ : state) world.Frame();
        const long long before = bench::AllocationCount();
        constexpr int kCountedFrames = 100;
        world.Frames(kCountedFrames);
        state.counters["allocs/frame"] =
            benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / kCountedFrames);
        state.counters["scene"] = benchmark::Counter(engine.activeScene() && engine.activeScene()->name() == "Game");
    }
    engine::Resources::SetRoot(GAME_ASSETS_DIR);
    engine::SceneBuilder::ReloadBuildList();
    engine::DataFolder::SetPath({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_IdleHeadlessGameFrame);

}  // namespace
