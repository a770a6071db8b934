/*
 * Gives static access to named pools through one live manager. InitSingletone registers the
 * authored pools and then initializes them; AddPool does the same for run-time pools. The map only
 * borrows its pools: authored ones live inside poolsList, the others in runtimePools_. Lookups go
 * through Find, which yields null both for an unknown name and when there is no manager. An engine
 * reset clears the static state.
 */
#include "game/Modules/PoolManager/PoolManager.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Registration.h"
#include "engine/core/Engine.h"

namespace Vornay {

using engine::Debug;

ENGINE_COMPONENT(PoolManager);

namespace {
[[maybe_unused]] const bool resetHooked = [] {
    engine::Engine::onReset().Add([] { PoolManager::Reset(); });
    return true;
}();

PoolManager* FindInScene() {
    PoolManager* found = nullptr;
    engine::Engine::Get().ForEachGameObject(
        [&](engine::GameObject& go) {
            if (!found) found = go.GetComponent<PoolManager>();
        },
        false);
    return found;
}
}  // namespace

void PoolManager::InitSingletone(PoolManager* manager) {
    if (instance_) return;
    if (!manager) manager = FindInScene();
    if (!manager) {
        Debug::LogError("[PoolManager]: Please, add PoolManager behaviour at scene.");
        return;
    }
    instance_ = manager;
    objectsContainer_ = manager->transform();
    manager->poolsDictionary_.clear();
    // The map keeps addresses of the list's elements, so poolsList must not be resized after this.
    // On a repeated name the first pool stays registered.
    for (Pool& pool : manager->poolsList) {
        if (manager->poolsDictionary_.count(pool.name)) {
            LogDuplicate(pool.name);
            continue;
        }
        manager->poolsDictionary_[pool.name] = &pool;
    }
    // Runs after the names are registered, so a lookup made during initialization can already find
    // the other pools.
    for (Pool& pool : manager->poolsList) pool.Initialize();
}

void PoolManager::OnDestroy() {
    // A manager that never became the instance must not clear it when it is destroyed.
    if (instance_.Get() == this) instance_ = nullptr;
}

Pool* PoolManager::Find(std::string_view name) {
    PoolManager* m = instance_.Get();
    if (!m) return nullptr;
    auto it = m->poolsDictionary_.find(name);
    return it == m->poolsDictionary_.end() ? nullptr : it->second;
}

void PoolManager::LogDuplicate(std::string_view name) {
    Debug::LogError("[Pool manager] Adding a new pool failed. Name \"" + std::string(name) + "\" already exists.");
}

Pool* PoolManager::GetPoolByName(std::string_view name) {
    Pool* pool = Find(name);
    if (!pool) Debug::LogError("[PoolManager] Not found pool with name: '" + std::string(name) + "'");
    return pool;
}

Pool* PoolManager::AddPool(const PoolSettings& settings) {
    if (Pool* existing = Find(settings.name)) {
        LogDuplicate(settings.name);
        return existing;
    }
    return AddPool(std::make_unique<Pool>(settings));
}

// Takes ownership even when it fails: a pool with a taken name is destroyed on return, so callers
// must go on with the returned pointer.
Pool* PoolManager::AddPool(std::unique_ptr<Pool> pool) {
    PoolManager* m = instance_.Get();
    if (!pool) return nullptr;
    if (!m) {
        Debug::LogError("[PoolManager]: Please, add PoolManager behaviour at scene.");
        return nullptr;
    }
    if (Pool* existing = Find(pool->name)) {
        LogDuplicate(pool->name);
        return existing;
    }
    Pool* p = pool.get();
    m->runtimePools_.push_back(std::move(pool));
    m->poolsDictionary_[p->name] = p;
    p->Initialize();
    return p;
}

void PoolManager::DestroyPool(Pool* pool) {
    if (!pool) return;
    pool->Clear();
    PoolManager* m = instance_.Get();
    if (!m) return;
    // Searched by address, so the entry is found even if the pool's name was changed after it was
    // registered. The break is needed because erasing invalidates the iterator.
    for (auto it = m->poolsDictionary_.begin(); it != m->poolsDictionary_.end(); ++it) {
        if (it->second == pool) {
            m->poolsDictionary_.erase(it);
            break;
        }
    }
    // Destroys a run-time pool, leaving the caller's pointer dangling; an authored pool matches
    // nothing here and stays in poolsList.
    std::erase_if(m->runtimePools_, [pool](const std::unique_ptr<Pool>& p) { return p.get() == pool; });
}

bool PoolManager::PoolExists(std::string_view name) { return Find(name) != nullptr; }

void PoolManager::Unload() {
    PoolManager* m = instance_.Get();
    if (!m) return;
    for (auto& [name, pool] : m->poolsDictionary_) pool->ReturnToPoolEverything(true);
}

void PoolManager::RemoveAllNullObjects() {
    PoolManager* m = instance_.Get();
    if (!m) return;
    for (auto& [name, pool] : m->poolsDictionary_) pool->DeleteAllNullRefsInSpawnedObjects();
}

engine::GameObject* PoolManager::SpawnObject(engine::GameObject* templateObject, engine::Transform* parent) {
    if (!templateObject) return nullptr;
    ++spawnedObjectAmount_;
    return engine::Instantiate(templateObject, parent);
}

void PoolManager::Reset() {
    instance_ = nullptr;
    objectsContainer_ = nullptr;
    spawnedObjectAmount_ = 0;
}

}  // namespace Vornay
