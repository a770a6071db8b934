#pragma once
// One kick; finishes after the boss's hit cooldown while the player lives.

#include "game/Game/Scripts/Enemy/Bosses/BossState.h"

namespace Vornay {

class KikkingState : public BossState {
public:
    using BossState::BossState;
    void OnStart() override;
    void OnUpdate() override;

private:
    float kickEndTime = 0.0f;
};

}  // namespace Vornay
