/*
 * Times small math operations one at a time: rotations, a matrix inverse, random draws, curve
 * lookup and noise. Results go through DoNotOptimize so the compiler can't drop the work.
 */
#include <benchmark/benchmark.h>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/RandomStream.h"

namespace {

void BM_QuaternionEulerRoundTrip(benchmark::State& state) {
    float y = 0.0f;
    for (auto _ : state) {
        const engine::Quaternion q = engine::Quaternion::Euler(10.0f, y, 30.0f);
        benchmark::DoNotOptimize(q.eulerAngles());
        // Moving the angle keeps the conversion from being timed on one constant input.
        y += 0.37f;
    }
}
BENCHMARK(BM_QuaternionEulerRoundTrip);

void BM_QuaternionRotateVector(benchmark::State& state) {
    const engine::Quaternion q = engine::Quaternion::Euler(10.0f, 20.0f, 30.0f);
    engine::Vector3 v{1.0f, 2.0f, 3.0f};
    for (auto _ : state) {
        // Each result is the next input, so the rotations form a dependent chain; a rotation keeps
        // the vector's length, so the values don't grow.
        v = q * v;
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_QuaternionRotateVector);

void BM_MatrixTrsInverse(benchmark::State& state) {
    const engine::Matrix4x4 m =
        engine::Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, engine::Quaternion::Euler(10.0f, 20.0f, 30.0f), {2.0f, 2.0f, 2.0f});
    for (auto _ : state) benchmark::DoNotOptimize(m.inverse());
}
BENCHMARK(BM_MatrixTrsInverse);

void BM_RandomRange(benchmark::State& state) {
    engine::RandomStream r(1);
    for (auto _ : state) {
        // One iteration makes an integer draw and a float draw, so the reported time covers both.
        benchmark::DoNotOptimize(r.Range(0, 100));
        benchmark::DoNotOptimize(r.Range(-1.0f, 1.0f));
    }
}
BENCHMARK(BM_RandomRange);

void BM_CurveEvaluate(benchmark::State& state) {
    engine::AnimationCurve curve;
    for (int i = 0; i < state.range(0); ++i) curve.AddKey(static_cast<float>(i), static_cast<float>(i % 3));
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.Evaluate(t));
        t += 0.013f;
        // Keys sit at 0 to n - 1 but t runs to n before wrapping: with 3 keys, times between 2 and
        // 3 are lookups past the last key.
        if (t > static_cast<float>(state.range(0))) t = 0.0f;
    }
}
BENCHMARK(BM_CurveEvaluate)->Arg(3)->Arg(32);

void BM_PerlinNoise(benchmark::State& state) {
    float x = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Mathf::PerlinNoise(x, 0.5f * x));
        x += 0.01f;
    }
}
BENCHMARK(BM_PerlinNoise);

}  // namespace
