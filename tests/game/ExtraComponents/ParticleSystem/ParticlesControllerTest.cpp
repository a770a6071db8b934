/*
 * Checks pooled particle effects, from registration through play, delay and attachment to
 * collection, along with a trail behaviour and a ring effect. Templates are registered under a
 * name when the controller is initialised, and PlayParticle returns a handle whose setters can be
 * chained. The controller looks for finished effects only on every fifth frame, so most timings
 * here are counted in frames of 0.25 s and an effect can stay active for a while after its last
 * particle has died. The trail and ring tests build their own worlds.
 */
#include <gtest/gtest.h>

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"
#include "game/ExtraComponents/ParticleSystem/RingEffectController.h"
#include "game/ExtraComponents/ParticleSystem/TrailParticleBehaviour.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Scripts/Utils/StringHash.h"

using namespace Vornay;
using engine::GameObject;
using engine::ParticleSystem;

namespace {

// Counts the hand-outs of a special effect.
class CountingParticleBehaviour : public ParticleBehaviour {
public:
    int activated = 0;
    int disabled = 0;
    void OnParticleActivated() override { ++activated; }
    void OnParticleDisabled() override { ++disabled; }
    template <class V>
    void Fields(V& v) {
        v("activated", activated);
        v("disabled", disabled);
    }
};
ENGINE_COMPONENT(CountingParticleBehaviour);

class ParticlesControllerTest : public ::testing::Test {
protected:
    // Quarter-second frames: the check runs every fifth one.
    static constexpr float kStep = 0.25f;

    // The controller's object is made here without its component; StartController adds that once
    // the test has its templates.
    void SetUp() override {
        world.Create("Tween")->AddComponent<Tween>()->Initialise(300, 30, 0, false);
        controllerObject = world.Create("Particles");
    }

    // A burst of particles that live `lifetime` seconds, emitted over one `duration` cycle.
    GameObject* MakeTemplate(const std::string& name, bool loop = false, float duration = 0.5f, float lifetime = 0.5f) {
        GameObject* go = world.Create(name);
        auto* system = go->AddComponent<ParticleSystem>();
        system->main().loop = loop;
        system->main().duration = duration;
        system->main().startLifetime = lifetime;
        // Effects must start when the controller plays them, not when a copy is activated.
        system->main().playOnAwake = false;
        system->emission().rateOverTime = 20.0f;
        go->SetActive(false);
        return go;
    }
    // The list is filled before Initialise, because that is when its entries are registered. Later
    // additions go through RegisterParticle.
    ParticlesController* StartController(std::vector<Particle> particles) {
        auto* controller = controllerObject->AddComponent<ParticlesController>();
        controller->particles = std::move(particles);
        controller->Initialise();
        return controller;
    }
    void Frames(int n) { world.Frames(n, kStep); }

    engine::TestWorld world;
    GameObject* controllerObject = nullptr;
};

TEST_F(ParticlesControllerTest, ANameRegistersOnceAndPlaysItsFirstTemplate) {
    GameObject* sparks = MakeTemplate("Sparks");
    GameObject* smoke = MakeTemplate("Smoke");
    engine::LogCapture log;
    StartController({Particle("Hit", sparks)});
    // A taken name is refused with -1 and the first template stays in place. A free name returns
    // its hash, which can be used for playing as well.
    EXPECT_EQ(ParticlesController::RegisterParticle("Hit", smoke), -1);
    EXPECT_TRUE(log.Contains("[Particle Controller]: Particle with name Hit already register!"));
    EXPECT_EQ(ParticlesController::RegisterParticle("Smoke", smoke), StringHash::Of("Smoke"));

    auto played = ParticlesController::PlayParticle("Hit");
    ASSERT_NE(played, nullptr);
    // A search limited to position 0 is a prefix test: the copy may carry a suffix after the
    // template's name, but it must come from Sparks and not from Smoke.
    EXPECT_EQ(played->particleSystem->gameObject()->name().rfind("Sparks", 0), 0u);
    EXPECT_TRUE(played->particleSystem->isPlaying());
    EXPECT_TRUE(played->particleSystem->gameObject()->activeSelf());
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 1);

    // Unknown names and unknown hashes both return null, each with its own message.
    EXPECT_EQ(ParticlesController::PlayParticle("Nope"), nullptr);
    EXPECT_EQ(ParticlesController::PlayParticle(12345), nullptr);
    EXPECT_TRUE(log.Contains("[Particles System]: Particle with type Nope is missing!"));
    EXPECT_TRUE(log.Contains("[Particles System]: Particle with hash 12345 is missing!"));
}

