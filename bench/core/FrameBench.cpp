#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCount.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TestWorld.h"

namespace {

class Counter : public engine::Behaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

void CountPerObject(benchmark::State& state, long long count) {
    state.counters["per object"] = benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(count),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One frame over `range` objects with one Update each; also reports the heap allocations of a
// steady frame.
void BM_FrameWithUpdates(benchmark::State& state) {
    engine::TestWorld world;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) world.Create("o")->AddComponent<Counter>();
    world.Frame();
    for (auto _ : state) world.Frame();
    const long long before = bench::AllocationCount();
    constexpr int kCountedFrames = 20;
    for (int i = 0; i < kCountedFrames; ++i) world.Frame();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / kCountedFrames);
    CountPerObject(state, count);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdates)->Arg(10000)->Arg(100000);

// The baseline of the frame above: a plain loop of virtual Update calls over the same objects.
void BM_PlainVirtualUpdateLoop(benchmark::State& state) {
    engine::TestWorld world;
    const auto count = static_cast<int>(state.range(0));
    std::vector<engine::Component*> behaviours;
    for (int i = 0; i < count; ++i) behaviours.push_back(world.Create("o")->AddComponent<Counter>());
    for (auto _ : state) {
        for (engine::Component* b : behaviours) b->Update();
        benchmark::ClobberMemory();
    }
    CountPerObject(state, count);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlainVirtualUpdateLoop)->Arg(10000)->Arg(100000);

// Destroying one of `range` root objects and creating one more, as spawners do: the newest (its
// memory is warm, so the figure is the bookkeeping's) or the oldest (cold among many roots). The
// freed objects are collected by a frame every 64 iterations (not timed).
void DestroyAndCreateRoot(benchmark::State& state, bool oldest) {
    engine::TestWorld world;
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<engine::GameObject*> roots;
    for (std::size_t i = 0; i < count; ++i) roots.push_back(world.Create("root"));
    world.Frame();
    std::size_t next = oldest ? 0 : count - 1;
    int sinceFrame = 0;
    for (auto _ : state) {
        engine::Object::Destroy(roots[next]);
        roots[next] = world.Create("root");
        if (oldest) next = (next + 1) % count;
        if (++sinceFrame == 64) {
            state.PauseTiming();
            world.Frame();
            sinceFrame = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_DestroyAndCreateRoot(benchmark::State& state) { DestroyAndCreateRoot(state, false); }
BENCHMARK(BM_DestroyAndCreateRoot)->Arg(100)->Arg(10000);

void BM_DestroyOldestAndCreateRoot(benchmark::State& state) { DestroyAndCreateRoot(state, true); }
BENCHMARK(BM_DestroyOldestAndCreateRoot)->Arg(100)->Arg(10000);

// The baseline of the two above: a plain list of as many objects, one freed and one made.
void BM_PlainDestroyAndCreate(benchmark::State& state) {
    struct Plain {
        virtual ~Plain() = default;
        std::vector<int> parts{0};
    };
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Plain*> objects;
    for (std::size_t i = 0; i < count; ++i) objects.push_back(new Plain());
    for (auto _ : state) {
        delete objects.back();
        objects.back() = new Plain();
        benchmark::ClobberMemory();
    }
    for (Plain* p : objects) delete p;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainDestroyAndCreate)->Arg(100)->Arg(10000);

}  // namespace
