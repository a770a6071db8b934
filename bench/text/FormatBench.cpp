/*
 * Times the engine's text formatting in three ways: two padded integers into a new string, two
 * floats into a reused string, and one double in the default format.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/Format.h"

namespace {

// The countdown text of the ads alert, rebuilt every frame.
void BM_FormatTwoIntegers(benchmark::State& state) {
    int minutes = 7;
    int seconds = 9;
    for (auto _ : state) {
        std::string text = engine::Format("{0:D2}m {1:D2}s", minutes, seconds);
        benchmark::DoNotOptimize(text);
        // Wraps from 59 to 0, so the value stays within two digits.
        seconds = (seconds + 1) % 60;
    }
}
BENCHMARK(BM_FormatTwoIntegers);

void BM_FormatTwoFloatsReusingBuffer(benchmark::State& state) {
    std::string text;
    float a = 1.26f;
    float b = 3.0f;
    for (auto _ : state) {
        // Clearing a string keeps its capacity in practice, so later passes can write into the
        // same memory.
        text.clear();
        engine::FormatTo(text, "({0:0.0}, {1:F2})", a, b);
        benchmark::DoNotOptimize(text);
        a += 0.01f;
    }
}
BENCHMARK(BM_FormatTwoFloatsReusingBuffer);

void BM_DefaultDoubleText(benchmark::State& state) {
    double v = 0.1;
    for (auto _ : state) {
        std::string text = engine::Format("{0}", v);
        benchmark::DoNotOptimize(text);
        // Changes the value on each pass, so the digits to print differ.
        v += 0.001;
    }
}
BENCHMARK(BM_DefaultDoubleText);

}  // namespace
