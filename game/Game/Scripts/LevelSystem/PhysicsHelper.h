#pragma once
// The layer numbers and tag names the game's triggers and physics queries use. Layers are
// resolved once by name from the physics settings.

namespace Vornay {

class PhysicsHelper {
public:
    static inline int LAYER_INTERACTABLE = -1;
    static inline int LAYER_GROUND = -1;
    static inline int LAYER_OBSTACLE = -1;
    static inline int LAYER_DEFAULT = -1;
    static inline int LAYER_SPAWN_OBJECT = -1;
    static inline int LAYER_ENEMY = -1;
    static inline int LAYER_PLAYER = -1;

    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr const char* TAG_ENEMY = "Enemy";
    static constexpr const char* TAG_ITEM = "Item";
    static constexpr const char* TAG_CHEST = "Chest";
    static constexpr const char* TAG_GRAB_POINT = "GrabPoint";

    // Makes sure the layer numbers are resolved.
    static void Init();
};

}  // namespace Vornay
