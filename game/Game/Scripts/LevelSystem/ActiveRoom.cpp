/*
 * Keeps the static record of the loaded room and does its spawning and teardown. A load sets the
 * root through Initialise, then the Spawn methods parent objects to it and list them, and
 * InitialiseDrop hands out rewards once enemies and chests are listed. The lists hold Refs, which
 * Live turns into usable pointers at the moment of use. Unload treats pooled objects and
 * instantiated ones differently.
 */
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/LevelSystem/ExitPointBehaviour.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"

namespace Vornay {

// The room state is static and would outlast an engine reset, so this initialiser hooks Reset to
// it at program start. The bool exists only to make the lambda run.
const bool ActiveRoom::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] { ActiveRoom::Reset(); });
    return true;
}();

namespace {
// Resolves the refs in list order and leaves out those whose object is gone. The result is a
// separate snapshot, so a caller can destroy objects or clear the source list while walking it.
template <class T>
std::vector<T*> Live(const std::vector<engine::Ref<T>>& refs) {
    std::vector<T*> out;
    out.reserve(refs.size());
    for (const auto& ref : refs) {
        if (T* t = ref.Get()) out.push_back(t);
    }
    return out;
}
}  // namespace

// Only forgets the previous lists without releasing what they refer to; a room still loaded has to
// go through Unload first.
void ActiveRoom::Initialise(engine::GameObject* root) {
    levelObject = root;
    activeObjects.clear();
    enemies.clear();
    chests.clear();
    exitPoints.clear();
    customObjects.clear();
}

void ActiveRoom::SetLevelData(int worldIndex, int levelIndex) {
    currentWorldIndex = worldIndex;
    currentLevelIndex = levelIndex;
}

void ActiveRoom::SetLevelData(LevelData* level) { levelData = level; }

void ActiveRoom::SetRoomData(RoomData* room) { roomData = room; }

// Sets the parent first, so the position and rotation are applied under the final parent. The
// whole pose is overwritten because a pooled object may still carry the one from its last use.
void ActiveRoom::Place(engine::GameObject* object, const engine::Vector3& position,
                       const engine::Quaternion& rotation, const engine::Vector3& scale) {
    engine::Transform* t = object->transform();
    t->SetParent(levelObject ? levelObject->transform() : nullptr, false);
    t->SetPositionAndRotation(position, rotation);
    t->SetLocalScale(scale);
}

engine::GameObject* ActiveRoom::SpawnItem(LevelItem* item, const ItemEntityData& entity) {
    if (!item || !item->GetPool()) return nullptr;
    engine::GameObject* object = item->GetPool()->GetPooledObject(false);
    if (!object) return nullptr;
    Place(object, entity.position, entity.rotation, entity.scale);
    // Activated only after placement, so code that runs on enabling finds the object in its final
    // pose.
    object->SetActive(true);
    activeObjects.emplace_back(object);
    return object;
}

AbstractChestBehavior* ActiveRoom::SpawnChest(const ChestEntityData& entity, ChestData* chestData) {
    if (!chestData || !chestData->GetPool()) return nullptr;
    engine::GameObject* object = chestData->GetPool()->GetPooledObject(false);
    if (!object) return nullptr;
    Place(object, entity.position, entity.rotation, entity.scale);
    object->SetActive(true);
    AbstractChestBehavior* chest = object->GetComponent<AbstractChestBehavior>();
    // A chest goes into two lists: chests for handing out drops, activeObjects for release in
    // Unload. An object without the chest component is still released, though the caller gets
    // null.
    if (chest) chests.emplace_back(chest);
    activeObjects.emplace_back(object);
    return chest;
}

BaseEnemyBehavior* ActiveRoom::SpawnEnemy(const EnemyData* data, const EnemyEntityData& entity, bool isActive) {
    if (!data || !data->Prefab()) return nullptr;
    engine::GameObject* object = engine::Instantiate(data->Prefab(), entity.position, entity.rotation,
                                                     levelObject ? levelObject->transform() : nullptr);
    if (!object) return nullptr;
    object->transform()->SetLocalScale(entity.scale);
    BaseEnemyBehavior* enemy = object->GetComponent<BaseEnemyBehavior>();
    if (!enemy) return nullptr;
    enemy->SetEnemyData(data, entity.isElite);
    enemy->patrollingPoints = entity.pathPoints;
    // A path of two or more points overrides the placed position with the middle of its first leg:
    // points at x 0 and x 4 start the enemy at x 2. With a shorter path the enemy stays where it
    // was placed.
    if (entity.pathPoints.size() > 1) {
        object->transform()->SetPosition((entity.pathPoints[0] + entity.pathPoints[1]) * 0.5f);
    }
    // Comes after the data, path and position are set, so Initialise can rely on them. Enemies
    // spawned inactive get the same call later from ActivateEnemies.
    if (isActive) enemy->Initialise();
    enemies.emplace_back(enemy);
    return enemy;
}

engine::GameObject* ActiveRoom::SpawnCustomObject(const CustomObjectData& data) {
    if (!data.templateRef) return nullptr;
    engine::GameObject* object = engine::Instantiate(data.templateRef.Get(), data.position, data.rotation,
                                                     levelObject ? levelObject->transform() : nullptr);
    if (!object) return nullptr;
    object->transform()->SetLocalScale(data.scale);
    object->SetActive(true);
    customObjects.emplace_back(object);
    return object;
}

