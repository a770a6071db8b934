#pragma once
// The catalogue: worlds of levels of rooms. Progress past the last world wraps to the first.

#include <vector>

#include "engine/assets/Asset.h"
#include "game/Game/Scripts/LevelSystem/WorldData.h"

namespace Vornay {

class LevelsDatabase : public engine::Asset {
public:
    std::vector<WorldData*> worlds;

    void Initialise();
    // The world at the index, wrapped past the end; null for an empty catalogue or a negative index.
    [[nodiscard]] WorldData* GetWorld(int worldIndex) const;
    // That level, else a random existing one; null only when the catalogue holds no level at all.
    [[nodiscard]] LevelData* GetLevel(int worldIndex, int levelIndex) const;
    // A uniformly random world among those with levels, then a random level of it; null (logged)
    // when there is none.
    [[nodiscard]] LevelData* GetRandomLevel() const;
    [[nodiscard]] bool DoesNextLevelExist(int worldIndex, int levelIndex) const;
    [[nodiscard]] int GetWorldsAmount() const { return static_cast<int>(worlds.size()); }
    // Index of the world in the catalogue, -1 when absent.
    [[nodiscard]] int IndexOf(const WorldData* world) const;

    template <class V>
    void Fields(V& v) {
        v("worlds", worlds);
    }
};

}  // namespace Vornay
