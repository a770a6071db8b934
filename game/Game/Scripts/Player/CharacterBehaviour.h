#pragma once
// Placeholder of the player character: absent until the player code lands.

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/Game/Scripts/Camera/VirtualCameraCase.h"
#include "game/Game/Scripts/Player/IHealth.h"

namespace Vornay {

class BaseEnemyBehavior;

class CharacterBehaviour : public engine::Behaviour, public IHealth {
public:
    [[nodiscard]] static CharacterBehaviour* GetBehaviour() { return nullptr; }
    static inline bool IsDead = false;
    static void TryAddClosestEnemy(BaseEnemyBehavior* enemy) {}

    virtual void TakeDamage(float damage) {}
    [[nodiscard]] float CurrentHealth() const override { return 0.0f; }
    [[nodiscard]] float MaxHealth() const override { return 0.0f; }
    [[nodiscard]] VirtualCameraCase* MainCameraCase() const { return nullptr; }
};

}  // namespace Vornay
