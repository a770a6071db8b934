/*
 * Checks which object a pool hands out, and when it is new, reused, rebuilt or refused. Each test
 * creates an inactive template in a test world, wraps it in pool settings and asks for objects. A
 * pooled object counts as free once it is inactive, so the tests give one back with
 * SetActive(false) instead of a release call. The id on Marker travels from template to copy and
 * shows which template a pooled object came from.
 */
#include <gtest/gtest.h>

#include "engine/assets/Registration.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/Modules/PoolManager/PoolManager.h"
#include "game/Modules/PoolManager/RuntimeGenericPool.h"

using namespace Vornay;
using engine::GameObject;
using engine::LogCapture;

namespace {

class Marker : public engine::Behaviour {
public:
    int id = 0;
    template <class V>
    void Fields(V& v) {
        v("id", id);
    }
};
ENGINE_COMPONENT(Marker);

struct PoolFixture : ::testing::Test {
    engine::TestWorld world;
    // The id is set before the object is switched off, and copies are expected to carry it. The
    // inactive template stays out of play while the objects handed out from it are active.
    GameObject* Template(const char* name, int id) {
        GameObject* t = world.Create(name);
        t->AddComponent<Marker>()->id = id;
        t->SetActive(false);
        return t;
    }
};

TEST_F(PoolFixture, SinglePoolWithoutGrowthRunsDryAndReusesReturnedObjects) {
    Pool pool(PoolSettings("bullets", Template("Bullet", 1), 2, false));
    // There is no Initialize call here: the first request sets the pool up by itself.
    GameObject* a = pool.GetPooledObject();
    GameObject* b = pool.GetPooledObject();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // Both entries are still active and growth is off, so the request gives null and adds nothing.
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    a->SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(), a);
}

TEST_F(PoolFixture, GrowthNamesAndPlacement) {
    Pool pool(PoolSettings("coins", Template("Coin", 1), 2, true));
    pool.Initialize();
    EXPECT_EQ(pool.pooledObjects()[0]->name(), "Coin(Clone) 1");
    EXPECT_EQ(pool.pooledObjects()[1]->name(), "Coin(Clone) 2");
    pool.GetPooledObject();
    pool.GetPooledObject();
    // Entries 1 and 2 are both active, so this request has to grow the pool. The added object is
    // the third, and its name gets an extra "e" before the number: "e3" where the initial ones
    // have plain "1" and "2".
    GameObject* third = pool.GetPooledObject(PooledObjectSettings().SetPosition(engine::Vector3(1, 2, 3)).SetLocalScale(2.0f));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->name(), "Coin(Clone) e3");
    EXPECT_EQ(third->transform()->position(), engine::Vector3(1, 2, 3));
    // The single scale factor 2 is applied to all three axes.
    EXPECT_EQ(third->transform()->localScale(), engine::Vector3(2, 2, 2));
    EXPECT_TRUE(third->activeSelf());
}

TEST_F(PoolFixture, DestroyedEntryIsRebuiltInPlace) {
    Pool pool(PoolSettings("fx", Template("Fx", 1), 2, false));
    pool.Initialize();
    engine::Object::Destroy(pool.pooledObjects()[0].Get());
    // The frame lets the destruction take effect, so the pool meets a dead entry on the next
    // request.
    world.Frame();
    GameObject* got = pool.GetPooledObject();
    ASSERT_NE(got, nullptr);
    // The replacement takes slot 0 and the size stays 2. Rebuilding a lost entry is not growth, so
    // it works although growth is off.
    EXPECT_EQ(pool.pooledObjects()[0].Get(), got);
    EXPECT_EQ(pool.pooledObjects().size(), 2u);
}

