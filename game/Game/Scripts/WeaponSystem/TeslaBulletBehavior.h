#pragma once
// A tesla bolt: steers through the room's live enemies nearest first, passing through them, with
// full damage on the first hit and 0.3 of it afterwards, until its hit goal is reached.

#include <vector>

#include "engine/render/TrailRenderer.h"
#include "game/Game/Scripts/WeaponSystem/PlayerBulletBehavior.h"

namespace Vornay {

class TeslaBulletBehavior : public PlayerBulletBehavior {
public:
    static constexpr float NEXT_HIT_DAMAGE_MULTIPLIER = 0.3f;

    engine::Ref<engine::TrailRenderer> trailRenderer;

    void Initialise(float damage, float speed, BaseEnemyBehavior* currentTarget, float autoDisableTime,
                    bool autoDisableOnHit, float stunDuration);
    void SetTargetsHitGoal(int goal) { targetsHitGoal = goal; }
    void Flight() override;
    void OnEnemyHitted(BaseEnemyBehavior* baseEnemyBehavior) override;
    void OnObstacleHitted() override;

    [[nodiscard]] int HitsPerformed() const { return hitsPerformed; }
    [[nodiscard]] int TargetsHitGoal() const { return targetsHitGoal; }
    [[nodiscard]] std::size_t TargetsCount() const { return targets.size(); }

    template <class V>
    void Fields(V& v) {
        v("trailRenderer", trailRenderer);
    }

private:
    void Finish();
    void DropDeadTargets(BaseEnemyBehavior* hitEnemy);

    std::vector<engine::Ref<BaseEnemyBehavior>> targets;  // nearest to the player first
    int targetsHitGoal = 0;
    int hitsPerformed = 0;
    float stunDuration = 0.0f;
    std::shared_ptr<TweenCase> scaleTweenCase;
};

}  // namespace Vornay