void ActiveRoom::RegisterExitPoint(ExitPointBehaviour* exitPoint) {
    if (!exitPoint) return;
    exitPoints.emplace_back(exitPoint);
    exitPoint->Initialise();
}

void ActiveRoom::ActivateEnemies() {
    for (BaseEnemyBehavior* enemy : Live(enemies)) enemy->Initialise();
}

void ActiveRoom::ClearEnemies() {
    for (BaseEnemyBehavior* enemy : Live(enemies)) {
        enemy->Unload();
        engine::Object::Destroy(enemy->gameObject());
    }
    enemies.clear();
}

// Separate passes let rank win over list order, so a boss spawned last still beats an elite
// spawned first. In the last pass the strict comparison keeps the earlier enemy: z values 3, 8, 8
// give the second one. Null comes back only when no listed enemy exists any more.
BaseEnemyBehavior* ActiveRoom::GetEnemyForSpecialReward() {
    const std::vector<BaseEnemyBehavior*> live = Live(enemies);
    for (BaseEnemyBehavior* enemy : live) {
        if (enemy->Tier() == EnemyTier::Boss) return enemy;
    }
    for (BaseEnemyBehavior* enemy : live) {
        if (enemy->Tier() == EnemyTier::Elite) return enemy;
    }
    BaseEnemyBehavior* farthest = nullptr;
    for (BaseEnemyBehavior* enemy : live) {
        if (!farthest || enemy->transform()->position().z > farthest->transform()->position().z) farthest = enemy;
    }
    return farthest;
}

void ActiveRoom::InitialiseDrop(const std::vector<DropData>& enemyDrop,
                                const std::vector<std::vector<DropData>>& chestDrops) {
    const std::vector<BaseEnemyBehavior*> live = Live(enemies);
    // Clearing first keeps a repeated call from piling new drops on top of the old ones.
    for (BaseEnemyBehavior* enemy : live) enemy->ResetDrop();
    for (const DropData& drop : enemyDrop) {
        if (drop.IsCoins()) {
            // Ten coins over three enemies become 3, 3 and 4. The loop indexes live by part, so
            // SplitIntEqually must not return more parts than the count it is given.
            const std::vector<int> parts =
                LevelController::SplitIntEqually(drop.amount, static_cast<int>(live.size()));
            for (std::size_t i = 0; i < parts.size(); ++i) {
                // Each enemy gets its own copy, since only the amount differs and the caller's
                // list must stay unchanged.
                DropData share = drop.Clone();
                share.amount = parts[i];
                live[i]->AddDrop(share);
            }
        } else if (BaseEnemyBehavior* special = GetEnemyForSpecialReward()) {
            special->AddDrop(drop);
        }
    }
    const std::vector<AbstractChestBehavior*> roomChests = Live(chests);
    for (std::size_t k = 0; k < roomChests.size(); ++k) {
        roomChests[k]->Init(k < chestDrops.size() ? chestDrops[k] : std::vector<DropData>{});
    }
}

std::vector<BaseEnemyBehavior*> ActiveRoom::GetAliveEnemies() {
    std::vector<BaseEnemyBehavior*> alive;
    for (BaseEnemyBehavior* enemy : Live(enemies)) {
        if (!enemy->IsDead()) alive.push_back(enemy);
    }
    return alive;
}

bool ActiveRoom::AreAllEnemiesDead() {
    for (BaseEnemyBehavior* enemy : Live(enemies)) {
        // A hidden boss that has not entered yet still has to be fought.
        if (!enemy->IsDead() || enemy->IsAwaitingEntrance()) return false;
    }
    return true;
}

// Pooled objects are detached and switched off so that they survive the level root and can be used
// again, while enemies and custom objects were instantiated for this room and are destroyed.
// Chests need only their list cleared, because their objects were already released through
// activeObjects.
void ActiveRoom::Unload() {
    for (engine::GameObject* object : Live(activeObjects)) {
        object->transform()->SetParent(nullptr, false);
        object->SetActive(false);
    }
    activeObjects.clear();
    for (BaseEnemyBehavior* enemy : Live(enemies)) {
        // Unload has to run while the enemy still exists, hence before Destroy.
        enemy->Unload();
        engine::Object::Destroy(enemy->gameObject());
    }
    enemies.clear();
    for (ExitPointBehaviour* exitPoint : Live(exitPoints)) exitPoint->Unload();
    exitPoints.clear();
    UnloadCustomObjects();
    chests.clear();
}

void ActiveRoom::UnloadCustomObjects() {
    for (engine::GameObject* object : Live(customObjects)) engine::Object::Destroy(object);
    customObjects.clear();
}

// These accessors build a new vector per call, so a result kept by the caller does not show later
// spawns.
std::vector<BaseEnemyBehavior*> ActiveRoom::Enemies() { return Live(enemies); }
std::vector<AbstractChestBehavior*> ActiveRoom::Chests() { return Live(chests); }
std::vector<ExitPointBehaviour*> ActiveRoom::ExitPoints() { return Live(exitPoints); }
std::vector<engine::GameObject*> ActiveRoom::CustomObjects() { return Live(customObjects); }

// Puts the static state back to its starting values without touching the objects themselves,
// unlike Unload.
void ActiveRoom::Reset() {
    levelObject = nullptr;
    roomData = nullptr;
    levelData = nullptr;
    activeObjects.clear();
    enemies.clear();
    chests.clear();
    exitPoints.clear();
    customObjects.clear();
    currentLevelIndex = 0;
    currentWorldIndex = 0;
}

}  // namespace Vornay
