#pragma once
// The boss stands; re-entered every frame while the player is out of its vision range.

#include "game/Game/Scripts/Enemy/Bosses/BossState.h"

namespace Vornay {

class IdleState : public BossState {
public:
    using BossState::BossState;
    void OnStart() override { boss->Idle(); }
};

}  // namespace Vornay
