/*
 * Hands out reusable game objects made from one template or from several weighted ones. There is
 * no free list: an inactive object counts as free, so a caller gives one back by deactivating it.
 * A request fills the pool on first use, scans the slots in order, rebuilds a slot whose object
 * was destroyed, applies the settings to the first free object and, if allowed, grows by one when
 * none is free. In a multi pool the weights first pick which template's list is searched.
 */
#include "game/Modules/PoolManager/Pool.h"

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "game/Modules/PoolManager/PoolManager.h"

namespace Vornay {

using engine::Debug;
using engine::GameObject;
using engine::Ref;

// Shares what the locked weights leave of 100 among the unlocked templates in whole numbers. The
// remainder goes out one point at a time from the front, so the sum stays 100: three unlocked
// templates with nothing locked get 34, 33 and 33.
void RecalculateWeights(std::vector<MultiPoolTemplate>& templates) {
    int locked = 0;
    int unlocked = 0;
    for (const auto& t : templates) {
        if (t.isWeightLocked) {
            locked += t.weight;
        } else {
            ++unlocked;
        }
    }
    if (unlocked == 0) return;
    const int rest = 100 - locked;
    const int share = rest / unlocked;
    int extra = rest - share * unlocked;
    for (auto& t : templates) {
        if (t.isWeightLocked) continue;
        t.weight = share + (extra > 0 ? 1 : 0);
        if (extra > 0) --extra;
    }
}

// The order matters: the parent comes first because the local values are relative to it, and where
// a world and a local value are both set, the later call wins. Activation comes last, so the
// object wakes up in its final pose. With activate_ false the object stays free, and the next
// request may return the same one.
void PooledObjectSettings::Apply(GameObject* go) const {
    engine::Transform* t = go->transform();
    if (applyParrent_) t->SetParent(parrent_.Get(), true);
    if (applyPosition_) t->SetPosition(position_);
    if (applyLocalPosition_) t->SetLocalPosition(localPosition_);
    if (applyEulerRotation_) t->SetEulerAngles(eulerRotation_);
    if (applyLocalEulerRotation_) t->SetLocalEulerAngles(localEulerRotation_);
    if (applyRotation_) t->SetRotation(rotation_);
    if (applyLocalRotation_) t->SetLocalRotation(localRotation_);
    if (applyLocalScale_) t->SetLocalScale(localScale_);
    go->SetActive(activate_);
}

Pool::Pool(const PoolSettings& s)
    : name(s.name), type(s.type), singlePoolTemplate(s.singlePoolTemplate), multiPoolTemplatesList(s.multiPoolTemplatesList),
      size(s.size), autoSizeIncrement(s.autoSizeIncrement), objectsContainer(s.objectsContainer) {
    // Asked once, at construction: a pool whose name the manager already knows does not count as
    // created at run time.
    isRuntimeCreated_ = !PoolManager::PoolExists(name);
}

// Copies the same seven values the constructor takes, so a pool built from the result has the same
// setup but none of the objects.
PoolSettings Pool::Settings() const {
    PoolSettings s;
    s.name = name;
    s.type = type;
    s.singlePoolTemplate = singlePoolTemplate;
    s.multiPoolTemplatesList = multiPoolTemplatesList;
    s.size = size;
    s.autoSizeIncrement = autoSizeIncrement;
    s.objectsContainer = objectsContainer;
    return s;
}

void Pool::Initialize() {
    if (inited_) return;
    if (type == PoolType::Single) {
        GameObject* t = singlePoolTemplate.Get();
        // inited_ stays false here, so each later request tries again and logs again until a
        // template is assigned.
        if (!t) {
            Debug::LogError("[PoolManager] There's no attached prefab at pool: \"" + name + "\"");
            return;
        }
        for (int i = 0; i < size; ++i) {
            GameObject* go = MakeObject(t, " ");
            pooledObjects_.emplace_back(go);
            InitGenericSingleObject(go);
        }
        inited_ = true;
        return;
    }
    // One list per template, at the same index. A missing template keeps its empty list, so the
    // indices of both vectors stay in step.
    multiPooledObjects_.assign(multiPoolTemplatesList.size(), {});
    for (std::size_t k = 0; k < multiPoolTemplatesList.size(); ++k) {
        GameObject* t = multiPoolTemplatesList[k].poolObject.Get();
        if (!t) {
            Debug::LogError("[PoolManager] There's not attached prefab at pool: \"" + name + "\"");
            continue;
        }
        for (int i = 0; i < size; ++i) {
            GameObject* go = MakeObject(t, " ");
            multiPooledObjects_[k].emplace_back(go);
            InitGenericMultiObject(static_cast<int>(k), go);
        }
    }
    inited_ = true;
}

GameObject* Pool::MakeObject(GameObject* source, const char* nameAddition) {
    GameObject* go = PoolManager::SpawnObject(source, objectsContainer.Get());
    if (!go) return nullptr;
    // The spawn count tells the copies apart, and an "e" marks those added by growth: with a count
    // of 12, "Coin" becomes "Coin 12" or "Coin e12".
    go->SetName(go->name() + nameAddition + std::to_string(PoolManager::SpawnedObjectAmount()));
    go->SetActive(false);
    return go;
}

// An object that is itself active under an inactive parent is free only for the hierarchy variant.
bool Pool::IsFree(GameObject* go, const PooledObjectSettings& settings) const {
    return settings.useActiveOnHierarchy() ? !go->activeInHierarchy() : !go->activeSelf();
}

GameObject* Pool::GetPooledObject(bool activateObject) { return GetPooledObject(PooledObjectSettings(activateObject, false)); }

GameObject* Pool::GetPooledObject(const engine::Vector3& position, bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject, false).SetPosition(position));
}

