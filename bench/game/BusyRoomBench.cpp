// The busy-room frame of the whole headless game (bench/game/BusyRoom.h). The target is 1 ms.

#include <benchmark/benchmark.h>

#include "bench/game/BusyRoom.h"

namespace {

void BM_BusyRoomFrame(benchmark::State& state) {
    bench::BusyRoom room;
    if (!room.ready()) {
        state.SkipWithError("the busy room could not be set up");
        return;
    }
    // Past the enemies' entrances, into the fight.
    for (int i = 0; i < 120; ++i) room.Frame();
    double enemies = 0, bullets = 0, texts = 0, firing = 0, frames = 0;
    for (auto _ : state) {
        room.Frame();
        state.PauseTiming();
        enemies += room.Enemies();
        bullets += room.Bullets();
        texts += room.Texts();
        firing += room.PlayerFiring() ? 1 : 0;
        ++frames;
        state.ResumeTiming();
    }
    state.counters["enemies"] = enemies / frames;
    state.counters["bullets"] = bullets / frames;
    state.counters["texts"] = texts / frames;
    state.counters["firing"] = firing / frames;
}
BENCHMARK(BM_BusyRoomFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
