/*
 * Pins down which trigger messages arrive, to whom and on which step. Each test places overlapping
 * or moving objects, runs a known number of steps and compares the lines that ContactLogger wrote
 * to the shared log. A pair gets one enter, then stays, then an exit when the shapes separate, but
 * no exit when one side is disabled, deactivated or destroyed. Layers come from the game's
 * settings, so the layer given to Make decides whether two objects can meet at all. The log is
 * static, so it is cleared around tests and between cases.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;

namespace {

class TriggerMessagesTest : public ::testing::Test {
protected:
    // Lines left by an earlier test would otherwise be counted in this one.
    void SetUp() override { Log().clear(); }
    void TearDown() override { Log().clear(); }
    TestWorld world;
};

// An enemy as the game sets it up: a kinematic body without gravity and a trigger capsule.
GameObject* Enemy(TestWorld& world, const std::string& name, const Vector3& at) {
    GameObject* e = Make(world, name, at, "Enemy");
    e->SetTag("Enemy");
    // The capsule is a trigger, so the enemy reports trigger messages and not collisions, even
    // against solid colliders.
    Capsule(e, 0.5f, 2.0f, true);
    Kinematic(e);
    e->AddComponent<ContactLogger>();
    return e;
}

TEST_F(TriggerMessagesTest, BulletFlyingThroughAnEnemyGetsOneEnterStaysAndOneExit) {
    GameObject* enemy = Enemy(world, "Enemy", {0, 0, 5});
    GameObject* bullet = Make(world, "Bullet", {0, 0, 0}, "Bullet");
    Sphere(bullet, 0.1f, true);
    Kinematic(bullet);
    auto* logger = bullet->AddComponent<ContactLogger>();
    bullet->AddComponent<ZMover>()->speed = 9.0f;  // 0.18 per step: touches at step 25 (z = 4.5)

    // Sixty steps carry the bullet to z 10.8, well past the enemy, so the exit falls inside the
    // run.
    world.Frames(60, kStep);
    const auto lines = Take();
    // Both objects have a logger, so each side of the pair must report exactly once.
    EXPECT_EQ(Count(lines, "Bullet trigger-enter Enemy"), 1);
    EXPECT_EQ(Count(lines, "Enemy trigger-enter Bullet"), 1);
    EXPECT_EQ(Count(lines, "Bullet trigger-exit Enemy"), 1);
    EXPECT_EQ(Count(lines, "Enemy trigger-exit Bullet"), 1);
    // Overlapping from z 4.5 to 5.5 (capsule radius 0.5 plus bullet radius 0.1 either side).
    EXPECT_EQ(Count(lines, "Bullet trigger-stay Enemy"), 6);
    ASSERT_EQ(logger->enterTimes.size(), 1u);
    // 25 steps of 0.02 make 0.5, so Time::time() inside the message already includes the step
    // being run.
    EXPECT_FLOAT_EQ(logger->enterTimes[0], 0.5f);  // the physics step's own time
    EXPECT_TRUE(enemy->activeInHierarchy());
}

TEST_F(TriggerMessagesTest, DetectorGrownFromZeroReportsWhatIsInsideAndShrinkingReportsExits) {
    // The player has a body but no collider. The detector is a child without a body, so its
    // contacts belong to the player's body.
    GameObject* player = Make(world, "Player", {0, 0, 0}, "Player");
    Kinematic(player);
    player->AddComponent<ContactLogger>();
    GameObject* detectorObject = Make(world, "Detector", {0, 0, 0}, "Trigger", player->transform());
    SphereCollider* detector = Sphere(detectorObject, 0.0f, true);
    detectorObject->AddComponent<ContactLogger>();
    Enemy(world, "Near", {3, 0, 0});
    Enemy(world, "Far", {0, 0, 8});

    world.Frames(3, kStep);
    // A radius of zero touches nothing here, and the detector waits without any message.
    EXPECT_TRUE(Take().empty());

    // Near's surface starts at 3 - 0.5 = 2.5, within 4, while Far's starts at 7.5, out of reach.
    detector->SetRadius(4.0f);
    world.Frame(kStep);
    auto lines = Take();
    EXPECT_EQ(Count(lines, "Detector trigger-enter Near"), 1);
    EXPECT_EQ(Count(lines, "Near trigger-enter Detector"), 1);
    // The body's own object hears what its child's collider touches.
    EXPECT_EQ(Count(lines, "Player trigger-enter Near"), 1);
    EXPECT_EQ(Count(lines, "Detector trigger-enter Far"), 0);

    // Shrinking counts as moving apart, so an exit is sent. Disabling the collider would end the
    // pair in silence.
    detector->SetRadius(0.0f);
    world.Frame(kStep);
    lines = Take();
    EXPECT_EQ(Count(lines, "Detector trigger-exit Near"), 1);

    // The exit closed the earlier pair, so Near enters again along with Far, whose surface at 7.5
    // is now inside 10.
    detector->SetRadius(10.0f);
    world.Frame(kStep);
    lines = Take();
    EXPECT_EQ(Count(lines, "Detector trigger-enter Near"), 1);
    EXPECT_EQ(Count(lines, "Detector trigger-enter Far"), 1);
}

TEST_F(TriggerMessagesTest, LeavingTheWorldEndsPairsSilentlyAndComingBackGivesFreshEnters) {
    struct Case {
        const char* name;
        // Takes both the object and its collider, so one table can hold cases that act on either.
        std::function<void(GameObject* item, Collider* collider)> leave;
        std::function<void(GameObject* item, Collider* collider)> comeBack;  // empty: gone for good
    };
    const Case cases[] = {
        {"deactivate", [](GameObject* g, Collider*) { g->SetActive(false); },
         [](GameObject* g, Collider*) { g->SetActive(true); }},
        {"disable collider", [](GameObject*, Collider* c) { c->SetEnabled(false); },
         [](GameObject*, Collider* c) { c->SetEnabled(true); }},
        {"destroy collider", [](GameObject*, Collider* c) { Object::Destroy(c); }, nullptr},
        {"destroy object", [](GameObject* g, Collider*) { Object::Destroy(g); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A world per case keeps the objects of one case from touching those of the next. They all
        // stand near the origin.
        TestWorld fresh;
        Log().clear();
        GameObject* player = Make(fresh, "Player", {0, 0, 0}, "Player");
        Sphere(player, 1.0f);
        Kinematic(player);
        player->AddComponent<ContactLogger>();
        GameObject* item = Make(fresh, "Item", {0.5f, 0, 0}, "Item");
        Collider* trigger = Sphere(item, 0.5f, true);
        fresh.Frames(2, kStep);
        auto lines = Take();
        // The pair must exist before it can be ended. Without this check the zero counts below
        // would pass even if nothing had ever touched.
        ASSERT_EQ(Count(lines, "Player trigger-enter Item"), 1);

        c.leave(item, trigger);
        fresh.Frames(2, kStep);
        lines = Take();
        // The shapes still overlap in space, so a missing exit shows that leaving the world is
        // treated differently from moving away.
        EXPECT_EQ(Count(lines, "Player trigger-exit Item"), 0);
        EXPECT_EQ(Count(lines, "Player trigger-stay Item"), 0);
        // An empty std::function converts to false. In those cases the collider or its object was
        // destroyed, so neither pointer may be used again.
        if (!c.comeBack) continue;
        c.comeBack(item, trigger);
        fresh.Frame(kStep);
        lines = Take();
        // Coming back starts a new pair, so an enter is sent although nothing has moved.
        EXPECT_EQ(Count(lines, "Player trigger-enter Item"), 1);
    }
}

TEST_F(TriggerMessagesTest, EnablingAColliderThatStartedDisabledStillLeavesOnDeactivation) {
    GameObject* player = Make(world, "Player", {0, 0, 0}, "Player");
    Sphere(player, 1.0f);
    Kinematic(player);
    player->AddComponent<ContactLogger>();
    GameObject* item = Make(world, "Item", {0.5f, 0, 0}, "Item");
    Collider* trigger = Sphere(item, 0.5f, true);
    // Disabled before the first step, so the collider joins the physics world later than its
    // object does. Deactivation has to remove it all the same.
    trigger->SetEnabled(false);
    world.Frame(kStep);
    trigger->SetEnabled(true);
    world.Frame(kStep);
    EXPECT_EQ(Count(Take(), "Player trigger-enter Item"), 1);
    item->SetActive(false);
    world.Frame(kStep);
    EXPECT_TRUE(Take().empty());
    // The game's settings let queries hit triggers, so an empty result means that the collider is
    // really gone and was not just filtered out.
    EXPECT_TRUE(Physics::OverlapSphere({0.5f, 0, 0}, 0.1f, LayerMask::GetMask({"Item"})).empty());
}

TEST_F(TriggerMessagesTest, APairNeedsABodyOnOneSideAndSolidKinematicPairsStaySilent) {
    struct Case {
        const char* name;
        bool firstBody;
        bool firstTrigger;
        bool secondBody;
        bool secondTrigger;
        const char* expected;  // the first object's message on the step they meet, or "" for none
    };
    // A message needs a body on at least one side and a trigger on at least one side. The first
    // row lacks a body, and the last two lack a trigger.
    const Case cases[] = {
        {"static trigger, static solid", false, true, false, false, ""},
        {"static trigger, kinematic solid", false, true, true, false, "A trigger-enter B"},
        {"kinematic trigger, static trigger", true, true, false, true, "A trigger-enter B"},
        {"kinematic solid, kinematic solid", true, false, true, false, ""},
        {"kinematic solid, static solid", true, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld fresh;
        Log().clear();
        GameObject* a = Make(fresh, "A", {0, 0, 0});
        Sphere(a, 0.5f, c.firstTrigger);
        if (c.firstBody) Kinematic(a);
        a->AddComponent<ContactLogger>();
        // Two spheres of radius 0.5 at a distance of 0.6 overlap by 0.4, so silence in a row comes
        // from the rule and not from a gap.
        GameObject* b = Make(fresh, "B", {0.6f, 0, 0});
        Sphere(b, 0.5f, c.secondTrigger);
        if (c.secondBody) Kinematic(b);
        fresh.Frame(kStep);
        const auto lines = Take();
        if (*c.expected) {
            // Compares the whole log, so a stay or a collision message on the same step would fail
            // too. B has no logger and adds no line.
            EXPECT_EQ(lines, std::vector<std::string>{c.expected});
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
}

TEST_F(TriggerMessagesTest, LayerMatrixOffStopsContactsButNotQueries) {
    // The settings already keep player bullets away from the player.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layer("Bullet"), Layer("Player")));
    // Changes the matrix while the program runs, on top of what the settings file said. The pair
    // is turned on again below.
    Physics::IgnoreLayerCollision(Layer("Item"), Layer("Player"));

    GameObject* player = Make(world, "Player", {0, 0, 0}, "Player");
    Capsule(player, 0.5f, 2.0f);
    Kinematic(player);
    player->AddComponent<ContactLogger>();
    GameObject* bullet = Make(world, "Bullet", {0.2f, 0, 0}, "Bullet");
    Sphere(bullet, 0.2f, true);
    Kinematic(bullet);
    GameObject* coin = Make(world, "Coin", {-0.2f, 0, 0}, "Item");
    Sphere(coin, 0.2f, true);
    world.Frames(3, kStep);
    EXPECT_TRUE(Take().empty());
    // Finds the player, the bullet and the coin. A query looks at its own mask and does not
    // consult the collision matrix.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f).size(), 3u);

    // Turning a pair back on takes effect at the next step.
    Physics::IgnoreLayerCollision(Layer("Item"), Layer("Player"), false);
    world.Frame(kStep);
    // The coin is the one new contact. The bullet overlaps the player as well, but that pair is
    // still ignored by the settings.
    EXPECT_EQ(Take(), std::vector<std::string>{"Player trigger-enter Coin"});
}

TEST_F(TriggerMessagesTest, LayerChangeAtRunTimeIsFollowed) {
    GameObject* player = Make(world, "Player", {0, 0, 0}, "Player");
    Capsule(player, 0.5f, 2.0f);
    Kinematic(player);
    player->AddComponent<ContactLogger>();
    GameObject* shot = Make(world, "Shot", {0.2f, 0, 0}, "Bullet");
    Sphere(shot, 0.2f, true);
    world.Frame(kStep);
    EXPECT_TRUE(Take().empty());
    // Nothing moves, so the new layer is the sole reason for the enter: Bullet ignores Player, and
    // EnemyBullet does not. The shot has no body, and the player's is enough for the pair.
    shot->SetLayer(Layer("EnemyBullet"));
    world.Frame(kStep);
    EXPECT_EQ(Take(), std::vector<std::string>{"Player trigger-enter Shot"});
}

TEST_F(TriggerMessagesTest, ReparentingUnderABodyAttachesTheCollider) {
    GameObject* crate = Make(world, "Crate", {0, 0, 0}, "Obstacle");
    Box(crate, {1, 1, 1});
    crate->AddComponent<ContactLogger>();
    GameObject* player = Make(world, "Player", {5, 0, 0}, "Player");
    Kinematic(player);
    player->AddComponent<ContactLogger>();
    // The sphere reaches from x 0 to 1 and the crate ends at 0.5, so they overlap from the start.
    GameObject* magnet = Make(world, "Magnet", {0.5f, 0, 0});
    Sphere(magnet, 0.5f, true);
    world.Frame(kStep);
    EXPECT_TRUE(Take().empty());  // two static colliders never meet

    // Passing true keeps the world position. The magnet stays at x 0.5 on the crate although its
    // new parent stands at x 5, and what changes is that it now has a body.
    magnet->transform()->SetParent(player->transform(), true);
    world.Frame(kStep);
    const auto lines = Take();
    EXPECT_EQ(Count(lines, "Crate trigger-enter Magnet"), 1);
    // The player is far from the crate and hears about it because its body owns the magnet's
    // collider.
    EXPECT_EQ(Count(lines, "Player trigger-enter Crate"), 1);
}

class Thrower : public Behaviour {
public:
    void OnTriggerEnter(Collider*) override { throw std::runtime_error("boom"); }
};

TEST_F(TriggerMessagesTest, MessagesReachDisabledComponentsAndSurviveExceptions) {
    GameObject* player = Make(world, "Player", {0, 0, 0}, "Player");
    Sphere(player, 1.0f);
    Kinematic(player);
    player->AddComponent<Thrower>();
    // Disabling the logger does not silence it: trigger messages ignore the component's enabled
    // flag.
    player->AddComponent<ContactLogger>()->SetEnabled(false);
    GameObject* coin = Make(world, "Coin", {0.5f, 0, 0}, "Item");
    Sphere(coin, 0.5f, true);
    coin->AddComponent<ContactLogger>();
    LogCapture log;
    world.Frame(kStep);
    const auto lines = Take();
    EXPECT_EQ(Count(lines, "Player trigger-enter Coin"), 1);
    EXPECT_EQ(Count(lines, "Coin trigger-enter Player"), 1);
    // The exception is caught and logged once, with the class and method name. The two lines above
    // show that the other receivers still got their message.
    EXPECT_EQ(log.CountOf(LogType::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("Thrower.OnTriggerEnter"));
}

class DeactivateOtherOnEnter : public Behaviour {
public:
    void OnTriggerEnter(Collider* other) override { other->gameObject()->SetActive(false); }
};

TEST_F(TriggerMessagesTest, AnObjectDeactivatedByAnEarlierMessageGetsNoMoreMessages) {
    GameObject* bullet = Make(world, "Bullet", {0, 0, 0}, "Bullet");
    Sphere(bullet, 1.0f, true);
    Kinematic(bullet);
    bullet->AddComponent<ContactLogger>();
    // The first enemy switches the bullet off, as a bullet that stops at its first hit does.
    GameObject* first = Enemy(world, "First", {0.5f, 0, 0});
    // This makes the delivery order matter: First is created before Second, and the test relies on
    // its pair being handled first.
    first->AddComponent<DeactivateOtherOnEnter>();
    Enemy(world, "Second", {-0.5f, 0, 0});
    world.Frame(kStep);
    const auto lines = Take();
    EXPECT_EQ(Count(lines, "First trigger-enter Bullet"), 1);
    // Both pairs began on the same step, so Second's messages were already due when the bullet
    // went inactive. The active state is therefore checked at delivery and not just when contacts
    // are found.
    EXPECT_EQ(Count(lines, "Bullet trigger-enter Second"), 0);
    EXPECT_EQ(Count(lines, "Second trigger-enter Bullet"), 0);
    EXPECT_FALSE(bullet->activeSelf());
}

}  // namespace

namespace {

// `enabled` gates the frame callbacks only: a disabled component still hears its triggers.
TEST(TriggerMessagesSettledTest, DisabledComponentStillGetsTriggerMessagesInactiveObjectGetsNone) {
    // This test has no fixture, so it clears the shared log itself at both ends.
    Log().clear();
    TestWorld world;
    GameObject* zone = Make(world, "Zone", {0, 0, 0});
    Sphere(zone, 1.0f, true);
    Kinematic(zone);
    auto* disabled = zone->AddComponent<ContactLogger>();
    disabled->SetEnabled(false);
    GameObject* crate = Make(world, "Crate", {0, 0, 0.5f});
    Box(crate, {1, 1, 1});
    world.Frames(2, kStep);
    // Reads the log without emptying it, so the stay from the second step remains until the clear
    // below.
    EXPECT_EQ(Count(Log(), "Zone trigger-enter Crate"), 1);

    Log().clear();
    zone->SetActive(false);
    world.Frames(3, kStep);
    EXPECT_TRUE(Log().empty());  // deactivating sends no exit, and nothing after
    Log().clear();
}

}  // namespace
