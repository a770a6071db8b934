#pragma once
// The rifle enemy: chases and aims like the others but has no attack, so once it reaches its
// attack state it stays there facing the player.

#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"

namespace Vornay {

class RifleEnemyBehavior : public BaseEnemyBehavior {
public:
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override {}
    void Attack() override {}

    template <class V>
    void Fields(V& v) {
        BaseEnemyBehavior::Fields(v);
    }
};

}  // namespace Vornay
