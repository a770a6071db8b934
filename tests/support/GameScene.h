#pragma once
// The authored game scene in a test world, on a data folder of the test's own.

#include <filesystem>

#include "engine/core/TestWorld.h"
#include "engine/storage/DataFolder.h"
#include "game/Game/Scripts/LevelSystem/LevelSave.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "game/Modules/Tween/Tween.h"
#include "support/TestFolder.h"

namespace test_support {

// Saves and preferences go to a fresh folder while it lives; pending save writes end with it.
// Declare it after the test world, so that it goes first.
class GameDataFolder {
public:
    GameDataFolder() { engine::DataFolder::SetPath(folder_.Path()); }
    ~GameDataFolder() {
        Vornay::SaveController::WaitForWrites();
        Vornay::SaveController::Reset();
        engine::DataFolder::SetPath({});
    }
    GameDataFolder(const GameDataFolder&) = delete;
    GameDataFolder& operator=(const GameDataFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return folder_.Path(); }

private:
    TestFolder folder_;
};

// Writes the save of the data folder in use, standing at a level, with the game's own save code:
// the progress an earlier run would have left, and nothing else.
inline void WriteLevelSave(engine::TestWorld& world, int worldIndex, int levelIndex) {
    using Vornay::SaveController;
    SaveController::Initialise(false);
    auto save = SaveController::GetSaveObject<Vornay::LevelSave>(Vornay::LevelSave::SAVE_NAME);
    save->WorldIndex = worldIndex;
    save->LevelIndex = levelIndex;
    SaveController::Save(true);
    SaveController::WaitForWrites();
    world.Frame();
    SaveController::Reset();
}

// The tween scheduler that the start-up scene makes, then the game scene.
inline void LoadGameScene(engine::TestWorld& world) {
    world.Create("Tween")->AddComponent<Vornay::Tween>()->Initialise(300, 30, 0, false);
    world.LoadScene("scenes/Game");
}

}  // namespace test_support
