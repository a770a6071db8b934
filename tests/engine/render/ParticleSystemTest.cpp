/*
 * Steps particle systems through frames of known length and checks how many particles are out and
 * whether the system reports itself as playing, emitting, paused or alive. Those states are
 * separate: a system can be alive without playing, and playing after it has stopped emitting. Most
 * tests take a silent system from the fixture, switch on just the emission they need, and then
 * count particles after a set number of steps. Expected counts come from rate times elapsed time
 * plus bursts, less the particles whose lifetime has run out.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

// An eighth of a second is exact in binary floating point, so steps add up without rounding and
// eight of them make exactly one second. Checks that fall right on a lifetime or cycle boundary
// rely on this.
constexpr float kStep = 0.125f;

class ParticleSystemTest : public ::testing::Test {
protected:
    // Emits only when told to; particles live one second.
    ParticleSystem* Quiet(const char* name = "fx", Transform* parent = nullptr) {
        GameObject* go = world.Create(name, parent);
        // Activation starts a system that has play on awake set, which is the default. The object
        // is therefore switched off until the settings are in place.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main().playOnAwake = false;
        ps->main().startLifetime = 1.0f;
        ps->emission().rateOverTime = 0.0f;
        go->SetActive(true);
        return ps;
    }
    TestWorld world;
};

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* ps = Quiet();
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3);
    EXPECT_TRUE(ps->IsAlive()) << "alive while particles are out, even when not playing";
    EXPECT_FALSE(ps->isPlaying());
    // The first three are 0.5 s old when two more are added. Three further steps bring them to
    // 0.875 s, and the eighth step to exactly 1 s, at which age a particle is already gone.
    world.Frames(4, kStep);
    ps->Emit(2);
    world.Frames(3, kStep);
    EXPECT_EQ(ps->particleCount(), 5);
    world.Frame(kStep);
    EXPECT_EQ(ps->particleCount(), 2) << "the first three reached one second";
    world.Frames(4, kStep);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());

    // The limit also holds for an explicit Emit: of the 10 asked for, 4 come out.
    ps->main().maxParticles = 4;
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleSystemTest, OneShotSystemEmitsForItsDurationThenEndsWhenItsParticlesAreGone) {
    ParticleSystem* ps = Quiet();
    ps->main().loop = false;
    ps->main().duration = 0.5f;
    // With steps of 0.125 s, the duration is four steps and each particle lives for two. Emission
    // thus ends after step four, and the last particles are gone by step six.
    ps->main().startLifetime = 0.25f;
    ps->emission().rateOverTime = 8.0f;
    ParticleSystem::Burst burst;
    // The burst time equals the end of the second step, and that step must already include it: 1 +
    // 1 + 5 = 7.
    burst.time = 0.25f;
    burst.count = 5.0f;
    ps->emission().bursts = {burst};
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    world.Frame(kStep);
    EXPECT_EQ(ps->particleCount(), 1) << "8 per second for 1/8 s";
    world.Frame(kStep);
    EXPECT_EQ(ps->particleCount(), 7) << "one more and the burst of 5";
    world.Frames(2, kStep);
    EXPECT_FALSE(ps->isEmitting()) << "the cycle is over";
    EXPECT_TRUE(ps->isPlaying()) << "still playing while particles remain";
    EXPECT_TRUE(ps->IsAlive());
    world.Frames(2, kStep);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, LoopingSystemRefiresItsBurstsEveryCycle) {
    ParticleSystem* ps = Quiet();
    ps->main().duration = 0.25f;
    // Long enough that no particle dies during the test, so the count is the total of all bursts
    // fired.
    ps->main().startLifetime = 10.0f;
    ParticleSystem::Burst burst;
    burst.count = 2.0f;
    ps->emission().bursts = {burst};
    ps->Play();
    // Five steps reach 0.625 s. Cycles begin at 0, 0.25 and 0.5 s, and three bursts of 2 make 6.
    world.Frames(5, kStep);  // into the third cycle
    EXPECT_EQ(ps->particleCount(), 6) << "a burst on the first step of each cycle";
    EXPECT_TRUE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, StopBehaviourKeepsOrClearsTheParticlesOut) {
    struct Case {
        ParticleSystemStopBehavior behaviour;
        int left;
    };
    for (const Case& c : {Case{ParticleSystemStopBehavior::StopEmitting, 4}, Case{ParticleSystemStopBehavior::StopEmittingAndClear, 0}}) {
        ParticleSystem* ps = Quiet();
        ps->emission().rateOverTime = 16.0f;
        ps->Play();
        // 16 per second for 0.25 s gives the 4 particles that each case starts from.
        world.Frames(2, kStep);
        ASSERT_EQ(ps->particleCount(), 4);
        ps->Stop(true, c.behaviour);
        EXPECT_FALSE(ps->isPlaying());
        EXPECT_FALSE(ps->isEmitting());
        EXPECT_EQ(ps->particleCount(), c.left) << EnumToString(c.behaviour);
        EXPECT_EQ(ps->IsAlive(), c.left > 0);
        // The particles live one second, so none can expire in this step and hide a newly emitted
        // one.
        world.Frame(kStep);
        EXPECT_EQ(ps->particleCount(), c.left) << "no new particles after stopping";
    }
}

TEST_F(ParticleSystemTest, ChildrenFollowTheirParentUnlessToldOtherwise) {
    ParticleSystem* parent = Quiet("parent");
    ParticleSystem* child = Quiet("child", parent->transform());
    child->emission().rateOverTime = 8.0f;
    // The parent has a rate of 0 and never has particles of its own here, so whatever it reports
    // as alive with children included comes from the child.
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Stop(false);
    EXPECT_TRUE(child->isPlaying());
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive(true)) << "the child is still emitting";
    // One step at 8 per second leaves the child with a single particle, which outlasts the stop
    // and is removed only by Clear, which reaches children too.
    world.Frame(kStep);
    parent->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    EXPECT_TRUE(parent->IsAlive()) << "the child's particle is still out";
    parent->Clear();
    EXPECT_FALSE(parent->IsAlive());
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsOnActivationAndDeactivationClears) {
    GameObject* go = world.Create("fx");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    EXPECT_FALSE(ps->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying()) << "play on awake is on by default";
    // The half second frame advances the system by 1/3 s: 10 per second gives 3.33, so 3 whole
    // particles, where the full half second would give 5.
    world.Frame(0.5f);
    EXPECT_EQ(ps->particleCount(), 3) << "10 per second for the first 1/3 s step";
    go->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, PauseFreezesAndSimulationSpeedScalesTime) {
    ParticleSystem* ps = Quiet();
    ps->Emit(1);
    ps->Pause();
    // Ten steps are 1.25 s, longer than the one second lifetime, so the particle survives only
    // because its age stands still.
    world.Frames(10, kStep);
    EXPECT_EQ(ps->particleCount(), 1);
    EXPECT_TRUE(ps->isPaused());
    ps->Play();
    ps->main().simulationSpeed = 2.0f;
    world.Frames(4, kStep);
    EXPECT_EQ(ps->particleCount(), 0) << "half a second at double speed";
}

TEST_F(ParticleSystemTest, StartValuesAndSpaceShapeNewParticles) {
    ParticleSystem* ps = Quiet();
    ps->main().startColor = ParticleSystem::MinMaxGradient(Color(1, 0, 0, 0.5f));
    ps->main().startSize = ParticleSystem::MinMaxCurve(2.0f, 4.0f);
    ps->main().startSpeed = 2.0f;
    ps->main().simulationSpace = ParticleSystemSimulationSpace::World;
    ps->transform()->SetPosition({1, 0, 0});
    ps->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    // Emitted before the emitter moves away, so that the later position check can tell world space
    // from local space.
    ps->Emit(20);
    for (const auto& p : ps->particles()) {
        EXPECT_EQ(p.startColor, Color(1, 0, 0, 0.5f));
        EXPECT_GE(p.startSize, 2.0f);
        EXPECT_LE(p.startSize, 4.0f);
        EXPECT_EQ(p.position, Vector3(1, 0, 0));
    }
    ps->transform()->SetPosition({50, 0, 0});
    world.Frame(kStep);
    // The quarter turn aims the emitter along +x, and 2 units per second for 0.125 s adds 0.25 to
    // x = 1. The emitter's jump to 50 has no effect.
    EXPECT_EQ(ps->particles()[0].position, Vector3(1.25f, 0, 0)) << "world particles keep flying along the emit direction";
}

}  // namespace
