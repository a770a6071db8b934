#pragma once
// A scene's registry of named pools: the pools authored on it and those added at run time.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/Modules/PoolManager/Pool.h"
#include "game/Modules/PoolManager/PoolGeneric.h"

namespace Vornay {

class PoolManager : public engine::Behaviour {
public:
    std::vector<Pool> poolsList;

    void Awake() override { InitSingletone(this); }
    void OnDestroy() override;

    // Becomes the instance unless one exists (looks the manager up in the scene when none is given).
    static void InitSingletone(PoolManager* manager = nullptr);
    [[nodiscard]] static PoolManager* Instance() { return instance_.Get(); }

    static Pool* GetPoolByName(std::string_view name);
    // A taken name returns the registered pool unchanged (and logs).
    static Pool* AddPool(const PoolSettings& settings);
    static Pool* AddPool(std::unique_ptr<Pool> pool);
    static void DestroyPool(Pool* pool);
    static bool PoolExists(std::string_view name);
    static void Unload();
    static void RemoveAllNullObjects();

    template <class T>
    static PoolGeneric<T>* GetPoolByName(std::string_view name) {
        Pool* pool = Find(name);
        if (!pool) {
            engine::Debug::LogError("[PoolManager] Not found generic pool with name: '" + std::string(name) + "'");
            return nullptr;
        }
        auto* generic = dynamic_cast<PoolGeneric<T>*>(pool);
        if (!generic) {
            engine::Debug::LogError("[PoolManager] Could not convert pool with name " + std::string(name) + " to " +
                                    engine::DemangledName(typeid(PoolGeneric<T>)));
        }
        return generic;
    }
    template <class T>
    static PoolGeneric<T>* AddPool(const PoolSettings& settings) {
        if (Pool* existing = Find(settings.name)) {
            LogDuplicate(settings.name);
            return dynamic_cast<PoolGeneric<T>*>(existing);
        }
        return static_cast<PoolGeneric<T>*>(AddPool(std::make_unique<PoolGeneric<T>>(settings)));
    }

    // Counts one more spawned object and copies the template under the parent.
    static engine::GameObject* SpawnObject(engine::GameObject* templateObject, engine::Transform* parent);
    [[nodiscard]] static int SpawnedObjectAmount() { return spawnedObjectAmount_; }
    // The parent of returned objects whose pool has no container of its own.
    [[nodiscard]] static engine::Transform* ObjectsContainer() { return objectsContainer_.Get(); }

    static void Reset();

    template <class V>
    void Fields(V& v) {
        v("poolsList", poolsList);
    }

private:
    static Pool* Find(std::string_view name);
    static void LogDuplicate(std::string_view name);

    std::map<std::string, Pool*, std::less<>> poolsDictionary_;
    std::vector<std::unique_ptr<Pool>> runtimePools_;

    static inline engine::Ref<PoolManager> instance_;
    static inline engine::Ref<engine::Transform> objectsContainer_;
    static inline int spawnedObjectAmount_ = 0;
};

}  // namespace Vornay