TEST_F(ParticlesControllerTest, AFinishedEffectGoesBackToItsPoolAndIsReused) {
    StartController({Particle("Hit", MakeTemplate("Sparks"))});
    auto first = ParticlesController::PlayParticle("Hit");
    GameObject* effect = first->particleSystem->gameObject();
    // This is 0.75 s. Emission ended at 0.5 s, but a particle born just before that lives until
    // almost 1.0 s, and the first check comes only at 1.25 s.
    Frames(3);
    EXPECT_TRUE(effect->activeSelf());
    // Half a second of emission and half a second of particle life, then the next check.
    Frames(6);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
    // The pool hands back the same object instead of making a new one.
    EXPECT_EQ(ParticlesController::PlayParticle("Hit")->particleSystem->gameObject(), effect);
}

TEST_F(ParticlesControllerTest, ALifetimeStopsALoopingEffectAtTheFirstCheckAfterIt) {
    StartController({Particle("Fire", MakeTemplate("Fire", true, 1.0f, 0.5f))});
    // A looping effect does not end by itself, so the duration set on the handle is what brings it
    // to a stop.
    auto fire = ParticlesController::PlayParticle("Fire")->SetDuration(1.0f);
    ParticleSystem* system = fire->particleSystem.Get();
    Frames(4);  // 1 s: not yet past the lifetime
    EXPECT_TRUE(system->isEmitting());
    Frames(1);  // the check at 1.25 s stops it; its particles still fly
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->gameObject()->activeSelf());
    // Particles emitted just before 1.25 s are gone by 1.75 s, so the check at 2.5 s finds nothing
    // alive and returns the object.
    Frames(5);  // the next check finds it dead
    EXPECT_FALSE(system->gameObject()->activeSelf());
}

TEST_F(ParticlesControllerTest, ClearCancelsDelayedEffectsAndResetsTheCount) {
    StartController({Particle("Hit", MakeTemplate("Sparks")), Particle("Fire", MakeTemplate("Fire", true))});
    // A delayed effect is handed out at once but is counted as delayed, not as active, until it
    // starts.
    auto delayed = ParticlesController::PlayParticle("Hit", 0.5f);
    EXPECT_FALSE(delayed->particleSystem->isPlaying());
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
    ParticlesController::PlayParticle("Fire");
    ParticlesController::PlayParticle("Fire");
    ParticlesController::Clear();
    // Four frames make 1 s, well past the delay of 0.5 s, so the effect would have started by now
    // had Clear not cancelled it.
    Frames(4);
    EXPECT_FALSE(delayed->particleSystem->isPlaying());
    EXPECT_EQ(ParticlesController::DelayedParticlesCount(), 0u);
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);

    // Later effects are collected as usual.
    auto later = ParticlesController::PlayParticle("Hit");
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 1);
    Frames(10);
    EXPECT_FALSE(later->particleSystem->gameObject()->activeSelf());
    // The count returns to 0 and not below it: the two fires dropped by Clear are not subtracted
    // again when later effects are collected.
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 0);
    EXPECT_TRUE(ParticlesController::ActiveParticles().empty());
}

