// What a window's frame costs beyond the game's own: the picture of the busy room built from the
// engine's state, and its world painted through the depth buffer (bench/game/BusyRoom.h).

#include <benchmark/benchmark.h>

#include "app/frontend/DepthRaster.h"
#include "app/frontend/FrontEnd.h"
#include "app/frontend/PictureBuilder.h"
#include "bench/game/BusyRoom.h"
#include "engine/core/Screen.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"

namespace {

constexpr int kWidth = engine::FrontEnd::kDefaultWidth;
constexpr int kHeight = engine::FrontEnd::kDefaultHeight;

// Builds (and with `paint`, paints) the current frame's picture once per iteration.
void Pictures(benchmark::State& state, bool paint) {
    engine::DepthRaster raster(kWidth, kHeight);
    double triangles = 0, frames = 0;
    for (auto _ : state) {
        const engine::Picture picture = engine::PictureBuilder::Build(kWidth, kHeight);
        std::size_t n = 0;
        for (const engine::Picture::Item& item : picture.items()) {
            if (!item.depthTested) continue;
            n += item.indices.size() / 3;
            if (paint) raster.Add(item);
        }
        if (paint) raster.Resolve();
        benchmark::DoNotOptimize(raster.pixels().data());
        triangles += static_cast<double>(n);
        ++frames;
    }
    state.counters["world_triangles"] = triangles / frames;
}

void BM_BusyRoomPicture(benchmark::State& state) {
    engine::Screen::SetSize(kWidth, kHeight);
    bench::BusyRoom room;
    if (!room.ready()) {
        state.SkipWithError("the busy room could not be set up");
        return;
    }
    for (int i = 0; i < 120; ++i) room.Frame();
    Pictures(state, state.range(0) != 0);
}
// 0: the picture only; 1: with the world painted.
BENCHMARK(BM_BusyRoomPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same room as the game authored it, a few seconds into play.
void BM_TypicalRoomPicture(benchmark::State& state) {
    engine::Screen::SetSize(kWidth, kHeight);
    bench::GameRun run(0, 2);
    if (!run.started() || !run.RunUntil([] { return Vornay::LevelController::IsLevelLoaded(); }, 600)) {
        state.SkipWithError("the level could not be loaded");
        return;
    }
    Vornay::LevelController::OnGameStarted(false);
    run.world().Frames(300);
    Pictures(state, state.range(0) != 0);
}
BENCHMARK(BM_TypicalRoomPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
