// The autopilot playing the authored levels headless, as `game --headless --autopilot --levels N`
// does: its speed against real time, and how its frames' times spread (a slow frame shows in the
// 99th percentile and the maximum even when the mean is low).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BenchPaths.h"
#include "app/autopilot/Autopilot.h"
#include "bench/game/GameRun.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace {

constexpr float kFrameDelta = 1.0f / 60.0f;
// Past this the run is cut off even if the autopilot has not ended it (a stuck run ends itself
// after 120 s of game time without progress).
constexpr long kMaxFrames = 60L * 60L * 30L;

double Percentile(std::vector<double> sorted, double fraction) {
    if (sorted.empty()) return 0.0;
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

void BM_AutopilotOverTheAuthoredLevels(benchmark::State& state) {
    const long levels = state.range(0);
    std::vector<double> frameMicros;
    long completed = 0, deaths = 0, frames = 0;
    int exitCode = 0;
    double wallSeconds = 0.0, gameSeconds = 0.0;
    for (auto _ : state) {
        frameMicros.clear();
        bench::GameRun run;
        if (!run.started()) {
            state.SkipWithError("the first scene could not be loaded");
            return;
        }
        std::FILE* log = std::tmpfile();
        autopilot::Autopilot pilot(AutopilotInput::Joystick, 0u, levels, log ? log : stdout);
        engine::Engine& engine = engine::Engine::Get();
        const double gameStart = engine::Time::timeAsDouble();
        const auto start = std::chrono::steady_clock::now();
        while (!pilot.Finished() && static_cast<long>(frameMicros.size()) < kMaxFrames) {
            const auto before = std::chrono::steady_clock::now();
            engine.Step(kFrameDelta);
            pilot.AfterFrame();
            frameMicros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - before).count());
        }
        wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds = engine::Time::timeAsDouble() - gameStart;
        completed = pilot.completedLevels();
        deaths = pilot.deaths();
        exitCode = pilot.Finished() ? pilot.ExitCode() : -1;
        frames = static_cast<long>(frameMicros.size());
        if (log) std::fclose(log);
    }
    std::vector<double> sorted = frameMicros;
    std::sort(sorted.begin(), sorted.end());
    state.counters["levels"] = static_cast<double>(completed);
    state.counters["deaths"] = static_cast<double>(deaths);
    state.counters["exit"] = exitCode;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["x_realtime"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    state.counters["us_mean"] = frames > 0 ? wallSeconds * 1e6 / static_cast<double>(frames) : 0.0;
    state.counters["us_p50"] = Percentile(sorted, 0.50);
    state.counters["us_p99"] = Percentile(sorted, 0.99);
    state.counters["us_max"] = sorted.empty() ? 0.0 : sorted.back();
    // Where the slowest frame fell, and how many frames took over a millisecond (loads of a level
    // or a room are expected among them).
    const auto slowest = std::max_element(frameMicros.begin(), frameMicros.end());
    state.counters["max_at_frame"] =
        slowest == frameMicros.end() ? 0.0 : static_cast<double>(slowest - frameMicros.begin());
    state.counters["frames_over_1ms"] = static_cast<double>(
        std::count_if(frameMicros.begin(), frameMicros.end(), [](double us) { return us > 1000.0; }));
    // The benchmark process's own peak, whatever ran in it before; BM_AutopilotRunPeakMemory gives
    // the run's alone.
    state.counters["process_peak_MB"] = bench::PeakResidentMegabytes();
}
// The authored levels (two worlds of three), and the ten-level run.
BENCHMARK(BM_AutopilotOverTheAuthoredLevels)->Arg(6)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

// The executable's own peak resident memory over a ten-level run on a fresh data folder, read
// from the kernel's account of the finished child (the benchmark's process plays no part in it).
void BM_AutopilotRunPeakMemory(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("game-memory-bench-" + std::to_string(::getpid()));
    const std::string levels = std::to_string(state.range(0));
    double peakMegabytes = 0.0;
    int exitCode = -1;
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        const pid_t child = ::fork();
        if (child == 0) {
            // The run's own lines would mix with the benchmark's table.
            if (std::FILE* quiet = std::freopen("/dev/null", "w", stdout)) (void)quiet;
            if (std::FILE* quiet = std::freopen("/dev/null", "w", stderr)) (void)quiet;
            const std::string dataDir = folder.string();
            ::execl(GAME_EXECUTABLE, GAME_EXECUTABLE, "--headless", "--autopilot", "--levels", levels.c_str(),
                    "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        rusage usage{};
        if (child < 0 || ::wait4(child, &status, 0, &usage) != child) {
            state.SkipWithError("the game could not be run");
            return;
        }
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    state.counters["peak_MB"] = peakMegabytes;
    state.counters["exit"] = exitCode;
}
BENCHMARK(BM_AutopilotRunPeakMemory)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
