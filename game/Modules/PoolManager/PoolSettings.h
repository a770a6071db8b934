/*
 * Describes a pool as plain data: Pool's constructor takes it, and PoolManager::AddPool registers
 * the new pool under its name. The constructors choose the pool type from the kind of template
 * given, one object or a list. The Set methods leave the original untouched and return a changed
 * copy, so calls can be chained from a default description. RecalculateWeights is the exception
 * and works in place.
 */
#pragma once
// How a pool is built: one template or a weighted list, how many objects, growth and parent.

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Vornay {

ENGINE_ENUM(PoolType, Single = 0, Multi = 1)

struct MultiPoolTemplate {
    engine::Ref<engine::GameObject> poolObject;
    // Under the sharing rule below, three unlocked templates and no locked one get 34, 33 and 33;
    // with one more locked at 40 they get 20 each.
    int weight = 0;
    bool isWeightLocked = false;  // for the weight editor only

    MultiPoolTemplate() = default;
    MultiPoolTemplate(engine::GameObject* object, int w, bool locked = false)
        : poolObject(object), weight(w), isWeightLocked(locked) {}

    template <class V>
    void Fields(V& v) {
        v("poolObject", poolObject);
        v("weight", weight);
        v("isWeightLocked", isWeightLocked);
    }
};

// The locked weights stay; what is left of 100 is shared out among the unlocked templates in whole
// numbers, the first ones taking one extra unit each until the remainder is used up.
void RecalculateWeights(std::vector<MultiPoolTemplate>& templates);

// The defaults equal those of Pool, so both start as a growing single pool of ten.
struct PoolSettings {
    std::string name;
    PoolType type = PoolType::Single;
    engine::Ref<engine::GameObject> singlePoolTemplate;
    std::vector<MultiPoolTemplate> multiPoolTemplatesList;
    int size = 10;
    bool autoSizeIncrement = true;
    engine::Ref<engine::Transform> objectsContainer;

    PoolSettings() = default;
    PoolSettings(std::string poolName, engine::GameObject* singleTemplate, int poolSize, bool willGrow,
                 engine::Transform* container = nullptr)
        : name(std::move(poolName)), type(PoolType::Single), singlePoolTemplate(singleTemplate), size(poolSize),
          autoSizeIncrement(willGrow), objectsContainer(container) {}
    // Named after the template.
    PoolSettings(engine::GameObject* singleTemplate, int poolSize, bool willGrow, engine::Transform* container = nullptr)
        : PoolSettings(singleTemplate ? singleTemplate->name() : std::string(), singleTemplate, poolSize, willGrow,
                       container) {}
    PoolSettings(std::string poolName, std::vector<MultiPoolTemplate> templates, int poolSize, bool willGrow,
                 engine::Transform* container = nullptr)
        : name(std::move(poolName)), type(PoolType::Multi), multiPoolTemplatesList(std::move(templates)), size(poolSize),
          autoSizeIncrement(willGrow), objectsContainer(container) {}

    // Calling a setter as a bare statement has no effect: after settings.SetSize(5) on default
    // settings, settings.size is still 10. The result must be assigned or passed on.
    PoolSettings SetName(std::string n) const { auto s = *this; s.name = std::move(n); return s; }
    PoolSettings SetType(PoolType t) const { auto s = *this; s.type = t; return s; }
    PoolSettings SetSingleTemplate(engine::GameObject* t) const { auto s = *this; s.singlePoolTemplate = t; return s; }
    // Leaves type alone, so giving a single description a template list also takes
    // SetType(PoolType::Multi).
    PoolSettings SetMultiTemplatesList(std::vector<MultiPoolTemplate> l) const {
        auto s = *this;
        s.multiPoolTemplatesList = std::move(l);
        return s;
    }
    PoolSettings SetSize(int n) const { auto s = *this; s.size = n; return s; }
    PoolSettings SetAutoSizeIncrement(bool g) const { auto s = *this; s.autoSizeIncrement = g; return s; }
    PoolSettings SetObjectsContainer(engine::Transform* c) const { auto s = *this; s.objectsContainer = c; return s; }
    // Ignores the current values and returns the defaults; this object is not cleared.
    PoolSettings Reset() const { return PoolSettings(); }
    void RecalculateWeights() { Vornay::RecalculateWeights(multiPoolTemplatesList); }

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
};

}  // namespace Vornay
