/*
 * Times the game's interface on its authored prefabs and scene: a page opened and closed, the show
 * call alone, fifty damage texts, and the menu's level strip rebuilt. The first three build a
 * Screens, which sets up a temporary data folder, saves, tweens, input, tutorials and the main
 * canvas, and whose destructor resets the saves and removes the folder. The strip benchmark loads
 * the whole game scene instead and does its own set-up and clean-up. Both change global state such
 * as the data folder, so one has to be torn down before another is built.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TestWorld.h"
#include "engine/render/Camera.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputSystemUIInputModule.h"
#include "game/Game/Scripts/FloatingText/FloatingTextHitBehaviour.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/LevelSystem/LevelsDatabase.h"
#include "game/Game/Scripts/LevelSystem/WorldData.h"
#include "game/Game/Scripts/UI/LevelProgressionPanel.h"
#include "game/Modules/PoolManager/PoolManager.h"
#include "game/Game/Scripts/Tutorial/TutorialController.h"
#include "game/Game/Scripts/UI/UICharacterSuggestion.h"
#include "game/Game/Scripts/UI/UICharactersPanel.h"
#include "game/Game/Scripts/UI/UIComplete.h"
#include "game/Game/Scripts/UI/UIGame.h"
#include "game/Game/Scripts/UI/UIGameOver.h"
#include "game/Game/Scripts/UI/UIMainMenu.h"
#include "game/Game/Scripts/UI/UIWeaponPage.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/UIManager/UIController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The authored screens on a portrait screen, as the game scene holds them.
struct Screens {
    engine::TestWorld world;
    Vornay::UIController* controller = nullptr;
    std::filesystem::path folder;

    // The body runs before the members are destroyed, so the saves are reset and the folder is
    // removed while world still exists.
    ~Screens() {
        Vornay::SaveController::Reset();
        engine::DataFolder::SetPath({});
        // Taking an error code keeps a failed removal from throwing, which would end the program
        // if it left a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The order matters: the data folder is set before SaveController starts, so that the saves
    // use the temporary folder, and the tweens, camera, event system and tutorials are in place
    // before the canvas and its pages are initialised.
    Screens() {
        engine::Debug::SetEchoLevel(engine::LogType::Error);
        // The process id in the name keeps two runs at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("vornay-bench-screens-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::DataFolder::SetPath(folder);
        Vornay::SaveController::Initialise(false);
        engine::Screen::SetSize(1080, 1920);
        world.Create("Tween")->AddComponent<Vornay::Tween>()->Initialise(300, 30, 10, false);
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        engine::GameObject* events = engine::GameObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::InputSystemUIInputModule>();
        engine::Instantiate(engine::Resources::LoadTemplate("prefabs/ui/game/TutorialCanvas"));
        // The label and arrow templates are assigned before Initialise is called on the
        // controller.
        auto* tutorials = world.Create("Tutorials")->AddComponent<Vornay::TutorialController>();
        tutorials->labelTemplate = engine::Resources::LoadTemplate("prefabs/ui/game/TutorialLabel");
        tutorials->navigationArrowController.lineArrowTemplate =
            engine::Resources::LoadTemplate("prefabs/ui/game/LineNavigationArrow");
        tutorials->Initialise();
        engine::GameObject* canvas = engine::Instantiate(engine::Resources::LoadTemplate("prefabs/ui/game/MainCanvas"));
        // The controller sits on the canvas prefab itself and is initialised before its pages.
        controller = canvas->GetComponent<Vornay::UIController>();
        controller->Initialise();
        controller->InitialisePages();
    }
};

// Runs one round trip of page T and adds its frames to the caller's running total. The page events
// tell it when each half is done.
template <class T>
void RunOpenClose(Screens& s, int& frames) {
    bool opened = false;
    bool closed = false;
    // The events fire for pages of other types too, so the handler compares the type, and |= keeps
    // the flag set when another page reports later. The flag is a local captured by reference, so
    // the handler has to be removed before this function returns.
    const auto openToken = Vornay::UIController::OnPageOpenedEvent().Add(
        [&opened](Vornay::UIPage*, std::type_index type) { opened |= type == std::type_index(typeid(T)); });
    const auto closeToken = Vornay::UIController::OnPageClosedEvent().Add(
        [&closed](Vornay::UIPage*, std::type_index type) { closed |= type == std::type_index(typeid(T)); });
    Vornay::UIController::ShowPage<T>();
    // At least one frame each way: a page may open and close within its call.
    do {
        // The event may already have set the flag inside the show call, and the frame is still run
        // and counted, so a round trip has at least two frames.
        s.world.Frame(kFrame);
        ++frames;
    } while (!opened && frames < 100000);
    Vornay::UIController::HidePage<T>();
    do {
        s.world.Frame(kFrame);
        ++frames;
    } while (!closed && frames < 100000);
    // Without the removal, the next event would write to flags that no longer exist, and each
    // round would leave two more handlers behind.
    Vornay::UIController::OnPageOpenedEvent().Remove(openToken);
    Vornay::UIController::OnPageClosedEvent().Remove(closeToken);
}

// One page shown until it reports opened, then hidden until it reports closed; the time is per
// frame of that round trip.
template <class T>
void BM_PageOpenCloseFrame(benchmark::State& state) {
    // Built once, outside the loop, so the rounds share the same screens and loading them is not
    // timed.
    Screens s;
    int frames = 0;
    for (auto _ : state) RunOpenClose<T>(s, frames);
    // The rate is frames per second of measured time, and the inversion turns it into time per
    // frame: 20,000 frames in 2 seconds give 10,000 a second, which inverts to 0.0001 s, or 100
    // microseconds.
    state.counters["us_per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
    state.counters["frames_per_round"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PageOpenCloseFrame<Vornay::UIMainMenu>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageOpenCloseFrame<Vornay::UIGame>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageOpenCloseFrame<Vornay::UIComplete>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageOpenCloseFrame<Vornay::UIGameOver>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageOpenCloseFrame<Vornay::UICharacterSuggestion>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageOpenCloseFrame<Vornay::UICharactersPanel>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageOpenCloseFrame<Vornay::UIWeaponPage>)->Unit(benchmark::kMicrosecond);

// The show call alone (its set-up of the animation), the page closed again outside the timing.
template <class T>
void BM_ShowPage(benchmark::State& state) {
    Screens s;
    for (auto _ : state) {
        Vornay::UIController::ShowPage<T>();
        // The unload and the frame after it are left out of the timing, but they have to run so
        // that the next iteration shows a page that was closed.
        state.PauseTiming();
        if (Vornay::UIPage* page = Vornay::UIController::GetPage<T>()) page->Unload();
        s.world.Frame(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowPage<Vornay::UIMainMenu>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowPage<Vornay::UIComplete>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowPage<Vornay::UICharactersPanel>)->Unit(benchmark::kMicrosecond);

// Fifty damage numbers alive at once: one frame per iteration, each text respawned when it ends.
void BM_FiftyGameFloatingTexts(benchmark::State& state) {
    Screens s;
    engine::GameObject* source = engine::Resources::LoadTemplate("prefabs/ui/game/FloatingTextHit");
    std::vector<Vornay::Brellix::FloatingTextHitBehaviour*> texts;
    for (int i = 0; i < 50; ++i) {
        auto* text = engine::Instantiate(source)->GetComponent<Vornay::Brellix::FloatingTextHitBehaviour>();
        // Lays the texts out in five rows of ten by integer division: text 23 stands at x = 3, z =
        // 2.
        text->transform()->SetPosition({static_cast<float>(i % 10), 0.0f, static_cast<float>(i / 10)});
        text->Activate("123", 1.0f);
        texts.push_back(text);
    }
    for (auto _ : state) {
        s.world.Frame(kFrame);
        for (auto* text : texts) {
            // A text that has ended is recognised by its inactive object. The object is switched
            // on again before Activate restarts the text, which keeps all fifty alive for the next
            // frame.
            if (text->gameObject()->activeSelf()) continue;
            text->gameObject()->SetActive(true);
            text->Activate("123", 1.0f);
        }
    }
}
BENCHMARK(BM_FiftyGameFloatingTexts)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The menu's strip rebuilt for a world of twenty levels once its pools are warm: one rebuild per
// iteration; reports the objects made after the warm-up (none expected). `changing` alternates two
// worlds whose rows differ in their level types and current level, so that previews go back to
// their pools and come out again; otherwise the same row is rebuilt (the menu after a replay).
void LoadPanelTwentyLevels(benchmark::State& state, bool changing) {
    // Warms the pools with both rows, notes how many objects were spawned, and then times the
    // rebuilds. The skip branch falls through to the same clean-up as a normal run, so the folder
    // and the saves are reset either way.
    engine::Debug::SetEchoLevel(engine::LogType::Error);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vornay-bench-strip-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::DataFolder::SetPath(folder);
    {
        // The inner block destroys the world before the data folder is reset and removed.
        engine::TestWorld world;
        engine::Screen::SetSize(1080, 1920);
        world.Create("Tween")->AddComponent<Vornay::Tween>()->Initialise(300, 30, 10, false);
        world.LoadScene("scenes/Game");
        world.Frames(3);
        Vornay::LevelsDatabase* database = Vornay::LevelController::LevelsDatabase();
        Vornay::UIMainMenu* menu = Vornay::UIController::GetPage<Vornay::UIMainMenu>();
        // A missing menu gives a null strip, so the test below covers both.
        Vornay::LevelProgressionPanel* strip = menu ? menu->LevelProgressionPanel() : nullptr;
        if (!database || database->worlds.size() < 2 || !strip) {
            state.SkipWithError("the game scene has no catalogue of two worlds or no strip");
        } else {
            // World 1: a boss every fifth level; world 2: a boss every fourth.
            for (int w = 0; w < 2; ++w) {
                auto& levels = database->worlds[static_cast<std::size_t>(w)]->levels;
                // A copy is needed because assign must not be given a reference to an element of
                // the vector it overwrites.
                Vornay::LevelData first = levels.front();
                levels.assign(20, first);
                for (std::size_t i = 0; i < levels.size(); ++i) {
                    // With w = 0 the divisor is 5 and the bosses are at indexes 4, 9, 14 and 19;
                    // with w = 1 it is 4 and they are at 3, 7, 11, 15 and 19.
                    levels[i].type = (i + 1) % static_cast<std::size_t>(5 - w) == 0 ? Vornay::LevelType::Boss
                                                                                    : Vornay::LevelType::Default;
                }
            }
            // Both rows are built once before the count is taken, so that the previews each one
            // needs have already been made.
            Vornay::ActiveRoom::SetLevelData(0, 7);
            strip->LoadPanel();
            Vornay::ActiveRoom::SetLevelData(1, 12);
            strip->LoadPanel();
            const int made = Vornay::PoolManager::SpawnedObjectAmount();
            int turn = 0;
            for (auto _ : state) {
                if (changing) {
                    // The turn goes 1, 0, 1 and so on, giving world 1 at level 12, then world 0 at
                    // level 7. When nothing changes, the row stays the one the warm-up ended on.
                    turn ^= 1;
                    Vornay::ActiveRoom::SetLevelData(turn, turn ? 12 : 7);
                }
                strip->LoadPanel();
            }
            state.counters["previews"] = static_cast<double>(strip->PreviewCases().size());
            // Zero when every rebuild was served by objects spawned before the loop.
            state.counters["new_objects"] = static_cast<double>(Vornay::PoolManager::SpawnedObjectAmount() - made);
        }
        // Waits for pending writes before the saves are reset and the folder is deleted, so that
        // no late write meets a folder being removed.
        Vornay::SaveController::WaitForWrites();
        Vornay::SaveController::Reset();
    }
    engine::DataFolder::SetPath({});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
void BM_LoadPanelTwentyLevels(benchmark::State& state) { LoadPanelTwentyLevels(state, false); }
void BM_LoadPanelTwentyLevelsChangingRow(benchmark::State& state) { LoadPanelTwentyLevels(state, true); }
BENCHMARK(BM_LoadPanelTwentyLevels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadPanelTwentyLevelsChangingRow)->Unit(benchmark::kMicrosecond);

}  // namespace
