#pragma once
// The boss bomber's machine: hidden until the player is near, entering, then idle, chasing,
// kicking or throwing by the distance to the player.

#include "game/Game/Scripts/Enemy/Bosses/BossBomberBehaviour.h"
#include "game/Game/Scripts/Enemy/States/EnemyStateMachine.h"

namespace Vornay {

ENGINE_ENUM(BossBomberState, Hidden = 0, Entering = 1, Idle = 2, Chasing = 3, Shooting = 4, Hitting = 5)

class BossStateMachine : public EnemyStateMachine<BossBomberState, BossBomberBehaviour> {
public:
    using State = BossBomberState;

    // The state the distance to the player asks for: idle, kick, throw or chase, in that order.
    [[nodiscard]] static State Choose(float distance, float visionRange, float kickDistance, float attackDistanceMin,
                                      float attackDistanceMax);

protected:
    void Build() override;

private:
    [[nodiscard]] State Choose() const;
};

}  // namespace Vornay
