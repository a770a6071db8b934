#pragma once
// The boss sniper's bullet: follows the bounce points of the aimed laser, turning just before each
// wall, and ends at the last point. Walls never stop it; only the player does.

#include <vector>

#include "engine/math/Vector3.h"
#include "game/Game/Scripts/Enemy/Projectiles/EnemyBulletBehavior.h"

namespace Vornay {

class BossSniperBulletBehavior : public EnemyBulletBehavior {
public:
    void InitialiseBullet(float damage, float speed, float selfDestroyDistance,
                          const std::vector<engine::Vector3>& hitPoints);
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;

    [[nodiscard]] engine::Vector3 NextHitPoint() const { return hitPoints[static_cast<std::size_t>(nextHitPointId)]; }
    [[nodiscard]] int NextHitPointId() const { return nextHitPointId; }
    [[nodiscard]] const std::vector<engine::Vector3>& HitPoints() const { return hitPoints; }

private:
    std::vector<engine::Vector3> hitPoints;
    int nextHitPointId = 0;
};

}  // namespace Vornay
