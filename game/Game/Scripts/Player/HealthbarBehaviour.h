#pragma once
// Placeholder of the world-space health bar.

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/Game/Scripts/Player/IHealth.h"

namespace Vornay {

class HealthbarBehaviour : public engine::Behaviour {
public:
    void Initialise(engine::Transform* parentTransform, IHealth* targetHealth, bool showAlways,
                    const engine::Vector3& defaultOffset, int level, bool isSpecial) {}
    void FollowUpdate() {}
    void OnHealthChanged() {}
    void RedrawHealth() {}
    void DisableBar() {}
    void EnableBar() {}
    void ForceDisable() {}
    void Destroy() {}
    [[nodiscard]] engine::Vector3 HealthbarOffset() const { return {}; }
};

}  // namespace Vornay
