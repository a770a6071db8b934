#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "bench/support/AllocationCount.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "game/Modules/Tween/Tween.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

Vornay::Tween* MakeScheduler(engine::TestWorld& world, int capacity) {
    engine::Debug::SetEchoLevel(engine::LogType::Error);
    auto* scheduler = world.Create("Tween")->AddComponent<Vornay::Tween>();
    scheduler->Initialise(capacity, 30, 0, false);
    return scheduler;
}

// A scheduler holding `count` running float cases that write to `sink`, with the frame's time step
// set and its own frame callbacks off, so that a benchmark runs each pass itself.
Vornay::Tween* StartFloatCases(engine::TestWorld& world, int count, float& sink) {
    Vornay::Tween* scheduler = MakeScheduler(world, count);
    for (int i = 0; i < count; ++i) {
        Vornay::Tween::DoFloat(0.0f, 1.0f, 1.0e6f, [&sink](float v) { sink = v; });
    }
    world.Frame(kFrame);  // sets the frame's time step, which the direct passes reuse
    scheduler->SetEnabled(false);
    return scheduler;
}

// What a float case computes, for the plain loops.
struct PlainAnimation {
    float start;
    float result;
    float duration;
    float progress;
};

std::vector<PlainAnimation> PlainAnimations(std::size_t count) {
    return std::vector<PlainAnimation>(count, PlainAnimation{0.0f, 1.0f, 1.0e6f, 0.0f});
}

void StepPlainAnimations(std::vector<PlainAnimation>& animations) {
    for (PlainAnimation& a : animations) {
        a.progress += std::min(kFrame / a.duration, 1.0f);
        float value = a.start + (a.result - a.start) * a.progress;
        benchmark::DoNotOptimize(value);
    }
}

// One per-frame pass over `count` live float cases, called directly so that the frame's other work
// is not measured; reports the time per case and the allocations per pass.
void BM_TweenPassOverFloatCases(benchmark::State& state) {
    engine::TestWorld world;
    const auto count = static_cast<int>(state.range(0));
    float sink = 0.0f;
    Vornay::Tween* scheduler = StartFloatCases(world, count, sink);
    for (auto _ : state) scheduler->Update();

    constexpr int kCountedPasses = 100;
    const long long before = bench::AllocationCount();
    for (int i = 0; i < kCountedPasses; ++i) scheduler->Update();
    const long long allocations = bench::AllocationCount() - before;
    benchmark::DoNotOptimize(sink);
    state.counters["allocs/pass"] = benchmark::Counter(static_cast<double>(allocations) / kCountedPasses);
    state.counters["per case"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenPassOverFloatCases)->Arg(300)->Arg(10000)->Arg(100000);

// The baseline of the pass above: a plain loop over the same number of float animations that
// advances each one by the frame's step and computes its eased value (linear, the cases' default).
void BM_PlainEasedLoopOverFloatValues(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<PlainAnimation> animations = PlainAnimations(count);
    for (auto _ : state) StepPlainAnimations(animations);
    state.counters["per case"] = benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(count),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainEasedLoopOverFloatValues)->Arg(300)->Arg(10000)->Arg(100000);

// The loop above where each value is also handed to its own callback, as a float case hands it:
// the part of the pass's cost that comes with delivering values through a callback at all.
void BM_PlainEasedLoopWithCallbacks(benchmark::State& state) {
    struct Animation {
        float start;
        float result;
        float duration;
        float progress;
        std::function<void(float)> callback;
    };
    const auto count = static_cast<std::size_t>(state.range(0));
    float sink = 0.0f;
    std::vector<Animation> animations;
    animations.reserve(count);
    for (std::size_t i = 0; i < count; ++i) animations.push_back({0.0f, 1.0f, 1.0e6f, 0.0f, [&sink](float v) { sink = v; }});
    for (auto _ : state) {
        for (Animation& a : animations) {
            a.progress += std::min(kFrame / a.duration, 1.0f);
            a.callback(a.start + (a.result - a.start) * a.progress);
        }
    }
    benchmark::DoNotOptimize(sink);
    state.counters["per case"] = benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(count),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainEasedLoopWithCallbacks)->Arg(300)->Arg(10000)->Arg(100000);

// The two benchmarks above, timed pass against plain loop within each iteration, so that a noisy
// machine slows both sides of the reported ratio alike.
void BM_TweenPassAgainstPlainEasedLoop(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    engine::TestWorld world;
    const auto count = static_cast<int>(state.range(0));
    float sink = 0.0f;
    Vornay::Tween* scheduler = StartFloatCases(world, count, sink);
    std::vector<PlainAnimation> animations = PlainAnimations(static_cast<std::size_t>(count));
    Clock::duration pass{};
    Clock::duration plain{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        scheduler->Update();
        const auto t1 = Clock::now();
        StepPlainAnimations(animations);
        const auto t2 = Clock::now();
        pass += t1 - t0;
        plain += t2 - t1;
    }
    benchmark::DoNotOptimize(sink);
    state.counters["pass/plain"] = std::chrono::duration<double>(pass).count() / std::chrono::duration<double>(plain).count();
}
BENCHMARK(BM_TweenPassAgainstPlainEasedLoop)->Arg(10000)->Arg(100000);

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
