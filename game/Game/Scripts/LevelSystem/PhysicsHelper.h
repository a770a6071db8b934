#pragma once
// Layer numbers and tag names of the game (declared here until the levels land).

namespace Vornay {

class PhysicsHelper {
public:
    static inline const int LAYER_OBSTACLE = 3;
    static inline const int LAYER_PLAYER = 6;
    static inline const int LAYER_ENEMY = 7;
    static inline const int LAYER_GROUND = 8;
    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr const char* TAG_ENEMY = "Enemy";
    static constexpr const char* TAG_ITEM = "Item";
    static constexpr const char* TAG_CHEST = "Chest";
};

}  // namespace Vornay
