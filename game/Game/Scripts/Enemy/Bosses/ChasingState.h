#pragma once
// The boss runs at the player; re-entered every frame while it chases.

#include "game/Game/Scripts/Enemy/Bosses/BossState.h"

namespace Vornay {

class ChasingState : public BossState {
public:
    using BossState::BossState;
    void OnStart() override { boss->ChasePlayer(); }
};

}  // namespace Vornay