TEST_F(PoolFixture, MultiPoolDrawsByWeightAndRebuildsDestroyedEntries) {
    // A fixed seed makes the weighted draws the same on each run, so the count limits below cannot
    // fail by chance.
    engine::Random::InitState(42);
    Pool pool(PoolSettings("enemies", {MultiPoolTemplate(Template("A", 1), 1), MultiPoolTemplate(Template("B", 2), 1)}, 1, true));
    // Indexed by Marker id, which is 1 or 2 here; slot 0 stays unused.
    int counts[3] = {};
    for (int i = 0; i < 400; ++i) {
        GameObject* go = pool.GetPooledObject();
        ASSERT_NE(go, nullptr);
        ++counts[go->GetComponent<Marker>()->id];
        // Giving the object back before the next draw keeps the one entry per template free again.
        go->SetActive(false);
    }
    // Equal weights of 1 and 1 lead to about 200 draws each out of 400; 150 leaves room for
    // spread.
    EXPECT_GT(counts[1], 150);
    EXPECT_GT(counts[2], 150);

    // With weights 3 and 0 the second template must not be drawn, so each object has id 1.
    Pool firstOnly(PoolSettings("only", {MultiPoolTemplate(Template("A", 1), 3), MultiPoolTemplate(Template("B", 2), 0)}, 1, true));
    for (int i = 0; i < 50; ++i) {
        GameObject* go = firstOnly.GetPooledObject();
        EXPECT_EQ(go->GetComponent<Marker>()->id, 1);
        go->SetActive(false);
    }
    // The first index picks the template, the second the entry in that template's list.
    engine::Object::Destroy(firstOnly.multiPooledObjects()[0][0].Get());
    world.Frame();
    EXPECT_NE(firstOnly.GetPooledObject(), nullptr);
    // Growth is on here, so a size of 1 shows that the dead slot was refilled instead of a new
    // entry being appended.
    EXPECT_EQ(firstOnly.multiPooledObjects()[0].size(), 1u);

    LogCapture log;
    // The weights add up to 0, so the drawn value 1 lies beyond the sum. No template matches, and
    // the pool logs its name and returns null.
    Pool empty(PoolSettings("zero", {MultiPoolTemplate(Template("A", 1), 0)}, 1, true));
    EXPECT_EQ(empty.GetPooledObject(), nullptr);
    EXPECT_TRUE(log.Contains("[Pool Manager] Random value(1) is out of weights sum range at pool: \"zero\""));
}

TEST_F(PoolFixture, RecalculateWeightsSharesTheRemainderFirstComeFirst) {
    // The first entry is flagged to keep its 50. The other 50 is split among three: 50 / 3 is 16
    // with 2 left over, and the leftover goes one each to the earliest entries, giving 17, 17 and
    // 16. The total is 100.
    std::vector<MultiPoolTemplate> t = {{nullptr, 50, true}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}};
    RecalculateWeights(t);
    EXPECT_EQ(t[0].weight, 50);
    EXPECT_EQ(t[1].weight, 17);
    EXPECT_EQ(t[2].weight, 17);
    EXPECT_EQ(t[3].weight, 16);
}

TEST_F(PoolFixture, ManagerRegistersByNameAndRefusesDuplicates) {
    LogCapture log;
    // Asking before a manager component exists answers false.
    EXPECT_FALSE(PoolManager::PoolExists("x"));
    world.Create("Pools")->AddComponent<PoolManager>();
    Pool* first = PoolManager::AddPool(PoolSettings("bullets", Template("Bullet", 1), 1, true));
    ASSERT_NE(first, nullptr);
    // A taken name yields the pool registered first, so the caller gets a usable pointer even
    // though the add was refused and logged.
    EXPECT_EQ(PoolManager::AddPool(PoolSettings("bullets", Template("Other", 2), 5, false)), first);
    EXPECT_TRUE(log.Contains("[Pool manager] Adding a new pool failed. Name \"bullets\" already exists."));
    EXPECT_EQ(PoolManager::GetPoolByName("nope"), nullptr);
    EXPECT_TRUE(log.Contains("[PoolManager] Not found pool with name: 'nope'"));
    // The pool was added without a component type, so the typed lookup finds the name but cannot
    // convert it, and gives null.
    EXPECT_EQ(PoolManager::GetPoolByName<Marker>("bullets"), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("[PoolManager] Could not convert pool with name bullets to"));

    auto* generic = PoolManager::AddPool<Marker>(PoolSettings("markers", Template("M", 7), 2, true));
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(generic->GetPooledComponent()->id, 7);
    EXPECT_EQ(generic->pooledComponents.size(), 2u);
}

TEST_F(PoolFixture, MissingTemplateLogsAndStaysUninitialised) {
    LogCapture log;
    Pool pool(PoolSettings("none", nullptr, 2, true));
    // The missing template shows up as a null result and a log line, and the pool remains
    // uninitialised.
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    EXPECT_FALSE(pool.inited());
    EXPECT_TRUE(log.Contains("[PoolManager] There's no attached prefab at pool: \"none\""));
}

TEST_F(PoolFixture, RuntimeGenericPoolGrowsWithoutBound) {
    RuntimeGenericPool<Marker> pool(Template("R", 3), 1);
    Marker* a = pool.GetComponent();
    // The pool starts with one entry and the first is still in use, so the second request adds
    // another, already active, and the size becomes 2.
    Marker* b = pool.GetComponent();
    EXPECT_NE(a, b);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_EQ(pool.pooledComponents.size(), 2u);
}

}  // namespace
