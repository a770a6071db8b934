#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "game/Modules/Tween/Tween.h"

// Every plain allocation of the benchmark program is counted, so a pass can be checked for heap
// traffic (it should have none once the cases are running).
namespace {
std::atomic<long long> allocationCount{0};
}  // namespace

// The replacements pair malloc with free themselves; the compiler cannot see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr float kFrame = 1.0f / 60.0f;

Vornay::Tween* MakeScheduler(engine::TestWorld& world, int capacity) {
    engine::Debug::SetEchoLevel(engine::LogType::Error);
    auto* scheduler = world.Create("Tween")->AddComponent<Vornay::Tween>();
    scheduler->Initialise(capacity, 30, 0, false);
    return scheduler;
}

// One per-frame pass over `count` live float cases, called directly so that the frame's other work
// is not measured; reports the time per case and the allocations per pass.
void BM_TweenPassOverFloatCases(benchmark::State& state) {
    engine::TestWorld world;
    const auto count = static_cast<int>(state.range(0));
    Vornay::Tween* scheduler = MakeScheduler(world, count);
    float sink = 0.0f;
    for (int i = 0; i < count; ++i) {
        Vornay::Tween::DoFloat(0.0f, 1.0f, 1.0e6f, [&sink](float v) { sink = v; });
    }
    world.Frame(kFrame);  // sets the frame's time step, which the direct passes reuse
    scheduler->SetEnabled(false);
    for (auto _ : state) scheduler->Update();

    constexpr int kCountedPasses = 100;
    const long long before = allocationCount.load();
    for (int i = 0; i < kCountedPasses; ++i) scheduler->Update();
    const long long allocations = allocationCount.load() - before;
    benchmark::DoNotOptimize(sink);
    state.counters["allocs/pass"] = benchmark::Counter(static_cast<double>(allocations) / kCountedPasses);
    state.counters["per case"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenPassOverFloatCases)->Arg(300)->Arg(10000)->Arg(100000);

// Starting 10,000 delayed calls and the frame that completes and removes them all.
void BM_TweenDelayedCallsStartAndComplete(benchmark::State& state) {
    engine::TestWorld world;
    const auto count = static_cast<int>(state.range(0));
    MakeScheduler(world, count);
    int calls = 0;
    world.Frame(kFrame);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) Vornay::Tween::DelayedCall(0.01f, [&calls] { ++calls; });
        world.Frame(kFrame);
    }
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * count);
    if (calls != count * static_cast<int>(state.iterations())) state.SkipWithError("some delayed calls did not fire");
}
BENCHMARK(BM_TweenDelayedCallsStartAndComplete)->Arg(10000);

}  // namespace
