#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"

namespace {

class Counter : public engine::Behaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

// One frame over 10,000 objects with one Update each.
void BM_FrameWithUpdates(benchmark::State& state) {
    engine::TestWorld world;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) world.Create("o")->AddComponent<Counter>();
    world.Frame();
    for (auto _ : state) world.Frame();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdates)->Arg(10000);

}  // namespace
