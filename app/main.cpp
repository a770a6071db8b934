// The game executable: loads the first scene of the build and runs frames, in a window, offscreen
// for a screenshot, or headless.

#include <atomic>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/autopilot/Autopilot.h"
#include "app/frontend/FrontEnd.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/ContentFault.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavigationSettings.h"
#include "engine/physics/Physics.h"
#include "engine/math/Random.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ExtraComponents/ControlSystem/ControlUtils.h"
#include "game/Modules/SaveModule/SaveController.h"

#if GAME_WITH_WINDOW
#include "app/sdl/OffscreenFrontEnd.h"
#include "app/sdl/WindowFrontEnd.h"
#endif

namespace {

std::atomic<bool> interrupted{false};

void OnSignal(int) { interrupted = true; }

// The one line of a run ended by bad content: the file, the field and what was expected.
int BadContent(const std::string& fault) {
    std::fprintf(stderr, "game: bad content: %s\n", fault.c_str());
    return 3;
}

// The device the player holds: the autopilot's own, else a keyboard at a window and a touchscreen
// elsewhere. A keyboard start also serves a gamepad, which takes over once it is used.
Vornay::InputType StartInputType(const Options& options, bool windowed) {
    if (options.autopilot) {
        return options.autopilotInput == AutopilotInput::Joystick ? Vornay::InputType::UIJoystick
                                                                  : Vornay::InputType::Keyboard;
    }
    return windowed ? Vornay::InputType::Keyboard : Vornay::InputType::UIJoystick;
}

// Runs the build's first scene for the asked frames (or until stopped) and quits in order. Without
// a front end every frame is 1/60 s.
int Run(const Options& options, engine::Engine& engine, engine::FrontEnd* frontEnd, bool windowed) {
    constexpr float kFrameDelta = 1.0f / 60.0f;
    long frames = 0;
    std::string frontEndError;
    try {
        if (!options.assetsDir.empty()) engine::Resources::SetRoot(options.assetsDir);
        // Settings that their systems read on first use are read now, so a fault in them ends the
        // run before it starts rather than when a level first needs them.
        (void)engine::Physics::gravity();
        (void)engine::NavigationSettings::Current();
        if (const auto fault = engine::ContentFault::First()) return BadContent(*fault);
        const auto& scenes = engine::SceneBuilder::BuildScenes();
        if (scenes.empty()) {
            std::fprintf(stderr, "game: the build lists no scenes (assets/settings/build.json)\n");
            return 3;
        }
        Vornay::ControlUtils::SetCurrentInputType(StartInputType(options, windowed));
        if (!engine.LoadSceneNow(0)) {
            std::fprintf(stderr, "game: the first scene could not be loaded\n");
            return 3;
        }
        engine.Launch();
        std::optional<autopilot::Autopilot> pilot;
        if (options.autopilot) pilot.emplace(options.autopilotInput, options.seed.value_or(0), options.levels);
        // Bad content found while the game runs (a scene loaded in the background, settings read
        // by a component) was logged where it was caught; it still ends the run, after the save.
        while (!interrupted && !engine.quitRequested() && !engine::ContentFault::First() &&
               (!options.frames || frames < *options.frames) && !(pilot && pilot->Finished())) {
            // Closing the window ends the run as Ctrl-C does.
            if (frontEnd && !frontEnd->PollEvents()) break;
            engine.Step(frontEnd ? frontEnd->NextFrameDelta() : kFrameDelta);
            ++frames;
            if (pilot) pilot->AfterFrame();
            if (frontEnd) frontEnd->FrameDone();
        }
        // The last frame's picture is taken while its world still stands.
        const bool frontEndFinished = !frontEnd || frontEnd->Finish(frontEndError);
        // Quitting delivers focus loss and pause first; then the save is forced to the disk, so a
        // run never ends without its progress (a save never loaded yet is loaded first).
        engine.Quit();
        if (!Vornay::SaveController::IsSaveLoaded()) Vornay::SaveController::Initialise(false);
        Vornay::SaveController::Save(true);
        Vornay::SaveController::WaitForWrites();
        // The write's result (and its log line) arrives as a main-thread continuation.
        engine::MainThread::Drain();
        engine::PlayerPrefs::Save();
        if (const auto fault = engine::ContentFault::First()) return BadContent(*fault);
        if (!frontEndFinished) {
            std::fprintf(stderr, "game: %s\n", frontEndError.c_str());
            return 1;
        }
        if (pilot && pilot->ExitCode() != 0) return pilot->ExitCode();
    } catch (const engine::ContentError& e) {
        return BadContent(e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game: %s\n", e.what());
        return 1;
    }
    const engine::Scene* scene = engine.activeScene();
    std::printf("game: %ld frames, %.2f s of game time, scene '%s', data in %s\n", frames,
                engine::Time::timeAsDouble(), scene ? scene->name().c_str() : "",
                engine::DataFolder::Path().string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "game: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (options->help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    engine::Debug::SetEchoLevel(options->verbose ? engine::LogType::Log : engine::LogType::Warning);
    if (!options->dataDir.empty()) engine::DataFolder::SetPath(options->dataDir);
    engine::Random::InitState(static_cast<int>(options->seed.value_or(0)));

    // A window unless headless; a screenshot is the window's picture, or drawn offscreen when
    // there is no window (no display needed).
    std::unique_ptr<engine::FrontEnd> frontEnd;
    bool windowed = false;
#if GAME_WITH_WINDOW
    if (!options->headless) {
        // The autopilot's frames are 1/60 s each in a window too, so its runs stay the same.
        frontEnd = engine::WindowFrontEnd::Open({options->screenshot, options->autopilot}, error);
        windowed = frontEnd != nullptr;
        if (!frontEnd && options->screenshot.empty()) {
            std::fprintf(stderr, "game: %s; run with --headless, or --screenshot FILE to draw offscreen\n",
                         error.c_str());
            return 2;
        }
    }
    if (!frontEnd && !options->screenshot.empty()) {
        frontEnd = engine::OffscreenFrontEnd::Create(options->screenshot, engine::FrontEnd::kDefaultWidth,
                                                     engine::FrontEnd::kDefaultHeight, error);
        if (!frontEnd) {
            std::fprintf(stderr, "game: %s\n", error.c_str());
            return 1;
        }
    }
#else
    if (!options->headless || !options->screenshot.empty()) {
        std::fprintf(stderr, "game: this build has no window front end (SDL2 was not found); run with --headless\n");
        return 2;
    }
#endif
    // A window a person plays runs in real time; headless, offscreen and autopilot runs are the
    // same every time.
    engine::Clock::SetRealTimeMode(windowed && !options->autopilot ? engine::Clock::RealTimeMode::Monotonic
                                                                   : engine::Clock::RealTimeMode::FrameDriven);

    engine::Engine& engine = engine::Engine::Get();
    const int code = Run(*options, engine, frontEnd.get(), windowed);
    // The front end lets go of its window and input handles before the world's devices go.
    frontEnd.reset();
    // The world goes before the statics that hold it.
    engine.Reset();
    return code;
}
