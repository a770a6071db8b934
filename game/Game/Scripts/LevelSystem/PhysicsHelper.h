#pragma once
// Placeholder of the game's layer numbers and tags, resolved by name.

#include "engine/core/LayerMask.h"

namespace Vornay {

class PhysicsHelper {
public:
    static int LAYER_PLAYER() { return engine::LayerMask::NameToLayer("Player"); }
    static int LAYER_OBSTACLE() { return engine::LayerMask::NameToLayer("Obstacle"); }
    static int LAYER_ENEMY() { return engine::LayerMask::NameToLayer("Enemy"); }
    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr const char* TAG_ENEMY = "Enemy";
};

}  // namespace Vornay
