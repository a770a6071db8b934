#pragma once
// The boss bomber's bomb: spins while it flies, grows on the ground for its fuse, then blasts the
// player within its radius (once per blast) and tells its thrower.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class BossBomberBehaviour;

class BossBombBehaviour : public engine::Behaviour {
public:
    static constexpr float SPIN_SPEED = 50.0f;  // degrees per second about its right axis

    void Initialise(BossBomberBehaviour* bossEnemyBehaviour, float duration, float damage, float radius);
    void Update() override;
    void OnDisable() override;
    void OnPlaced();
    void Explode();

    [[nodiscard]] bool IsPlaced() const { return isPlaced; }
    [[nodiscard]] float Damage() const { return damage; }
    [[nodiscard]] float Radius() const { return radius; }
    // The flight's tweens, kept so a returned bomb stops flying.
    void SetFlight(std::shared_ptr<TweenCase> horizontal, std::shared_ptr<TweenCase> vertical);

private:
    bool isPlaced = false;
    float duration = 0.0f;
    float damage = 0.0f;
    float radius = 0.0f;
    engine::Ref<BossBomberBehaviour> bossEnemyBehaviour;
    std::shared_ptr<TweenCase> growCase;
    std::shared_ptr<TweenCase> flightHorizontalCase;
    std::shared_ptr<TweenCase> flightVerticalCase;
};

}  // namespace Vornay
