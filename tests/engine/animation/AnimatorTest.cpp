/*
 * Steps animators through fixed frame times and checks which state they are in, how far its clip
 * has run and which clip events have fired. Some tests spawn the enemy prefab from the fixture
 * folder, others build small controllers in code whose states often have no clip. Events reach the
 * two receiver components below by method name, and these record what they heard for the tests to
 * compare. Inputs such as triggers, parameters and Play calls are set between frames and take
 * effect in the next one, so the number of frames in each test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/Rig.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Registration.h"
#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "TestPaths.h"

using namespace engine;

namespace {

// The values leave a gap between 1 and 9, so LeftHit cannot be mistaken for a position in the
// list.
ENGINE_ENUM(TestCallbackType, Hit = 0, HitFinish = 1, LeftHit = 9)

// Forwards the clips' parameterless receivers as one enum, as the enemies' models do.
class TestEnemyCallbacks : public Behaviour {
public:
    // What the animator reported at the moment of the callback. It is copied here because the
    // state may have changed by the time the frame is over.
    struct Call {
        TestCallbackType type;
        float normalizedTime;
        std::string state;
    };
    std::vector<Call> calls;

    void OnHitCallback() { OnAnimatorCallback(TestCallbackType::Hit); }
    void OnHitFinishCallback() { OnAnimatorCallback(TestCallbackType::HitFinish); }
    // Registered as a method too, so a clip event can call it directly with the enum as its
    // argument instead of going through the two receivers above. It reads layer 0 even when the
    // event comes from a clip on another layer, so time and state describe the base layer only.
    void OnAnimatorCallback(TestCallbackType type) {
        const auto* animator = GetComponent<Animator>();
        const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        calls.push_back({type, info.normalizedTime, info.IsName("Attack") ? "Attack" : "other"});
    }
};

// One method per argument kind an event can carry.
class ArgumentReceiver : public Behaviour {
public:
    // Entries stand in the order the events arrived, each with the kind of argument received, so
    // one comparison checks order, choice of method and value.
    std::vector<std::string> heard;
    void TakesInt(int v) { heard.push_back("int " + std::to_string(v)); }
    // std::to_string prints a float with six decimals, so 0.5 is recorded as "float 0.500000".
    void TakesFloat(float v) { heard.push_back("float " + std::to_string(v)); }
    void TakesString(std::string v) { heard.push_back("string " + v); }
    void TakesNothing() { heard.emplace_back("nothing"); }
};

// The enemy prefab brings this component with it, while ArgumentReceiver is added from code. The
// methods of both are registered because events find them by name.
ENGINE_COMPONENT(TestEnemyCallbacks);
ENGINE_METHOD(TestEnemyCallbacks, OnHitCallback);
ENGINE_METHOD(TestEnemyCallbacks, OnHitFinishCallback);
ENGINE_METHOD(TestEnemyCallbacks, OnAnimatorCallback);
ENGINE_METHOD(ArgumentReceiver, TakesInt);
ENGINE_METHOD(ArgumentReceiver, TakesFloat);
ENGINE_METHOD(ArgumentReceiver, TakesString);
ENGINE_METHOD(ArgumentReceiver, TakesNothing);

// Four steps reach the 0.5 s event of the attack clip, and eight reach its end at 1 s.
constexpr float kStep = 0.125f;  // exact in binary, so clip times land on event times

// A null clip is allowed: the tests use such states where only the transitions matter.
AnimatorState MakeState(const std::string& name, AnimationClip* clip, std::vector<AnimatorStateTransition> transitions = {}) {
    AnimatorState s;
    s.name = name;
    s.motion = clip;
    s.transitions = std::move(transitions);
    return s;
}

AnimatorControllerLayer MakeLayer(std::vector<AnimatorState> states) {
    AnimatorControllerLayer l;
    l.states = std::move(states);
    return l;
}

AnimatorControllerParameter MakeParameter(const std::string& name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = name;
    p.type = type;
    return p;
}

class AnimatorTest : public ::testing::Test {
protected:
    // The resource root is shared by the whole program, so TearDown puts the game's own assets
    // back for the tests that follow.
    void SetUp() override { Resources::SetRoot(TEST_FIXTURES_DIR "/animation"); }
    void TearDown() override { Resources::SetRoot(GAME_ASSETS_DIR); }

    GameObject* SpawnEnemy() { return Instantiate(Resources::LoadTemplate("prefabs/Enemy")); }

    // A controller made in code (owned by the test).
    AnimatorController* Controller(std::vector<AnimatorControllerParameter> parameters,
                                   std::vector<AnimatorControllerLayer> layers) {
        // The returned pointer stays valid when the vector grows, since only the unique_ptrs move
        // and not the controllers they hold.
        owned.push_back(std::make_unique<AnimatorController>());
        owned.back()->Set(std::move(parameters), std::move(layers));
        return owned.back().get();
    }

    // Declared before world and therefore destroyed after it, so the controllers outlive the
    // animators that point at them.
    std::vector<std::unique_ptr<AnimatorController>> owned;
    TestWorld world;
};

// The hash is returned as a signed int, so the expected values are cast before the comparison:
// 0xE8B7BE43 is above the largest int and becomes negative. 0xCBF43926 is the well-known check
// value of CRC-32 for "123456789".
TEST(AnimatorHashTest, StringToHashIsTheCrc32OfTheName) {
    struct Case {
        const char* text;
        unsigned int crc;
    };
    for (const Case& c : {Case{"", 0u}, Case{"a", 0xE8B7BE43u}, Case{"123456789", 0xCBF43926u}}) {
        EXPECT_EQ(Animator::StringToHash(c.text), static_cast<int>(c.crc)) << c.text;
    }
}

// The frame that takes the trigger enters Attack at time 0 and does not advance it. Three more
// frames bring the clip to 0.375 s, the fourth to 0.5 s where the hit event fires, and four more
// to 1 s.
TEST_F(AnimatorTest, ClipEventsFireAtTheirTimeAndExitTimeReturnsToTheDefaultState) {
    GameObject* enemy = SpawnEnemy();
    auto* animator = enemy->GetComponent<Animator>();
    auto* callbacks = enemy->GetComponent<TestEnemyCallbacks>();
    world.Frame(kStep);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    animator->SetTrigger("Attack");
    world.Frame(kStep);
    const AnimatorStateInfo attack = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(attack.IsName("Attack"));
    // A state answers to its short name and to its full path, which starts with the layer's name.
    EXPECT_TRUE(attack.IsName("Base Layer.Attack"));
    EXPECT_TRUE(attack.IsTag("Busy"));
    EXPECT_FLOAT_EQ(attack.length, 1.0f);
    EXPECT_EQ(attack.shortNameHash, Animator::StringToHash("Attack"));
    EXPECT_FALSE(animator->GetBool("Attack")) << "the transition consumes its trigger";

    world.Frames(3, kStep);
    EXPECT_TRUE(callbacks->calls.empty()) << "nothing before 0.5 s into the clip";
    world.Frame(kStep);
    ASSERT_EQ(callbacks->calls.size(), 1u);
    EXPECT_EQ(callbacks->calls[0].type, TestCallbackType::Hit);
    EXPECT_FLOAT_EQ(callbacks->calls[0].normalizedTime, 0.5f);

    world.Frames(3, kStep);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    world.Frame(kStep);  // the clip ends: the finish event, then back to Idle by exit time
    ASSERT_EQ(callbacks->calls.size(), 2u);
    EXPECT_EQ(callbacks->calls[1].type, TestCallbackType::HitFinish);
    // The recorded state shows the order within the frame: the finish event is sent while Attack
    // is still current, and only then does the animator return to Idle.
    EXPECT_EQ(callbacks->calls[1].state, "Attack");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // Sixteen steps are 2 s, the full length of the Idle clip.
    world.Frames(16, kStep);
    EXPECT_EQ(callbacks->calls.size(), 2u) << "Idle plays no events";
}

// Each case builds a two-state controller with one condition between A and B and asks whether a
// single frame moves it. The cases on the threshold itself show that Greater and Less are strict:
// 0.5 is not greater than 0.5, and 3 is not less than 3.
TEST_F(AnimatorTest, ConditionsCompareEachParameterKindWithItsThreshold) {
    using Mode = AnimatorConditionMode;
    using Type = AnimatorControllerParameterType;
    struct Case {
        Type type;
        Mode mode;
        // Threshold and value are floats for every kind of parameter; the setters below turn the
        // value into a bool or an int where the type needs it.
        float threshold;
        float value;
        bool moves;
    };
    const Case cases[] = {
        {Type::Bool, Mode::If, 0, 1, true},        {Type::Bool, Mode::If, 0, 0, false},
        {Type::Bool, Mode::IfNot, 0, 0, true},     {Type::Float, Mode::Greater, 0.5f, 0.6f, true},
        {Type::Float, Mode::Greater, 0.5f, 0.5f, false}, {Type::Float, Mode::Less, 0.5f, 0.4f, true},
        {Type::Int, Mode::Equals, 3, 3, true},     {Type::Int, Mode::Equals, 3, 2, false},
        {Type::Int, Mode::NotEqual, 3, 2, true},   {Type::Int, Mode::Greater, 3, 4, true},
        {Type::Int, Mode::Less, 3, 3, false},
    };
    for (const Case& c : cases) {
        AnimatorStateTransition t;
        t.destinationState = "B";
        // With no blend time the move is complete within the frame, so B is already the current
        // state when it is checked.
        t.duration = 0.0f;
        AnimatorCondition cond;
        cond.mode = c.mode;
        cond.parameter = "p";
        cond.threshold = c.threshold;
        t.conditions = {cond};
        auto* controller = Controller({MakeParameter("p", c.type)},
                                      {MakeLayer({MakeState("A", nullptr, {t}), MakeState("B", nullptr)})});
        auto* animator = world.Create("a")->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        // The value is set after the controller is assigned, because a new controller starts from
        // its defaults. Only the setter of the matching type is called, since another would be
        // reported and ignored.
        if (c.type == Type::Bool) animator->SetBool("p", c.value != 0.0f);
        if (c.type == Type::Float) animator->SetFloat("p", c.value);
        if (c.type == Type::Int) animator->SetInteger("p", static_cast<int>(c.value));
        world.Frame(kStep);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).IsName("B"), c.moves)
            << "type " << EnumToString(c.type) << " mode " << EnumToString(c.mode) << " value " << c.value;
    }
}

// An exit time is a point to be passed, not a threshold to be beyond. Setting the parameter at
// 0.75 therefore does nothing at once, although 0.75 is past 0.5; the move waits until the second
// loop reaches 1.5.
TEST_F(AnimatorTest, ExitTimeBelowOneComesRoundEveryLoopUntilTheConditionsHold) {
    AnimationClip* loop = AnimationClip::Create(1.0f, true);
    AnimatorStateTransition t;
    t.destinationState = "B";
    t.hasExitTime = true;
    t.exitTime = 0.5f;
    t.duration = 0.0f;
    AnimatorCondition cond;
    // The mode is left at its default, which for this bool parameter means that it has to be true.
    cond.parameter = "go";
    t.conditions = {cond};
    auto* animator = world.Create("a")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(Controller({MakeParameter("go", AnimatorControllerParameterType::Bool)},
                                                      {MakeLayer({MakeState("A", loop, {t}), MakeState("B", nullptr)})}));
    world.Frames(6, kStep);  // 0.75: the first exit point passed without the condition
    animator->SetBool("go", true);
    world.Frames(5, kStep);  // 1.375
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
    world.Frame(kStep);  // 1.5: the next loop's exit point
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("B"));
}

// The frame that takes the trigger starts the blend with B at 0, the second brings B to 0.125 and
// the third to 0.25, which ends it. A state without a clip counts as one second long here, so its
// normalized time equals its seconds.
TEST_F(AnimatorTest, BlendedTransitionRunsBothStatesForItsDuration) {
    AnimatorStateTransition t;
    t.destinationState = "B";
    t.duration = 0.25f;
    AnimatorCondition cond;
    cond.parameter = "go";
    t.conditions = {cond};
    auto* animator = world.Create("a")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(Controller({MakeParameter("go", AnimatorControllerParameterType::Trigger)},
                                                      {MakeLayer({MakeState("A", nullptr, {t}), MakeState("B", nullptr)})}));
    animator->SetTrigger("go");
    world.Frame(kStep);
    EXPECT_TRUE(animator->IsInTransition(0));
    // While the blend runs, the state being left is still the current one, and the one being
    // entered is found through the next-state call.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("B"));
    world.Frame(kStep);
    EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.125f);
    world.Frame(kStep);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("B"));
    // B keeps the time it gathered during the blend and does not start again when it becomes
    // current.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, PlayJumpsOnTheNamedLayerAtTheNextStep) {
    auto* animator = SpawnEnemy()->GetComponent<Animator>();
    const int shooting = animator->GetLayerIndex("Shooting");
    EXPECT_EQ(shooting, 1);
    // An unknown layer name gives -1 and not an error.
    EXPECT_EQ(animator->GetLayerIndex("Legs"), -1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(shooting), 0.5f);

    animator->Play("Shot", shooting, 0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(shooting).IsName("Empty")) << "applied by the next step";
    world.Frame(kStep);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(shooting).IsName("Shot"));
    // Unlike a transition, which enters its state at 0, a Play is applied and then advanced in the
    // same step: 0.125 s of a 0.4 s clip is 0.3125.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(shooting).normalizedTime, kStep / 0.4f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "other layers go on";

    world.Frame(kStep);
    animator->Play("Shot");  // already playing, no time given: it goes on
    world.Frame(kStep);
    // Three steps in a row give 0.9375, which shows that the second Play did not restart the clip.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(shooting).normalizedTime, 3 * kStep / 0.4f);
    animator->Play(Animator::StringToHash("Shooting.Shot"), shooting, 0.0f);  // restart by full path
    world.Frame(kStep);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(shooting).normalizedTime, kStep / 0.4f);

    // The capture starts just before the bad call; an unknown state is reported straight away,
    // without waiting for a frame.
    LogCapture log;
    animator->Play("Dance");
    EXPECT_TRUE(log.Contains("Animator.GotoState: State could not be found"));
}

// The swap is made after the override controller is already on the animator, so the test also
// shows that a later change reaches a running animator.
TEST_F(AnimatorTest, OverrideControllerSwapsClipsByTheirOriginalName) {
    GameObject* enemy = SpawnEnemy();
    auto* animator = enemy->GetComponent<Animator>();
    auto* callbacks = enemy->GetComponent<TestEnemyCallbacks>();
    auto* base = Resources::Load<AnimatorController>("animation/enemy");
    animator->SetBool("Running", true);

    auto* overrides = AnimatorOverrideController::Create(animator->runtimeAnimatorController());
    animator->SetRuntimeAnimatorController(overrides);
    EXPECT_FALSE(animator->GetBool("Running")) << "a new controller starts from its defaults";
    overrides->Set("Shot", Resources::Load<AnimationClip>("animation/minigun_shot"));
    EXPECT_EQ(overrides->Get("Shot"), Resources::Load<AnimationClip>("animation/minigun_shot"));
    EXPECT_EQ(overrides->Get("attack"), Resources::Load<AnimationClip>("animation/attack"))
        << "keyed by the clip's name, not the state's; clips not swapped play as authored";

    animator->Play("Shot", 1, 0.0f);
    world.Frame(kStep);
    // The length tells the clips apart: the original on this state lasts 0.4 s, the swapped one
    // 0.2 s.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).length, 0.2f);
    ASSERT_EQ(callbacks->calls.size(), 1u) << "the swapped clip's events fire";
    EXPECT_EQ(callbacks->calls[0].type, TestCallbackType::LeftHit);

    LogCapture log;
    // No clip of the base controller is called Reload, so the call gives one warning and adds no
    // entry. The count stays at 4, one for each clip of the base, whether it is swapped or not.
    overrides->Set("Reload", nullptr);
    EXPECT_EQ(log.CountOf(LogType::Warning), 1);
    EXPECT_EQ(base->animationClips().size(), 4u);
    EXPECT_EQ(overrides->overridesCount(), 4);

    auto* authored = Resources::Load<AnimatorOverrideController>("animation/override");
    // The authored override refers to the same loaded controller as the direct load, so the
    // pointers can be compared.
    EXPECT_EQ(authored->stateMachines(), base);
    EXPECT_EQ(authored->Get("Shot"), Resources::Load<AnimationClip>("animation/minigun_shot"));
}

// Runs the same steps twice, with keep as the expected answer: parameter and state survive when it
// is true and fall back to their defaults when it is false. Both ways of switching off are
// covered, first the whole object and then the component alone.
TEST_F(AnimatorTest, SwitchingOffStartsOverUnlessTheStateIsKept) {
    for (const bool keep : {false, true}) {
        GameObject* enemy = SpawnEnemy();
        auto* animator = enemy->GetComponent<Animator>();
        animator->SetKeepAnimatorStateOnDisable(keep);
        animator->SetBool("Running", true);
        world.Frame(kStep);
        ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
        enemy->SetActive(false);
        enemy->SetActive(true);
        EXPECT_EQ(animator->GetBool("Running"), keep);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"), keep);
        animator->SetEnabled(false);
        // A frame passes while the component is off, so a kept state has to outlast time in which
        // it is not played.
        world.Frame(kStep);
        animator->SetEnabled(true);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"), keep);
    }
}

// The two speeds multiply: 0.125 s * 2 * 0.5 advances the clip by 0.125 s, a quarter of its 0.5 s.
// The reported length is divided by the state's multiplier alone, 0.5 / 2 = 0.25, and the
// animator's own speed leaves it unchanged.
TEST_F(AnimatorTest, SpeedsScaleStateTime) {
    auto* animator = SpawnEnemy()->GetComponent<Animator>();
    animator->SetBool("Running", true);
    world.Frame(kStep);  // into Run (0.5 s clip)
    animator->SetFloat(Animator::StringToHash("Movement Speed"), 2.0f);
    animator->SetSpeed(0.5f);
    world.Frame(kStep);
    const AnimatorStateInfo run = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(run.normalizedTime, kStep / 0.5f);
    EXPECT_FLOAT_EQ(run.speedMultiplier, 2.0f);
    EXPECT_FLOAT_EQ(run.length, 0.25f);
    EXPECT_TRUE(run.loop);
}

// Three enemies run side by side under one time scale, so they differ only in their clock. At
// scale 0 just the unscaled one moves, by 0.125 s of the 2 s Idle clip.
TEST_F(AnimatorTest, UpdateModePicksTheClock) {
    auto* scaled = SpawnEnemy()->GetComponent<Animator>();
    auto* unscaled = SpawnEnemy()->GetComponent<Animator>();
    unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    auto* physics = SpawnEnemy()->GetComponent<Animator>();
    physics->SetUpdateMode(AnimatorUpdateMode::AnimatePhysics);
    Time::SetTimeScale(0.0f);
    world.Frame(kStep);
    EXPECT_FLOAT_EQ(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(physics->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, kStep / 2.0f);
    Time::SetTimeScale(1.0f);
    world.Frame(0.1f);  // five physics steps of 0.02 s
    // A tolerance is needed because 0.02 has no exact binary form and the five steps add up with
    // rounding.
    EXPECT_NEAR(physics->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f / 2.0f, 1e-5f);
}

// All events sit at 0.1 s, so one frame of 0.125 s passes them together and they must arrive in
// the order listed. The receiving method's parameter type picks the field that is read, and the
// event's other fields are ignored: TakesFloat with the int 3 still hears 0, and TakesNothing
// hears neither 4 nor "x".
TEST_F(AnimatorTest, EventArgumentMatchesTheReceivingMethod) {
    GameObject* go = world.Create("a");
    auto* receiver = go->AddComponent<ArgumentReceiver>();
    auto* animator = go->AddComponent<Animator>();
    AnimationClip* clip = AnimationClip::Create(1.0f);
    const auto event = [](const char* fn, int i, float f, const char* s) {
        AnimationEvent e;
        e.time = 0.1f;
        e.functionName = fn;
        e.intParameter = i;
        e.floatParameter = f;
        e.stringParameter = s;
        return e;
    };
    clip->SetEvents({event("TakesInt", 7, 0.0f, ""), event("TakesFloat", 0, 0.5f, ""), event("TakesFloat", 3, 0.0f, ""),
                     event("TakesString", 0, 0.0f, "boom"), event("TakesString", 2, 0.0f, ""), event("TakesNothing", 4, 0.0f, "x")});
    animator->SetRuntimeAnimatorController(Controller({}, {MakeLayer({MakeState("A", clip)})}));
    world.Frame(kStep);
    EXPECT_EQ(receiver->heard, (std::vector<std::string>{"int 7", "float 0.500000", "float 0.000000", "string boom",
                                                          "string ", "nothing"}));
}

// Each misuse leaves a message in the log and the animator as it was. The capture has to exist
// before the first call, as it is made on an animator that has no controller yet.
TEST_F(AnimatorTest, MisusesAreReportedAndChangeNothing) {
    GameObject* go = world.Create("a");
    auto* animator = go->AddComponent<Animator>();
    LogCapture log;
    animator->SetTrigger("Attack");
    EXPECT_TRUE(log.Contains("Animator is not playing an AnimatorController"));

    animator->SetRuntimeAnimatorController(Resources::Load<AnimatorController>("animation/enemy"));
    // Cleared so that the checks below can be met only by messages from the calls that follow.
    log.Clear();
    animator->SetBool("Jump", true);
    animator->SetFloat("Running", 1.0f);
    EXPECT_FALSE(animator->GetBool("Running"));
    EXPECT_TRUE(log.Contains("Parameter 'Jump' does not exist."));
    EXPECT_TRUE(log.Contains("Parameter type of 'Running' does not match."));

    animator->SetTrigger("Attack");
    // The first frame enters Attack at 0 and the other five bring it to 0.625 s, beyond the event
    // at 0.5 s.
    world.Frames(6, kStep);  // past the hit event: no component of this object receives it
    EXPECT_TRUE(log.Contains("AnimationEvent 'OnHitCallback' on animation 'attack' has no receiver! Are you missing a component?"));
}

// Loading must throw, and the message must contain the path of the faulty field down to its index.
// Only a fragment is searched for, so the rest of the wording may change.
TEST_F(AnimatorTest, BrokenControllersNameTheFieldAtFault) {
    struct Case {
        const char* path;
        const char* fragment;
    };
    const Case cases[] = {
        {"bad/UnknownState", "layers[0].states[0].transitions[0].destinationState"},
        {"bad/UnknownParameter", "conditions[0].parameter"},
        {"bad/UnknownDefault", "layers[0].defaultState"},
    };
    for (const Case& c : cases) {
        try {
            Resources::Load<AnimatorController>(c.path);
            // Reached only when the load does not throw, which would otherwise let the case pass
            // without a check.
            ADD_FAILURE() << c.path << " loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST_F(AnimatorTest, RigWeightsAndConstraintTargetsAreData) {
    GameObject* enemy = SpawnEnemy();
    auto* rig = enemy->GetComponentInChildren<Rig>();
    auto* hand = enemy->GetComponentInChildren<TwoBoneIKConstraint>();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(hand, nullptr);
    EXPECT_FLOAT_EQ(rig->weight(), 0.25f);
    // Compared with the transforms found under the spawned enemy, not with those of the template;
    // a reference left pointing at the template would fail here.
    EXPECT_EQ(hand->data().target.Get(), enemy->transform()->Find("Rig/Target")) << "references point into the clone";
    EXPECT_EQ(hand->data().root.Get(), enemy->transform()->Find("Rig/Arm"));
    EXPECT_FLOAT_EQ(hand->data().hintWeight, 0.5f);
    // Weights are limited to the range 0 to 1 when set: 1.7 becomes 1 and -1 becomes 0.
    rig->SetWeight(1.7f);
    hand->SetWeight(-1.0f);
    EXPECT_FLOAT_EQ(rig->weight(), 1.0f);
    EXPECT_FLOAT_EQ(hand->weight(), 0.0f);
}

// Play returns whether something started, and gives false both without a clip and for a name that
// was not added. The clip lasts 0.5 s, so it is still playing after three steps at 0.375 s and
// stops on the fourth.
TEST_F(AnimatorTest, LegacyAnimationPlaysUntilItsClipEnds) {
    auto* animation = world.Create("a")->AddComponent<Animation>();
    EXPECT_FALSE(animation->Play()) << "no clip";
    AnimationClip* pop = AnimationClip::Create(0.5f);
    // Named before it is added, as Play and IsPlaying look the clip up by this name.
    pop->SetName("Pop");
    animation->AddClip(pop);
    ASSERT_TRUE(animation->Play("Pop"));
    EXPECT_TRUE(animation->IsPlaying("Pop"));
    world.Frames(3, kStep);
    EXPECT_TRUE(animation->isPlaying());
    world.Frame(kStep);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FALSE(animation->Play("Spin"));
}

}  // namespace