TEST_F(ParticlesControllerTest, ADelayedEffectIsPlacedAtOnceAndStartsLater) {
    StartController({Particle("Hit", MakeTemplate("Sparks"))});
    // Setters work on the handle during the delay, so the effect is already in place when it
    // begins to play.
    auto delayed = ParticlesController::PlayParticle("Hit", 0.5f)->SetPosition({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(delayed->particleSystem->transform()->position(), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(ParticlesController::DelayedParticlesCount(), 1u);
    Frames(1);
    EXPECT_FALSE(delayed->particleSystem->isPlaying());
    // The second frame reaches 0.5 s. The effect starts and moves from the delayed count to the
    // active one.
    Frames(1);
    EXPECT_TRUE(delayed->particleSystem->isPlaying());
    EXPECT_EQ(ParticlesController::DelayedParticlesCount(), 0u);
    EXPECT_EQ(ParticlesController::ActiveParticlesCount(), 1);
}

TEST_F(ParticlesControllerTest, AnAttachedEffectFollowsItsTargetUntilForcedOff) {
    GameObject* special = MakeTemplate("Trail", true);
    special->AddComponent<CountingParticleBehaviour>();
    Particle particle("Trail", special);
    // Has the controller call the behaviour on the effect when it is handed out and when it goes
    // back.
    particle.specialBehaviour = true;
    StartController({particle});

    GameObject* target = world.Create("Player");
    auto trail = ParticlesController::PlayParticle("Trail")->SetTarget(target->transform(), {0.0f, 1.0f, 0.0f});
    // The counter is read from the spawned copy, since the template's own component is not the one
    // being called.
    auto* counter = trail->particleSystem->GetComponent<CountingParticleBehaviour>();
    EXPECT_EQ(counter->activated, 1);
    target->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    // No frame has run since the target moved. The effect is a child of the target, so it follows
    // at once: (5, 0, 0) plus the offset (0, 1, 0).
    EXPECT_EQ(trail->particleSystem->transform()->position(), engine::Vector3(5.0f, 1.0f, 0.0f));

    trail->ForceDisable();
    // The effect is detached immediately, while its object is returned later by the regular check.
    // The template loops, so without the forced stop it would still be playing after these ten
    // frames.
    EXPECT_EQ(trail->particleSystem->transform()->parent(), nullptr);
    EXPECT_TRUE(trail->IsForceDisabledRequired());
    Frames(10);
    EXPECT_FALSE(trail->particleSystem->gameObject()->activeSelf());
    EXPECT_EQ(counter->disabled, 1);
}

TEST(TrailParticleBehaviour, ClearsItsTrailsWhenTheEffectGoesBack) {
    engine::TestWorld world;
    GameObject* go = world.Create("Trail");
    auto* renderer = go->AddComponent<engine::TrailRenderer>();
    auto* behaviour = go->AddComponent<TrailParticleBehaviour>();
    behaviour->trails.emplace_back(renderer);
    // The trail needs movement over several frames to record points. The assertion after the loop
    // makes sure there is something to clear.
    for (int i = 0; i < 3; ++i) {
        go->transform()->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        world.Frame();
    }
    ASSERT_GT(renderer->positionCount(), 0);
    behaviour->OnParticleDisabled();
    EXPECT_EQ(renderer->positionCount(), 0);
}

TEST(RingEffectController, ARingGrowsFromZeroToItsSizeAlongTheGradientThenHides) {
    engine::TestWorld world;
    world.Create("Tween")->AddComponent<Tween>()->Initialise(300, 30, 0, false);
    GameObject* ringTemplate = world.Create("Ring");
    ringTemplate->AddComponent<engine::MeshRenderer>();
    ringTemplate->SetActive(false);
    GameObject* go = world.Create("Rings");
    // Inactive until the template and the gradient are set, so that the controller wakes with
    // both.
    go->SetActive(false);
    auto* controller = go->AddComponent<RingEffectController>();
    controller->ringEffectTemplate = ringTemplate;
    controller->defaultGradient.SetKeys({{engine::Color::red, 0.0f}, {engine::Color::blue, 1.0f}},
                                        {{1.0f, 0.0f}, {0.0f, 1.0f}});
    go->SetActive(true);

    auto ring = RingEffectController::SpawnEffect({1.0f, 0.0f, 2.0f}, 3.0f, 1.0f, Ease::Type::Linear);
    ASSERT_NE(ring, nullptr);
    GameObject* ringObject = ring->Ring();
    auto* renderer = ringObject->GetComponent<engine::MeshRenderer>();
    // Reads the tint from the renderer's property block, where the effect writes it; the
    // material's own colour is not consulted.
    auto colour = [renderer] {
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.GetColor("_Color");
    };
    EXPECT_TRUE(ringObject->activeSelf());
    EXPECT_EQ(ringObject->transform()->position(), engine::Vector3(1.0f, 0.0f, 2.0f));
    // A new ring has no size until its animation first runs.
    EXPECT_EQ(ringObject->transform()->localScale(), engine::Vector3::zero);
    EXPECT_EQ(colour(), engine::Color::red);

    world.Frames(2, 0.25f);
    // Halfway through 1 s of linear growth. The animated range runs from 0.1 to 3, so the scale is
    // 0.1 + 0.5 * 2.9 = 1.55, and the alpha has fallen from 1 to 0.5.
    EXPECT_NEAR(ringObject->transform()->localScale().x, 0.1f + 0.5f * 2.9f, 1e-4f);
    EXPECT_NEAR(colour().a, 0.5f, 1e-4f);
    // Five frames in all make 1.25 s, past the end. The ring keeps its final size and the
    // gradient's last colour, and is switched off.
    world.Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(ringObject->transform()->localScale().x, 3.0f);
    EXPECT_EQ(colour(), engine::Color(0.0f, 0.0f, 1.0f, 0.0f));
    EXPECT_FALSE(ringObject->activeSelf());
}

}  // namespace
