/*
 * Turns authored JSON fixtures into assets, templates, clones and scenes, then checks the
 * resulting objects, and also covers JSON text written and read at run time. The probe types list
 * their fields in a Fields visitor, which is the path values take in and out, and the tests read
 * the members afterwards. The ContentTest cases share a static resource root, pointed at the
 * fixtures for each test, and a TestWorld whose frames they advance by hand. Broken authored
 * content is expected to throw, whereas the runtime reader returns a bool and keeps defaults. The
 * closing test covers world poses of clones under rect parents.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Registration.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"
#include "TestPaths.h"

using namespace engine;

namespace {

// Shotgun is 5 rather than 2, so a test that sees 5 in written JSON knows the declared value was
// stored and not the position in the list.
ENGINE_ENUM(WeaponKind, Pistol = 0, Rifle = 1, Shotgun = 5)

class TestWeaponData : public Asset {
public:
    float damage = 1.0f;
    WeaponKind kind = WeaponKind::Pistol;
    std::vector<int> levels;
    Color tint = Color::white;
    template <class V>
    void Fields(V& v) {
        v("damage", damage);
        v("kind", kind);
        v("levels", levels);
        v("tint", tint);
    }
};

// Holds one reference of each sort that building and cloning must resolve: a component, a
// GameObject, itself, a data asset and an event listener. The two counters are left out of Fields,
// so they are not authored and only CountFire and Awake move them.
class TestShooter : public Behaviour {
public:
    float speed = 1.0f;
    Ref<Transform> muzzle;
    Ref<GameObject> bullet;
    Ref<TestShooter> self;
    TestWeaponData* data = nullptr;
    AuthoredEvent<> onFire;
    int fired = 0;
    int awakeCount = 0;
    void CountFire() { ++fired; }
    void Awake() override { ++awakeCount; }
    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("muzzle", muzzle);
        v("bullet", bullet);
        v("self", self);
        v("data", data);
        v("onFire", onFire);
    }
};

ENGINE_ASSET(TestWeaponData);
ENGINE_COMPONENT(TestShooter);
// Makes CountFire reachable from content: the Gun's authored onFire listener is expected to raise
// fired through it.
ENGINE_METHOD(TestShooter, CountFire);

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(TEST_FIXTURES_DIR "/assets"); }
    // The root is static and outlives the fixture, so it is put back for tests that run later in
    // the same process.
    void TearDown() override { Resources::SetRoot(GAME_ASSETS_DIR); }
    TestWorld world;
};

TEST_F(ContentTest, DataAssetReadsFieldsEnumsByNameAndIsCached) {
    auto* w = Resources::Load<TestWeaponData>("data/Weapon");
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->damage, 12.5f);
    EXPECT_EQ(w->kind, WeaponKind::Rifle);
    EXPECT_EQ(w->levels, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(w->tint.g, 0.5f);
    // Compares addresses, not contents. Later tests rely on this sharing when they check a data
    // reference against a fresh Load.
    EXPECT_EQ(Resources::Load<TestWeaponData>("data/Weapon"), w);
}

TEST_F(ContentTest, BadContentNamesFileFieldAndExpectation) {
    struct Case {
        const char* path;
        const char* fragment;
    };
    // The fragments pin the message wording. The key 'damgae' is misspelled in the content itself
    // and quoted back by the error, so it must stay misspelled here.
    const Case cases[] = {
        {"bad/WrongType", "field 'damage': expected a number, got a string"},
        {"bad/UnknownField", "field 'damgae': unknown field"},
        {"bad/Malformed", "malformed JSON"},
        {"bad/BadEnum", "'Laser' is not a value of WeaponKind"},
    };
    for (const auto& c : cases) {
        try {
            Resources::Load<TestWeaponData>(c.path);
            // Reached only when Load returns without throwing. ADD_FAILURE does not leave the
            // function, so the remaining cases still run.
            ADD_FAILURE() << c.path << " loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(std::string(c.path) + ".json"), std::string::npos) << e.what();
        }
        // Nothing half-read stays behind.
        EXPECT_THROW(Resources::Load<TestWeaponData>(c.path), ContentError);
    }
}

TEST_F(ContentTest, MissingAssetLogsAndReturnsNull) {
    LogCapture log;
    EXPECT_EQ(Resources::Load<TestWeaponData>("data/Nothing"), nullptr);
    EXPECT_EQ(log.CountOf(LogType::Error), 1);
    // A path that climbs out of the root gives null, like an absent asset, instead of a
    // ContentError.
    EXPECT_EQ(Resources::Load<TestWeaponData>("../outside"), nullptr);
}

TEST_F(ContentTest, TemplateResolvesInFileReferencesAndNeverRuns) {
    GameObject* gun = Resources::LoadTemplate("prefabs/Gun");
    ASSERT_NE(gun, nullptr);
    auto* shooter = gun->GetComponent<TestShooter>();
    ASSERT_NE(shooter, nullptr);
    EXPECT_EQ(shooter->awakeCount, 0);
    EXPECT_EQ(shooter->muzzle.Get(), gun->transform()->Find("Barrel/Muzzle"));
    EXPECT_EQ(shooter->self.Get(), shooter);
    EXPECT_EQ(shooter->data, Resources::Load<TestWeaponData>("data/Weapon"));
    // A template is not part of any scene, so a lookup by name must not find it even while this
    // pointer to it is held.
    EXPECT_EQ(GameObject::Find("Gun"), nullptr);
    // Waking could also happen late, on a frame, so the count is read again after two of them.
    world.Frames(2);
    EXPECT_EQ(shooter->awakeCount, 0);
}

TEST_F(ContentTest, BadTemplatesFailWithPath) {
    EXPECT_THROW(Resources::LoadTemplate("bad/BadPath"), ContentError);
    try {
        Resources::LoadTemplate("bad/UnknownComponent");
        ADD_FAILURE();
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("unknown component type 'NoSuchThing'"), std::string::npos);
    }
}

TEST_F(ContentTest, InstantiateClonesTreeAndRemapsInnerReferences) {
    GameObject* gun = Resources::LoadTemplate("prefabs/Gun");
    GameObject* clone = Instantiate(gun, Vector3(10, 0, 0), Quaternion::identity);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Gun(Clone)");
    auto* shooter = clone->GetComponent<TestShooter>();
    EXPECT_EQ(shooter->awakeCount, 1);
    EXPECT_FLOAT_EQ(shooter->speed, 7.0f);
    EXPECT_EQ(shooter->muzzle.Get(), clone->transform()->Find("Barrel/Muzzle"));
    EXPECT_EQ(shooter->self.Get(), shooter);
    // The data asset lies outside the cloned tree, so both shooters share one object; the muzzle
    // and self references above point into the tree and are remapped.
    EXPECT_EQ(shooter->data, gun->GetComponent<TestShooter>()->data);
    // The root sits at (10, 0, 0) without rotation, so the muzzle's own offset of 1.5 along z is
    // added unchanged.
    EXPECT_TRUE(Vector3::Distance(shooter->muzzle->position(), Vector3(10, 0, 1.5f)) < 1e-5f);
    // The authored listener now targets the clone.
    shooter->onFire.Invoke();
    EXPECT_EQ(shooter->fired, 1);
    // Would be 1 if the cloned event still called the source's component.
    EXPECT_EQ(gun->GetComponent<TestShooter>()->fired, 0);
}

TEST_F(ContentTest, InstantiateOfLiveObjectKeepsOuterReferences) {
    GameObject* outside = world.Create("Outside");
    GameObject* go = world.Create("Live");
    auto* s = go->AddComponent<TestShooter>();
    s->bullet = outside;
    s->speed = 4.0f;
    // The enabled flag is not in TestShooter's Fields, so the copy has to carry it separately from
    // the authored values.
    s->SetEnabled(false);
    // Given a component, Instantiate returns the matching component on the copy rather than its
    // GameObject.
    auto* copy = Instantiate(s);
    EXPECT_EQ(copy->bullet.Get(), outside);
    EXPECT_FLOAT_EQ(copy->speed, 4.0f);
    EXPECT_FALSE(copy->enabled());
}

TEST_F(ContentTest, SceneLoadsByNameAndIndexWithTemplatesAndActivation) {
    Scene* scene = Engine::Get().LoadSceneNow("First");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->buildIndex(), 0);
    GameObject* player = GameObject::Find("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->tag(), "Player");
    EXPECT_NEAR(player->transform()->eulerAngles().y, 90.0f, 1e-3f);
    auto* shooter = player->GetComponent<TestShooter>();
    EXPECT_EQ(shooter->awakeCount, 1);
    EXPECT_EQ(shooter->muzzle->gameObject()->name(), "Hand");
    // The reference is to the shared template itself, not to a clone, which is why it equals what
    // LoadTemplate returns.
    EXPECT_EQ(shooter->bullet.Get(), Resources::LoadTemplate("prefabs/Gun"));
    GameObject* floorGun = GameObject::Find("FloorGun");
    ASSERT_NE(floorGun, nullptr);
    EXPECT_EQ(floorGun->GetComponent<TestShooter>()->muzzle->gameObject()->name(), "Muzzle");
    EXPECT_FLOAT_EQ(floorGun->transform()->position().x, 5.0f);
    EXPECT_EQ(GameObject::Find("Off"), nullptr);

    Scene* second = Engine::Get().LoadSceneNow(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->name(), "Second");
    // Loading the second scene replaces the first: its objects are gone and one scene stays
    // loaded.
    EXPECT_EQ(GameObject::Find("Player"), nullptr);
    EXPECT_EQ(Engine::Get().loadedSceneCount(), 1);
}

TEST_F(ContentTest, AsyncLoadHoldsAtNinetyPercentUntilActivationAllowed) {
    auto op = Engine::Get().LoadSceneAsync("Second");
    ASSERT_TRUE(op);
    // Must be cleared before the first frame runs, or the load could activate before the hold is
    // observed.
    op->allowSceneActivation = false;
    world.Frames(3);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    op->allowSceneActivation = true;
    world.Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(GameObject::Find("Second"), nullptr);
    EXPECT_EQ(Engine::Get().activeScene()->buildIndex(), 1);
}

// Not an Asset and not registered: a Fields visitor is enough for the runtime reader and writer.
struct SaveRecord {
    int level = 0;
    float volume = 1.0f;
    std::optional<std::string> nick;
    std::vector<float> values;
    WeaponKind kind = WeaponKind::Pistol;
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("volume", volume);
        v("nick", nick);
        v("values", values);
        v("kind", kind);
    }
};

TEST(RuntimeJsonTest, WritesCompactInDeclarationOrderWithShortestFloats) {
    SaveRecord r;
    r.level = 3;
    r.volume = 0.1f;
    r.values = {1.0f, 2.5f, 1.0f / 3.0f};
    r.kind = WeaponKind::Shotgun;
    // The unset nick is written as an empty string, whole floats keep ".0", and one third prints
    // the few digits that still identify the float. Shotgun appears as the number 5.
    EXPECT_EQ(ToJsonText(r), R"({"level":3,"volume":0.1,"nick":"","values":[1.0,2.5,0.33333334],"kind":5})");
}

TEST(RuntimeJsonTest, LenientReadKeepsDefaultsForMismatchesAndIgnoresUnknownKeys) {
    SaveRecord r;
    // The text in level is skipped and leaves 0, extra is ignored, and the result is still true
    // because the document itself is an object.
    EXPECT_TRUE(FromJsonText(R"({"level":"x","volume":0.5,"extra":1,"kind":1})", r));
    EXPECT_EQ(r.level, 0);
    EXPECT_FLOAT_EQ(r.volume, 0.5f);
    EXPECT_EQ(r.kind, WeaponKind::Rifle);
    EXPECT_FALSE(FromJsonText("{not json", r));
    // Valid JSON, but an array has no named fields to read, so it counts as a failure.
    EXPECT_FALSE(FromJsonText("[1,2]", r));
}

}  // namespace

namespace {

// The clone is parented and posed before it wakes; rect transforms place it by their parent's rect.
class PoseProbe : public engine::Behaviour {
public:
    // Keeps the position seen on waking; checking only the final position would miss a pose
    // applied after Awake.
    engine::Vector3 positionAtAwake;
    void Awake() override { positionAtAwake = transform()->position(); }
    template <class V>
    void Fields(V&) {}
};
ENGINE_COMPONENT(PoseProbe);

TEST(InstantiateTest, WorldPoseHoldsUnderRectParentsAndIsSeenInAwake) {
    engine::TestWorld world;
    GameObject* canvas = GameObject::CreateWith<engine::RectTransform>("Panel");
    auto* panel = static_cast<engine::RectTransform*>(canvas->transform());
    panel->SetSizeDelta(engine::Vector2(200, 100));
    GameObject* original = GameObject::CreateWith<engine::RectTransform>("Item");
    auto* item = static_cast<engine::RectTransform*>(original->transform());
    // Both anchors at (0, 0) tie the item to a corner of the panel, so its world position depends
    // on the 200 by 100 size set above.
    item->SetAnchorMin(engine::Vector2(0, 0));
    item->SetAnchorMax(engine::Vector2(0, 0));
    original->AddComponent<PoseProbe>();

    GameObject* clone = Instantiate(original, engine::Vector3(30, 40, 0), engine::Quaternion::identity, panel);
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(engine::Vector3::Distance(clone->transform()->position(), engine::Vector3(30, 40, 0)) < 1e-4f);
    EXPECT_TRUE(engine::Vector3::Distance(clone->GetComponent<PoseProbe>()->positionAtAwake, engine::Vector3(30, 40, 0)) < 1e-4f);

    // Moved away from the first clone's pose, so the next check can only pass if the copy keeps
    // the source's own world position.
    original->transform()->SetPosition(engine::Vector3(-5, 7, 0));
    GameObject* kept = Instantiate(original, panel, true);
    EXPECT_TRUE(engine::Vector3::Distance(kept->transform()->position(), engine::Vector3(-5, 7, 0)) < 1e-4f);
}

}  // namespace
