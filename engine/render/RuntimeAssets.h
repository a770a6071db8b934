#pragma once
// Assets made by code while the game runs (textures, sprites, materials, meshes, override
// controllers). They live until destroyed with Object::Destroy, and
// the ones still alive are freed when the world is reset, so tests do not leak into each other.

#include "engine/assets/Asset.h"

namespace engine {

class RuntimeAssets {
public:
    // Takes the asset under watch and returns it.
    template <class T>
    static T* Track(T* asset) {
        Add(asset);
        return asset;
    }
    // Live tracked assets (tests).
    [[nodiscard]] static std::size_t count();

private:
    static void Add(Asset* asset);
};

}  // namespace engine
