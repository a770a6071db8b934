#pragma once
// One volley of bombs; finishes after the boss's hit cooldown while the player lives.

#include "game/Game/Scripts/Enemy/Bosses/BossState.h"

namespace Vornay {

class ShootingState : public BossState {
public:
    using BossState::BossState;
    void OnStart() override;
    void OnUpdate() override;

private:
    float shootingEndTime = 0.0f;
};

}  // namespace Vornay
