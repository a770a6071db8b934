#include "game/Game/Scripts/LevelSystem/ExitPointBehaviour.h"

#include "engine/core/GameObject.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/PhysicsHelper.h"

namespace Vornay {

void ExitPointBehaviour::OnEnable() { ActiveRoom::RegisterExitPoint(this); }

void ExitPointBehaviour::CheckPlayer(engine::Collider* other) {
    if (!isExitActivated || !other) return;
    if (other->gameObject()->layer() != PhysicsHelper::LAYER_PLAYER) return;
    OnPlayerEnteredExit();
}

}  // namespace Vornay
