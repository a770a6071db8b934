#pragma once
// Placeholder of the enemy base: the static death event the tutorials listen to.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Vornay {

class BaseEnemyBehavior : public engine::Behaviour {
public:
    using OnEnemyDiedDelegate = engine::Event<BaseEnemyBehavior*>;
    static inline OnEnemyDiedDelegate OnDiedEvent;
    [[nodiscard]] bool IsDead() const { return false; }
};

}  // namespace Vornay