GameObject* Pool::GetHierarchyPooledObject(bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject, true));
}

GameObject* Pool::GetHierarchyPooledObject(const engine::Vector3& position, bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject, true).SetPosition(position));
}

GameObject* Pool::GetPooledObject(const PooledObjectSettings& settings) {
    return type == PoolType::Single ? GetSingle(settings) : GetMulti(-1, settings);
}

GameObject* Pool::GetMultiPooledObjectByIndex(int templateIndex, const PooledObjectSettings& settings) {
    return GetMulti(templateIndex, settings);
}

GameObject* Pool::GetSingle(const PooledObjectSettings& settings) {
    Initialize();
    if (!inited_) return nullptr;
    // The first free slot wins, so objects early in the list are reused most. If a rebuild fails,
    // the slot stays empty and the scan goes on.
    for (auto& entry : pooledObjects_) {
        if (!entry) {
            // Destroyed by someone else (a scene change): rebuilt in its place.
            OnDestroyedObjectFound();
            GameObject* go = MakeObject(singlePoolTemplate.Get(), " ");
            if (!go) continue;
            entry = go;
            InitGenericSingleObject(go);
        }
        GameObject* go = entry.Get();
        if (IsFree(go, settings)) {
            settings.Apply(go);
            return go;
        }
    }
    // A fixed-size pool with every object in use gives null, which callers have to expect.
    if (!autoSizeIncrement) return nullptr;
    GameObject* go = MakeObject(singlePoolTemplate.Get(), " e");
    if (!go) return nullptr;
    pooledObjects_.emplace_back(go);
    InitGenericSingleObject(go);
    settings.Apply(go);
    return go;
}

