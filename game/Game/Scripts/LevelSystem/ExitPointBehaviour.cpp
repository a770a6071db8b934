#include "game/Game/Scripts/LevelSystem/ExitPointBehaviour.h"

#include "engine/core/GameObject.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/LevelSystem/PhysicsHelper.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"

namespace Vornay {

void ExitPointBehaviour::OnEnable() { ActiveRoom::RegisterExitPoint(this); }

void ExitPointBehaviour::CheckPlayer(engine::Collider* other) {
    if (!isExitActivated || !other) return;
    if (other->gameObject()->layer() != PhysicsHelper::LAYER_PLAYER) return;
    // A player brought down inside the gate (a grenade still in flight) goes to the game-over page,
    // not on into the next room.
    if (CharacterBehaviour::IsDead() || !LevelController::IsGameplayActive()) return;
    OnPlayerEnteredExit();
}

}  // namespace Vornay
