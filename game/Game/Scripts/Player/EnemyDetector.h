#pragma once
// The trigger sphere around the player character: tracks the live enemies in gun range and picks
// the nearest. Re-picks on enter, exit and death, and on a timer only while two or more are tracked.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Player/IEnemyDetector.h"

namespace Vornay {

class EnemyDetector : public engine::Behaviour {
public:
    float checkDelay = 1.0f;  // seconds between periodic re-picks

    void Initialise(IEnemyDetector* enemyDetector);
    void SetRadius(float radius);
    [[nodiscard]] float DetectorRadius() const;
    void TryAddClosestEnemy(BaseEnemyBehavior* enemy);
    // Forgets every enemy without telling the listener.
    void Reload();
    // Forgets every enemy, then re-picks (the listener hears the pick dropped).
    void ClearZombiesList();

    [[nodiscard]] std::vector<BaseEnemyBehavior*> DetectedEnemies() const;
    [[nodiscard]] BaseEnemyBehavior* ClosestEnemy() const { return closestEnemy.Get(); }
    [[nodiscard]] engine::SphereCollider* DetectorCollider() const { return detectorCollider.Get(); }
    [[nodiscard]] int DetectedEnemiesCount() const { return detectedEnemiesCount; }

    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("checkDelay", checkDelay);
    }

private:
    void OnEnemyDied(BaseEnemyBehavior* enemy);
    void Remove(BaseEnemyBehavior* enemy);
    void UpdateClosestEnemy();

    engine::Ref<engine::SphereCollider> detectorCollider;
    int detectedEnemiesCount = 0;
    std::vector<engine::Ref<BaseEnemyBehavior>> detectedEnemies;  // in the order they entered
    engine::Ref<BaseEnemyBehavior> closestEnemy;
    bool hasPick = false;  // a pick was made, even if its enemy has been destroyed since
    float nextClosestCheckTime = 0.0f;
    engine::Ref<IEnemyDetector> enemyDetector;  // the listener (the character)
    engine::EventToken diedToken{};
};

}  // namespace Vornay
