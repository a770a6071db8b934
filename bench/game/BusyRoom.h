#pragma once
// The busiest room a frame should cope with, in the whole headless game: a level of the built-in
// content in play with the player firing, 30 enemies with their state machines and agents, 300
// bullets in flight, 200 running tweens and 50 floating texts.

#include <memory>
#include <vector>

#include "bench/game/GameRun.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/Modules/PoolManager/PoolGeneric.h"

namespace Vornay {
class CharacterBehaviour;
class EnemyBulletBehavior;
class FloatingTextBaseBehaviour;
class TweenCase;
}  // namespace Vornay

namespace bench {

class BusyRoom {
public:
    static constexpr int kEnemies = 30;
    static constexpr int kBullets = 300;
    static constexpr int kTweens = 200;
    static constexpr int kTexts = 50;

    // The third level of the first world: a room without the first level's tutorial.
    BusyRoom();
    ~BusyRoom();
    BusyRoom(const BusyRoom&) = delete;
    BusyRoom& operator=(const BusyRoom&) = delete;

    [[nodiscard]] bool ready() const { return ready_; }
    // One frame, with whatever died or ran out put back first (rarely more than a bullet or two).
    void Frame();

    [[nodiscard]] int Enemies() const;
    [[nodiscard]] int Bullets() const;
    [[nodiscard]] int Texts() const;
    [[nodiscard]] bool PlayerFiring() const;

private:
    void TopUp();

    GameRun run_;
    Vornay::CharacterBehaviour* player_ = nullptr;
    engine::Vector3 centre_;
    std::unique_ptr<Vornay::PoolGeneric<Vornay::EnemyBulletBehavior>> bulletPool_;
    std::vector<engine::Ref<Vornay::EnemyBulletBehavior>> bullets_;
    std::vector<engine::Ref<Vornay::FloatingTextBaseBehaviour>> texts_;
    std::vector<std::shared_ptr<Vornay::TweenCase>> tweens_;
    float sink_ = 0.0f;
    int spawned_ = 0;
    bool ready_ = false;
};

}  // namespace bench