GameObject* Pool::GetMulti(int k, const PooledObjectSettings& settings) {
    Initialize();
    if (!inited_) return nullptr;
    // A negative index asks for a weighted draw. With weights 20, 30 and 50, r = 45 passes the
    // running sum 20 and stops at 50, the second template. A template of weight 0 is not drawn, as
    // r is at least 1; if all are 0, nothing reaches r and the request fails.
    if (k < 0) {
        int sum = 0;
        for (const auto& t : multiPoolTemplatesList) sum += t.weight;
        const int r = sum > 0 ? engine::Random::Range(1, sum + 1) : 1;
        int running = 0;
        for (std::size_t i = 0; i < multiPoolTemplatesList.size(); ++i) {
            running += multiPoolTemplatesList[i].weight;
            if (running >= r) {
                k = static_cast<int>(i);
                break;
            }
        }
        if (k < 0) {
            Debug::LogError("[Pool Manager] Random value(" + std::to_string(r) + ") is out of weights sum range at pool: \"" +
                            name + "\"");
            return nullptr;
        }
    }
    if (k >= static_cast<int>(multiPooledObjects_.size())) return nullptr;
    GameObject* source = multiPoolTemplatesList[static_cast<std::size_t>(k)].poolObject.Get();
    auto& list = multiPooledObjects_[static_cast<std::size_t>(k)];
    for (auto& entry : list) {
        if (!entry) {
            // Rebuilt like a single pool's entry, so the pool keeps its size.
            OnDestroyedObjectFound();
            // With the template gone, a destroyed entry stays empty, but the list's surviving
            // objects can still be handed out.
            GameObject* go = source ? MakeObject(source, " ") : nullptr;
            if (!go) continue;
            entry = go;
            InitGenericMultiObject(k, go);
        }
        GameObject* go = entry.Get();
        if (IsFree(go, settings)) {
            settings.Apply(go);
            return go;
        }
    }
    if (!autoSizeIncrement || !source) return nullptr;
    GameObject* go = MakeObject(source, " e");
    if (!go) return nullptr;
    list.emplace_back(go);
    InitGenericMultiObject(k, go);
    settings.Apply(go);
    return go;
}

void Pool::CreatePoolObjects(int count) {
    if (type != PoolType::Single || !singlePoolTemplate) return;
    // The count is a total, not an addition: with 10 slots held, 15 adds five and 8 adds none.
    while (static_cast<int>(pooledObjects_.size()) < count) {
        GameObject* go = MakeObject(singlePoolTemplate.Get(), " ");
        if (!go) return;
        pooledObjects_.emplace_back(go);
        InitGenericSingleObject(go);
    }
}

engine::Transform* Pool::ContainerForReturn() const {
    if (engine::Transform* c = objectsContainer.Get()) return c;
    return PoolManager::ObjectsContainer();
}

void Pool::ResetParrents() {
    engine::Transform* container = ContainerForReturn();
    auto reparent = [container](std::vector<Ref<GameObject>>& list) {
        for (auto& e : list) {
            if (GameObject* go = e.Get()) go->transform()->SetParent(container, true);
        }
    };
    reparent(pooledObjects_);
    for (auto& l : multiPooledObjects_) reparent(l);
}

void Pool::ReturnToPoolEverything(bool resetParrent) {
    // Without this the objects stay under the parents they were given and are destroyed along with
    // them.
    if (resetParrent) ResetParrents();
    auto deactivate = [](std::vector<Ref<GameObject>>& list) {
        for (auto& e : list) {
            if (GameObject* go = e.Get()) go->SetActive(false);
        }
    };
    deactivate(pooledObjects_);
    for (auto& l : multiPooledObjects_) deactivate(l);
}

void Pool::Clear() {
    auto destroy = [](std::vector<Ref<GameObject>>& list) {
        for (auto& e : list) engine::Object::Destroy(e.Get());
        list.clear();
    };
    destroy(pooledObjects_);
    // Empties the inner lists but keeps the outer one, so template indices remain valid after a
    // clear.
    for (auto& l : multiPooledObjects_) destroy(l);
    OnPoolCleared();
}

void Pool::DeleteAllNullRefsInSpawnedObjects() {
    auto prune = [this](std::vector<Ref<GameObject>>& list) {
        const auto before = list.size();
        // Drops the empty slots instead of refilling them as a request would, so the pool shrinks.
        std::erase_if(list, [](const Ref<GameObject>& r) { return !r; });
        if (list.size() != before) Debug::Log("Found null ref in pool: " + name);
    };
    prune(pooledObjects_);
    for (auto& l : multiPooledObjects_) prune(l);
}

const MultiPoolTemplate* Pool::MultiPoolTemplateByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(multiPoolTemplatesList.size())) return nullptr;
    // Points into the pool's own vector, so it must not be kept across a change of the template
    // list.
    return &multiPoolTemplatesList[static_cast<std::size_t>(index)];
}

bool Pool::IsAllTemplatesAssigned() const {
    if (type == PoolType::Single) return static_cast<bool>(singlePoolTemplate);
    // One missing template is enough to fail; a multi pool with an empty list passes.
    for (const auto& t : multiPoolTemplatesList) {
        if (!t.poolObject) return false;
    }
    return true;
}

}  // namespace Vornay
