/*
 * Looks up the layer indices by name and stores them in shared statics. Init must run before code
 * builds a mask from them, as NavMeshController::Initialise does with the ground layer.
 */
#include "game/Game/Scripts/LevelSystem/PhysicsHelper.h"

#include "engine/core/LayerMask.h"

namespace Vornay {

void PhysicsHelper::Init() {
    LAYER_INTERACTABLE = engine::LayerMask::NameToLayer("Interactable");
    LAYER_GROUND = engine::LayerMask::NameToLayer("Ground");
    LAYER_OBSTACLE = engine::LayerMask::NameToLayer("Obstacle");
    LAYER_DEFAULT = engine::LayerMask::NameToLayer("Default");
    LAYER_SPAWN_OBJECT = engine::LayerMask::NameToLayer("SpawnObject");
    LAYER_ENEMY = engine::LayerMask::NameToLayer("Enemy");
    LAYER_PLAYER = engine::LayerMask::NameToLayer("Player");
}

}  // namespace Vornay
