/*
 * Keeps ready-made scene objects so that taking one normally costs a search instead of an
 * instantiation. Settings come from the authored fields or a PoolSettings; Initialize prepares the
 * pool, the Get methods hand entries out, and switching an object off makes it available again.
 * Single pools use one object list, multi pools one list per template. Subclasses follow creation,
 * rebuilding and clearing through the protected hooks, which PoolGeneric uses to keep matching
 * component lists.
 */
#pragma once
// A set of scene objects made in advance from one template (or a weighted list of templates),
// handed out inactive-first and returned by being deactivated. Grows by one when it runs dry.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Modules/PoolManager/PoolSettings.h"
#include "game/Modules/PoolManager/PooledObjectSettings.h"

namespace Vornay {

class Pool {
public:
    Pool() = default;
    explicit Pool(const PoolSettings& settings);
    // PoolManager owns run-time pools as unique_ptr<Pool>, so a PoolGeneric is destroyed through
    // this base and needs the virtual destructor.
    virtual ~Pool() = default;

    // Settings, as authored.
    std::string name;
    PoolType type = PoolType::Single;
    engine::Ref<engine::GameObject> singlePoolTemplate;
    std::vector<MultiPoolTemplate> multiPoolTemplatesList;
    int size = 10;
    bool autoSizeIncrement = true;
    engine::Ref<engine::Transform> objectsContainer;

    [[nodiscard]] bool isRuntimeCreated() const { return isRuntimeCreated_; }
    [[nodiscard]] bool inited() const { return inited_; }
    [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& pooledObjects() const { return pooledObjects_; }
    [[nodiscard]] const std::vector<std::vector<engine::Ref<engine::GameObject>>>& multiPooledObjects() const {
        return multiPooledObjects_;
    }

    // Stays a separate step after construction: a virtual call made inside Pool's constructor
    // would not reach the hooks of a derived pool.
    void Initialize();

    // Free means inactive; the hierarchy forms test active-in-hierarchy instead.
    engine::GameObject* GetPooledObject(bool activateObject = true);
    engine::GameObject* GetPooledObject(const engine::Vector3& position, bool activateObject = true);
    // An object that is active itself but sits under an inactive parent is free here, though not
    // for the plain forms.
    engine::GameObject* GetHierarchyPooledObject(bool activateObject = true);
    engine::GameObject* GetHierarchyPooledObject(const engine::Vector3& position, bool activateObject = true);
    engine::GameObject* GetPooledObject(const PooledObjectSettings& settings);
    engine::GameObject* GetMultiPooledObjectByIndex(int templateIndex, const PooledObjectSettings& settings);

    void CreatePoolObjects(int count);
    void ReturnToPoolEverything(bool resetParrent = false);
    void ResetParrents();
    void Clear();
    void DeleteAllNullRefsInSpawnedObjects();

    [[nodiscard]] const MultiPoolTemplate* MultiPoolTemplateByIndex(int index) const;
    [[nodiscard]] int MultiPoolTemplatesAmount() const { return static_cast<int>(multiPoolTemplatesList.size()); }
    [[nodiscard]] bool IsAllTemplatesAssigned() const;
    // The qualified name is needed: inside the class, the member hides the free function and an
    // unqualified call would not compile.
    void RecalculateWeights() { Vornay::RecalculateWeights(multiPoolTemplatesList); }
    [[nodiscard]] PoolSettings Settings() const;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("type", type);
        v("singlePoolTemplate", singlePoolTemplate);
        v("multiPoolTemplatesList", multiPoolTemplatesList);
        v("size", size);
        v("autoSizeIncrement", autoSizeIncrement);
        v("objectsContainer", objectsContainer);
    }

protected:
    // PoolGeneric finds the object's index in pooledObjects(), so the object should already be
    // stored there when the hook runs.
    virtual void InitGenericSingleObject(engine::GameObject* object) {}
    virtual void InitGenericMultiObject(int templateIndex, engine::GameObject* object) {}
    virtual void OnPoolCleared() {}
    // A handed-out entry was found destroyed and is rebuilt.
    virtual void OnDestroyedObjectFound() {}

private:
    engine::GameObject* GetSingle(const PooledObjectSettings& settings);
    engine::GameObject* GetMulti(int templateIndex, const PooledObjectSettings& settings);
    engine::GameObject* MakeObject(engine::GameObject* source, const char* nameAddition);
    bool IsFree(engine::GameObject* go, const PooledObjectSettings& settings) const;
    engine::Transform* ContainerForReturn() const;

    bool isRuntimeCreated_ = true;
    bool inited_ = false;
    std::vector<engine::Ref<engine::GameObject>> pooledObjects_;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> multiPooledObjects_;
};

}  // namespace Vornay
