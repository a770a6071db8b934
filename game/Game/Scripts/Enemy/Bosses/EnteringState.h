#pragma once
// The boss drops in; finishes when its entrance animation reports the landing done.

#include "game/Game/Scripts/Enemy/Bosses/BossState.h"

namespace Vornay {

class EnteringState : public BossState {
public:
    using BossState::BossState;
    void OnStart() override;
    void OnEnd() override;

private:
    engine::EventToken enteredToken = 0;
};

}  // namespace Vornay
