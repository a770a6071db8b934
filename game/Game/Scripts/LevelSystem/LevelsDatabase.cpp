/*
 * Finds worlds and levels by index, with a random level as the fallback. World indices wrap while
 * level indices do not, so running past a world's last level leads to the random draw. Returned
 * levels point into their world's own list and hold only until that list changes.
 */
#include "game/Game/Scripts/LevelSystem/LevelsDatabase.h"

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"

namespace Vornay {

ENGINE_ASSET(LevelsDatabase);

void LevelsDatabase::Initialise() {
    for (WorldData* world : worlds) {
        if (world) world->Initialise();
    }
}

WorldData* LevelsDatabase::GetWorld(int worldIndex) const {
    if (worlds.empty() || worldIndex < 0) return nullptr;
    // With two worlds, index 3 gives 3 % 2 = 1, the second world.
    return worlds[static_cast<std::size_t>(worldIndex) % worlds.size()];
}

LevelData* LevelsDatabase::GetLevel(int worldIndex, int levelIndex) const {
    WorldData* world = GetWorld(worldIndex);
    if (world && levelIndex >= 0 && levelIndex < static_cast<int>(world->levels.size())) {
        return &world->levels[static_cast<std::size_t>(levelIndex)];
    }
    return GetRandomLevel();
}

LevelData* LevelsDatabase::GetRandomLevel() const {
    // Drawn among the worlds that hold levels, so an empty catalogue cannot loop forever.
    std::vector<WorldData*> candidates;
    for (WorldData* world : worlds) {
        if (world && !world->levels.empty()) candidates.push_back(world);
    }
    if (candidates.empty()) {
        engine::Debug::LogError("[Levels]: The catalogue holds no level");
        return nullptr;
    }
    // Each world is equally likely, not each level: with worlds of 2 and 10 levels, a level of the
    // first has a chance of 1/4 and one of the second 1/20.
    WorldData* world = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    return &world->levels[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(world->levels.size())))];
}

bool LevelsDatabase::DoesNextLevelExist(int worldIndex, int levelIndex) const {
    const WorldData* world = GetWorld(worldIndex);
    // With five levels, index 3 has a next level and index 4 does not.
    return world && levelIndex + 1 >= 0 && levelIndex + 1 < static_cast<int>(world->levels.size());
}

// Compares pointers and returns the first match.
int LevelsDatabase::IndexOf(const WorldData* world) const {
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        if (worlds[i] == world) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Vornay
