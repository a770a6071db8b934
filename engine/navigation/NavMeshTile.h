#pragma once
// One built Detour tile: its grid cell and the tile data (empty when nothing is walkable there).

#include <memory>

namespace engine {

struct NavMeshTileDataDeleter {
    void operator()(unsigned char* data) const;
};

struct NavMeshTile {
    int x = 0;
    int z = 0;
    std::unique_ptr<unsigned char, NavMeshTileDataDeleter> data;
    int size = 0;
};

}  // namespace engine
