#include "bench/game/GameRun.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>

#include "BuildPaths.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/storage/DataFolder.h"
#include "game/Game/Scripts/LevelSystem/LevelSave.h"
#include "game/Modules/SaveModule/SaveController.h"

namespace bench {

namespace {
std::atomic<int> runs{0};
}

GameRun::GameRun(int worldIndex, int levelIndex)
    : folder_(std::filesystem::temp_directory_path() /
              ("game-run-bench-" + std::to_string(::getpid()) + "-" + std::to_string(runs++))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::DataFolder::SetPath(folder_);
    engine::Debug::SetEchoLevel(engine::LogType::Error);
    engine::Resources::SetRoot(GAME_ASSETS_DIR);
    engine::SceneBuilder::ReloadBuildList();
    if (worldIndex != 0 || levelIndex != 0) {
        Vornay::SaveController::Initialise(false);
        if (auto save = Vornay::SaveController::GetSaveObject<Vornay::LevelSave>(Vornay::LevelSave::SAVE_NAME)) {
            save->WorldIndex = worldIndex;
            save->LevelIndex = levelIndex;
        }
        Vornay::SaveController::Save(true);
        Vornay::SaveController::WaitForWrites();
        engine::MainThread::Drain();
        Vornay::SaveController::Reset();
    }
    engine::Engine& engine = engine::Engine::Get();
    started_ = !engine::SceneBuilder::BuildScenes().empty() && engine.LoadSceneNow(0);
    if (started_) engine.Launch();
}

GameRun::~GameRun() {
    engine::Engine::Get().Quit();
    Vornay::SaveController::WaitForWrites();
    engine::MainThread::Drain();
    Vornay::SaveController::Reset();
    engine::DataFolder::SetPath({});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

bool GameRun::RunUntil(bool (*condition)(), int maxFrames) {
    return world_.RunUntil([condition] { return condition(); }, maxFrames);
}

double PeakResidentMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace bench
