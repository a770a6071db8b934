/*
 * Tracks the enemies inside a trigger sphere and tells one listener when the nearest live one
 * changes. Enemies enter by trigger or by TryAddClosestEnemy, and leave by trigger exit, by the
 * shared death event or by a full clear. These paths, and a timed check in Update, lead to
 * UpdateClosestEnemy, which makes the pick and calls the listener. Initialise must run first,
 * since it supplies the listener, the collider and the death subscription.
 */
#include "game/Game/Scripts/Player/EnemyDetector.h"

#include <limits>

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Game/Scripts/LevelSystem/PhysicsHelper.h"

namespace Vornay {

ENGINE_COMPONENT(EnemyDetector);

void EnemyDetector::Initialise(IEnemyDetector* listener) {
    enemyDetector = listener;
    detectorCollider = GetComponent<engine::SphereCollider>();
    // A token of 0 means not subscribed, so a repeated Initialise swaps the listener without
    // adding a second handler.
    if (diedToken == 0) {
        diedToken = BaseEnemyBehavior::OnDiedEvent.Add([this](BaseEnemyBehavior* enemy) { OnEnemyDied(enemy); });
    }
    Reload();
}

void EnemyDetector::OnDestroy() {
    // The handler captures this, so it must be gone before the detector is, or the next enemy
    // death would call into a destroyed object.
    if (diedToken != 0) BaseEnemyBehavior::OnDiedEvent.Remove(diedToken);
    diedToken = 0;
}

void EnemyDetector::SetRadius(float radius) {
    if (engine::SphereCollider* sphere = detectorCollider.Get()) sphere->SetRadius(radius);
}

float EnemyDetector::DetectorRadius() const {
    const engine::SphereCollider* sphere = detectorCollider.Get();
    return sphere ? sphere->radius() : 0.0f;
}

std::vector<BaseEnemyBehavior*> EnemyDetector::DetectedEnemies() const {
    std::vector<BaseEnemyBehavior*> out;
    out.reserve(detectedEnemies.size());
    for (const auto& enemy : detectedEnemies) {
        // Destroyed enemies are skipped, so the result can be shorter than detectedEnemiesCount.
        if (BaseEnemyBehavior* e = enemy.Get()) out.push_back(e);
    }
    return out;
}

void EnemyDetector::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(PhysicsHelper::TAG_ENEMY)) return;
    BaseEnemyBehavior* enemy = other->GetComponent<BaseEnemyBehavior>();
    if (!enemy) return;
    // The enemy may already be listed, for instance through TryAddClosestEnemy. A second entry
    // would inflate the count that Update relies on.
    for (const auto& tracked : detectedEnemies) {
        if (tracked.Get() == enemy) return;
    }
    detectedEnemies.emplace_back(enemy);
    // The count is stored separately and read by Update and UpdateClosestEnemy, so it has to be
    // refreshed after every change to the list.
    detectedEnemiesCount = static_cast<int>(detectedEnemies.size());
    UpdateClosestEnemy();
}

void EnemyDetector::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(PhysicsHelper::TAG_ENEMY)) return;
    if (BaseEnemyBehavior* enemy = other->GetComponent<BaseEnemyBehavior>()) Remove(enemy);
}

void EnemyDetector::OnEnemyDied(BaseEnemyBehavior* enemy) { Remove(enemy); }

void EnemyDetector::Remove(BaseEnemyBehavior* enemy) {
    bool removed = false;
    for (auto it = detectedEnemies.begin(); it != detectedEnemies.end();) {
        // Destroyed enemies leave the list with the first removal that walks past them.
        if (it->Get() == enemy || !it->Get()) {
            removed = removed || it->Get() == enemy || !it->Get();
            it = detectedEnemies.erase(it);
        } else {
            ++it;
        }
    }
    // The death event also reports enemies that were never in range, and those need no new pick.
    if (!removed) return;
    detectedEnemiesCount = static_cast<int>(detectedEnemies.size());
    UpdateClosestEnemy();
}

void EnemyDetector::UpdateClosestEnemy() {
    // A pick destroyed since the last re-pick still counts as a pick that changes.
    BaseEnemyBehavior* previous = closestEnemy.Get();
    // Remembered apart from the reference, because a destroyed pick reads as null and would look
    // the same as having had none.
    const bool hadPick = hasPick;
    if (detectedEnemiesCount == 0) {
        closestEnemy = nullptr;
        hasPick = false;
        if (hadPick && enemyDetector) enemyDetector->OnCloseEnemyChanged(nullptr);
        return;
    }
    const engine::Vector3 origin = transform()->position();
    float best = std::numeric_limits<float>::max();
    BaseEnemyBehavior* pick = nullptr;
    for (const auto& tracked : detectedEnemies) {
        BaseEnemyBehavior* enemy = tracked.Get();
        // A dead enemy can still be in the list, so a list with nobody alive ends with a null
        // pick.
        if (!enemy || enemy->IsDead()) continue;
        // Squared distances order the same way and avoid the root: an offset of (3, 0, 4) compares
        // as 25. On a tie the earlier entry wins.
        const float distance = (enemy->transform()->position() - origin).sqrMagnitude();
        if (distance < best) {
            best = distance;
            pick = enemy;
        }
    }
    // If the old pick was destroyed and nobody replaces it, both pointers are null and only
    // hadPick shows the loss. The new state is stored before the call, so a listener that reads
    // the detector sees the new pick.
    const bool changed = pick != previous || (!pick && hadPick);
    closestEnemy = pick;
    hasPick = pick != nullptr;
    if (changed && enemyDetector) enemyDetector->OnCloseEnemyChanged(pick);
}

void EnemyDetector::Update() {
    // With fewer than two enemies there is no order to change by moving, and arrivals and removals
    // already pick again themselves.
    if (detectedEnemiesCount < 2) return;
    const float now = engine::Time::time();
    if (now <= nextClosestCheckTime) return;
    nextClosestCheckTime = now + checkDelay;
    UpdateClosestEnemy();
}

void EnemyDetector::TryAddClosestEnemy(BaseEnemyBehavior* enemy) {
    if (!enemy) return;
    for (const auto& tracked : detectedEnemies) {
        // Already tracked, so the range is not tested and only the pick is refreshed.
        if (tracked.Get() == enemy) {
            UpdateClosestEnemy();
            return;
        }
    }
    const float distance = engine::Vector3::Distance(enemy->transform()->position(), transform()->position());
    // Real distance here, as it is compared with a radius: at radius 5 an enemy at 5 is taken and
    // one at 5.1 is not. Without a collider the radius is 0.
    if (distance > DetectorRadius()) return;
    detectedEnemies.emplace_back(enemy);
    detectedEnemiesCount = static_cast<int>(detectedEnemies.size());
    UpdateClosestEnemy();
}

// Silent reset: the listener is not told that its target is gone.
void EnemyDetector::Reload() {
    detectedEnemies.clear();
    closestEnemy = nullptr;
    hasPick = false;
    detectedEnemiesCount = 0;
}

// Unlike Reload, this leaves hasPick set, so UpdateClosestEnemy sees an empty list after a pick
// and sends the listener null.
void EnemyDetector::ClearZombiesList() {
    detectedEnemies.clear();
    detectedEnemiesCount = 0;
    UpdateClosestEnemy();
}

}  // namespace Vornay
