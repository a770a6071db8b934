/*
 * Attaches behaviours that write each callback into a shared journal, steps the world frame by
 * frame and compares the journal with the expected order. Creation, activation and destruction
 * call back at once, inside the call that causes them, while Start and the update callbacks wait
 * for a frame. Tests therefore clear the journal between phases to look at one of them alone.
 * Other tests cover time scaling, handles to destroyed objects, scene changes, lookup by name, and
 * the launch and quit notices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

// Shared by all recording behaviours in this file and emptied by the fixture's SetUp before each
// test.
std::vector<std::string> journal;

class Recorder : public Behaviour {
public:
    // An entry starting with "r." means the callback ran before the test assigned an id.
    std::string id = "r";
    void Awake() override { journal.push_back(id + ".Awake"); }
    void OnEnable() override { journal.push_back(id + ".OnEnable"); }
    void Start() override { journal.push_back(id + ".Start"); }
    void FixedUpdate() override { journal.push_back(id + ".FixedUpdate"); }
    void Update() override { journal.push_back(id + ".Update"); }
    void LateUpdate() override { journal.push_back(id + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(id + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(id + ".OnDestroy"); }
};

// If the object was active, Awake and OnEnable have already been journalled on return; under an
// inactive parent they come later. Recorders already on an active object would journal an
// OnDisable and OnEnable from the toggle.
Recorder* AddRecorder(GameObject* go, const std::string& id) {
    // The id must be known before Awake runs, so the object is inactive while it is added.
    const bool wasActive = go->activeSelf();
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->id = id;
    go->SetActive(wasActive);
    return r;
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    TestWorld world;
};

TEST_F(LifecycleTest, FirstFrameRunsStartThenFixedThenUpdateThenLate) {
    GameObject* go = world.Create("a");
    AddRecorder(go, "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    journal.clear();
    // 0.02 s is exactly one fixed step, so FixedUpdate appears once.
    world.Frame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    GameObject* go = world.Create("a");
    AddRecorder(go, "a");
    // A frame of no length gets Start out of the way without adding to the fixed-step time.
    world.Frame(0.0f);
    journal.clear();
    // The 0.01 s left over is carried on: with the next 0.03 s it makes 0.04 s, which is two more
    // steps.
    world.Frame(0.05f);  // 2 fixed steps of 0.02 fit into 0.05
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.FixedUpdate"), 2);
    journal.clear();
    world.Frame(0.03f);  // 0.08 total: 4 steps so far
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.FixedUpdate"), 2);

    Time::SetTimeScale(0.0f);
    journal.clear();
    world.Frames(5, 0.1f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.FixedUpdate"), 0);
    // Update keeps running at time scale 0; only the fixed steps stop.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Update"), 5);
}

TEST_F(LifecycleTest, DeltaIsCappedBeforeScalingAndUnscaledStaysReal) {
    // A 1 s frame is cut to a third of a second for deltaTime, while the unscaled value reports
    // the full second.
    world.Frame(1.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
    Time::SetTimeScale(0.5f);
    world.Frame(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButGetsNoStartOrUpdate) {
    GameObject* go = world.Create("a");
    // Inactive while the id and the enabled flag are set, so both are known when Awake runs.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->id = "a";
    r->SetEnabled(false);
    go->SetActive(true);
    world.Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake"}));
    journal.clear();
    // OnEnable and the postponed Start come now, and Awake is not repeated.
    r->SetEnabled(true);
    world.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveParentKeepsChildAsleepUntilActivated) {
    GameObject* parent = world.Create("p");
    parent->SetActive(false);
    GameObject* child = world.Create("c", parent->transform());
    AddRecorder(child, "c");
    world.Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    journal.clear();
    // The child's own active flag is untouched; losing an active parent is enough to disable it.
    parent->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsVisibleAtOnceAndFreedAtFrameEnd) {
    GameObject* go = world.Create("a");
    Recorder* r = AddRecorder(go, "a");
    GameObject* child = world.Create("child", go->transform());
    // Three handles, to see that destroying the object also ends its component and its child.
    Ref<GameObject> handle(go);
    Ref<Recorder> component(r);
    Ref<GameObject> childHandle(child);
    world.Frame();
    journal.clear();

    Object::Destroy(go);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_FALSE(childHandle);
    // Both callbacks ran inside Destroy, before any further frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    // The raw pointer stays readable until the end of the frame.
    EXPECT_EQ(go->name(), "a");
    Object::Destroy(go);  // a second destroy does nothing
    journal.clear();
    world.Frame();
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObject) {
    GameObject* go = world.Create("a");
    Recorder* r = AddRecorder(go, "a");
    world.Frame();
    Object::Destroy(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    journal.clear();
    world.Frame();
    EXPECT_TRUE(journal.empty());
    // Only the component was destroyed, so a fresh handle to its object is still valid.
    EXPECT_TRUE(Ref<GameObject>(go));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    GameObject* go = world.Create("a");
    Ref<GameObject> handle(go);
    Object::Destroy(go, 0.5f);
    // 0.45 s is short of the 0.5 s delay; the next 0.1 s brings it to 0.55 s and past it.
    world.RunFor(0.45f);
    EXPECT_TRUE(handle);
    world.RunFor(0.1f);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        bool done = false;
        void Update() override {
            // Without this guard every Update would add another Recorder.
            if (done) return;
            done = true;
            auto* r = gameObject()->AddComponent<Recorder>();
            r->id = "late";
        }
    };
    GameObject* go = world.Create("a");
    go->AddComponent<Spawner>();
    world.Frame();
    // Awake and OnEnable happen at AddComponent (its id is still the default then).
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    journal.clear();
    world.Frame();
    // Start comes ahead of the new component's other callbacks in its first full frame.
    EXPECT_EQ(journal.front(), "late.Start");
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndOthersStillRun) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    world.Create("t")->AddComponent<Thrower>();
    AddRecorder(world.Create("a"), "a");
    LogCapture log;
    world.Frame();
    EXPECT_EQ(log.CountOf(LogType::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("boom"));
    // The exception was caught per behaviour: the other object still had its Update in the same
    // frame.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "a.Update"), journal.end());
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSingleSceneChange) {
    GameObject* keep = world.Create("keep");
    Object::DontDestroyOnLoad(keep);
    GameObject* lose = world.Create("lose");
    Ref<GameObject> k(keep), l(lose);
    Engine& engine = Engine::Get();
    Scene* next = engine.CreateScene("Next");
    // Fetched before the switch, since activeScene would return the new scene afterwards.
    Scene* old = engine.activeScene();
    engine.SetActiveScene(next);
    engine.UnloadScene(old);
    EXPECT_TRUE(k);
    EXPECT_FALSE(l);
    EXPECT_EQ(GameObject::Find("keep"), keep);
}

TEST_F(LifecycleTest, FindSeesActiveObjectsOnlyAndHandlesPaths) {
    GameObject* root = world.Create("Canvas");
    GameObject* panel = world.Create("Panel", root->transform());
    EXPECT_EQ(GameObject::Find("Panel"), panel);
    EXPECT_EQ(GameObject::Find("Canvas/Panel"), panel);
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Panel"), nullptr);
    // Transform's Find still returns the inactive child, which GameObject's Find above skips.
    EXPECT_EQ(root->transform()->Find("Panel"), panel->transform());
}

TEST_F(LifecycleTest, RefEqualityIsIdentityAndSurvivesDeath) {
    GameObject* a = world.Create("a");
    Ref<GameObject> r1(a), r2(a);
    EXPECT_TRUE(r1 == r2);
    std::hash<Ref<GameObject>> h;
    // Taken while the object lives, to compare after its death: a Ref used as a key in a hash
    // container must keep its hash and equality.
    const auto before = h(r1);
    Object::Destroy(a);
    EXPECT_TRUE(r1 == r2);
    EXPECT_EQ(h(r1), before);
    // A dead handle equals null as well as its fellow handles, and using it throws instead of
    // reading the object.
    EXPECT_TRUE(r1 == nullptr);
    EXPECT_THROW((void)r1->name(), MissingReferenceException);
}

}  // namespace

namespace {

class FixedSpawner : public Behaviour {
public:
    bool spawned = false;
    // -1 marks a value that no fixed step has filled in yet.
    float timeInFixed = -1.0f;
    float deltaInFixed = -1.0f;
    void FixedUpdate() override {
        // Copied here because Time shows the fixed step's values only during FixedUpdate; the test
        // reads the frame's values after it.
        timeInFixed = Time::time();
        deltaInFixed = Time::deltaTime();
        if (spawned) return;
        spawned = true;
        auto* r = gameObject()->AddComponent<Recorder>();
        r->id = "spawned";
    }
};

// Components made in a fixed step start before this frame's Update; inside FixedUpdate the time
// values are the fixed step's.
TEST_F(LifecycleTest, StartedBeforeUpdateWhenCreatedInFixedStepAndFixedTimeInsideFixedUpdate) {
    auto* s = world.Create("s")->AddComponent<FixedSpawner>();
    world.Frame(0.0f);
    journal.clear();
    world.Frame(0.03f);  // one fixed step at 0.02, frame time 0.03
    EXPECT_FLOAT_EQ(s->timeInFixed, 0.02f);
    EXPECT_FLOAT_EQ(s->deltaInFixed, 0.02f);
    EXPECT_FLOAT_EQ(Time::time(), 0.03f);
    const auto start = std::find(journal.begin(), journal.end(), "spawned.Start");
    const auto update = std::find(journal.begin(), journal.end(), "spawned.Update");
    // Both entries must exist before their order means anything, as a missing one would compare as
    // the end iterator.
    ASSERT_NE(start, journal.end());
    ASSERT_NE(update, journal.end());
    EXPECT_LT(start, update);
}

class NoticeRecorder : public Behaviour {
public:
    void Start() override { journal.push_back("Start"); }
    void OnApplicationFocus(bool focus) override { journal.push_back(focus ? "focus" : "unfocus"); }
    void OnApplicationPause(bool paused) override { journal.push_back(paused ? "pause" : "unpause"); }
    void OnApplicationQuit() override { journal.push_back("quit"); }
};

TEST_F(LifecycleTest, LaunchNoticesFollowTheFirstStartsAndQuitSendsFocusLossAndPauseFirst) {
    world.Create("n")->AddComponent<NoticeRecorder>();
    // Launch does not send the notices itself; they arrive in the first frame, after Start.
    Engine::Get().Launch();
    world.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"Start", "focus", "unpause"}));
    journal.clear();
    Engine::Get().Quit();
    // Quit sends all three at once, without needing another frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"unfocus", "pause", "quit"}));
}

}  // namespace
