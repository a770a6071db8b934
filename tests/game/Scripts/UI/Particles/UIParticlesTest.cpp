/*
 * Checks timed emission of pooled UI particles, their ageing and start direction, and a trail that
 * follows a target. The fixture holds one inactive particle template and one settings object;
 * tests change the settings before a system wakes, because its pool is sized from them then.
 * Frames advance the clock, and live counts and positions are compared with values worked out by
 * hand. Two tests go without a system, calling Init on a particle or giving a trail its pool.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/Modules/PoolManager/PoolGeneric.h"
#include "game/Scripts/UI/Particles/UIParticle.h"
#include "game/Scripts/UI/Particles/UIParticleSettings.h"
#include "game/Scripts/UI/Particles/UIParticleSystem.h"
#include "game/Scripts/UI/Particles/UIParticleTrail.h"
#include "tests/game/Scripts/UI/UiFrameworkWorld.h"

using namespace Vornay;
using engine::Vector2;

namespace {

class UIParticlesTest : public uifwtest::UiFrameworkWorld {
protected:
    UIParticlesTest() {
        canvas = MakeCanvas();
        particle = engine::GameObject::CreateWith<engine::RectTransform>("Particle", nullptr);
        particle->AddComponent<engine::Image>();
        particle->AddComponent<UIParticle>();
        particle->SetActive(false);
        settings = std::make_unique<UIParticleSettings>();
        settings->uiParticleTemplate = particle;
        // Long enough that no particle dies in tests that leave it alone, so their counts are
        // totals of what was spawned. Equal bounds here and for the speed leave nothing to chance.
        settings->lifetime = {100.0f, 100.0f};
        settings->emissionPerSecond = 0;
        settings->speed = {100.0f, 100.0f};
    }

    UIParticleSystem* MakeSystem() {
        engine::RectTransform* rect = MakeRect("Particles", canvas->transform());
        rect->gameObject()->SetActive(false);
        auto* system = rect->gameObject()->AddComponent<UIParticleSystem>();
        system->settings = settings.get();
        rect->gameObject()->SetActive(true);
        return system;
    }

    static std::vector<float> Heights(const UIParticleSystem* system) {
        std::vector<float> ys;
        for (const auto& p : system->Particles()) ys.push_back(p->AnchoredPosition().y);
        return ys;
    }

    engine::Canvas* canvas = nullptr;
    engine::GameObject* particle = nullptr;
    std::unique_ptr<UIParticleSettings> settings;
};

}  // namespace

TEST_F(UIParticlesTest, PoolIsSizedFromEmissionAndBursts) {
    struct Case {
        const char* name;
        int emission;
        float lifetime;
        // Each entry gives particles per shot, loops (-1 for no end), seconds between shots and
        // delay before the first.
        std::vector<UIParticleSettings::BurstSettings> bursts;
        int poolSize;
    };
    // The endless burst rounds 2.5 s of life at one shot a second up to three shots alive, 3 x 4 =
    // 12.
    const std::vector<Case> cases = {
        // ceil(2 x 10 x 1.2) for the emission; 5 per shot, two shots alive at once.
        {"emission and a burst", 10, 2.0f, {{5, 3, 1.0f, 0.0f}}, 34},
        // One shot only lives at a time once the loops run out first.
        {"burst of one loop", 0, 2.0f, {{5, 1, 1.0f, 0.0f}}, 5},
        {"endless burst", 0, 2.5f, {{4, -1, 1.0f, 0.0f}}, 12},
        {"nothing to emit still gets one", 0, 2.0f, {}, 1},
    };
    for (const Case& c : cases) {
        settings->emissionPerSecond = c.emission;
        // The bounds differ so that the result shows which one counts: the longer life gives 24 +
        // 10 = 34, while 1 s would give 12 + 5 = 17.
        settings->lifetime = {1.0f, c.lifetime};
        settings->bursts = c.bursts;
        UIParticleSystem* system = MakeSystem();
        EXPECT_EQ(system->PoolSize(), c.poolSize) << c.name;
        engine::Object::Destroy(system->gameObject());
    }
}

TEST_F(UIParticlesTest, BurstsFireTheirLoopsOnSchedule) {
    struct Case {
        int loops;
        std::vector<std::size_t> alive;  // after 0.25, 0.75, 1.25, 3.25 s
    };
    settings->playOnAwake = true;
    // Shots of two come at 0.25 s and every 0.5 s after. Three loops end at 1.25 s with 6; without
    // an end the shot at 3.25 s is the seventh, so 14 are alive.
    for (const Case& c : {Case{3, {2, 4, 6, 6}}, Case{-1, {2, 4, 6, 14}}, Case{0, {0, 0, 0, 0}}}) {
        settings->bursts = {{2, c.loops, 0.5f, 0.25f}};
        UIParticleSystem* system = MakeSystem();
        const float marks[] = {0.25f, 0.5f, 0.5f, 2.0f};
        for (std::size_t i = 0; i < 4; ++i) {
            RunFor(marks[i]);
            EXPECT_EQ(system->Particles().size(), c.alive[i]) << "loops " << c.loops << " mark " << i;
        }
        engine::Object::Destroy(system->gameObject());
    }
}

TEST_F(UIParticlesTest, ALongFrameSpawnsEveryDueParticleCaughtUp) {
    settings->emissionPerSecond = 8;
    settings->playOnAwake = true;
    UIParticleSystem* system = MakeSystem();
    Frame(0.3125f);
    // Due at 0.125 and 0.25 s: already 0.1875 and 0.0625 s on their way up at 100 units a second.
    ASSERT_EQ(system->Particles().size(), 2u);
    EXPECT_NEAR(Heights(system)[0], 18.75f, 1e-3f);
    EXPECT_NEAR(Heights(system)[1], 6.25f, 1e-3f);
    // The overshoot carries: the next one is due 0.0625 s into the next frame.
    Frame(0.0625f);
    EXPECT_EQ(system->Particles().size(), 3u);

    // Stopped: nothing more, and no backlog when it plays again.
    system->SetIsPlaying(false);
    Frame(0.3125f);
    EXPECT_EQ(system->Particles().size(), 3u);
    system->SetIsPlaying(true);
    // The last spawn used up the carried time, so 0.0625 s is short of the 0.125 s interval. Had
    // the stopped 0.3125 s counted, three more would be due.
    Frame(0.0625f);
    EXPECT_EQ(system->Particles().size(), 3u);
}

TEST_F(UIParticlesTest, BadRatesAreRefused) {
    settings->emissionPerSecond = 0;
    settings->playOnAwake = true;
    settings->bursts = {{3, -1, 0.0f, 0.0f}};
    // Must be listening before MakeSystem, since the error is logged while the system wakes.
    engine::LogCapture log;
    UIParticleSystem* system = MakeSystem();
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 1);
    RunFor(1.0f);
    // No emission never comes due; an endless burst without an interval fires once.
    EXPECT_EQ(system->Particles().size(), 3u);
    EXPECT_TRUE(std::isinf(system->SpawnRate()));
}

TEST_F(UIParticlesTest, ParticlesAgeByTheirSettingsAndTheSystemSwitchesOffWhenDone) {
    settings->lifetime = {0.5f, 0.5f};
    settings->playOnAwake = true;
    settings->bursts = {{1, 1, 1.0f, 0.0f}};
    settings->gravityModifier = 160.0f;
    settings->scaleCurve = engine::AnimationCurve{engine::Keyframe(0.0f, 1.0f), engine::Keyframe(1.0f, 0.0f)};
    settings->startSize = {20.0f, 20.0f};
    settings->rotationOverLifetime = true;
    settings->angularSpeed = {90.0f, 90.0f};
    UIParticleSystem* system = MakeSystem();
    // Spawns the burst at its start size; shrinking, gravity and turning show after the next
    // frame.
    Frame();
    ASSERT_EQ(system->Particles().size(), 1u);
    UIParticle* p = system->Particles()[0].Get();
    EXPECT_EQ(p->Size(), Vector2(20.0f, 20.0f));
    Frame();
    // Spawned a sixteenth late (6.25 up), then gravity takes 10 units per second off the climb.
    EXPECT_NEAR(p->Velocity().y, 90.0f, 1e-3f);
    // Gravity changes the velocity before the step, so the particle moves 90 / 16 = 5.625 and not
    // 100 / 16.
    EXPECT_NEAR(p->AnchoredPosition().y, 6.25f + 90.0f / 16.0f, 1e-3f);
    EXPECT_NEAR(p->EulerAngles().z, 90.0f / 16.0f, 1e-3f);
    EXPECT_LT(p->Size().x, 20.0f);

    system->SetDisableWhenReady(true);
    // Together with the frames before, this passes the 0.5 s lifetime, and the single loop has
    // nothing more to fire.
    RunFor(0.5f);
    EXPECT_TRUE(system->Particles().empty());
    EXPECT_FALSE(particle->activeSelf());
    EXPECT_FALSE(system->gameObject()->activeSelf());
}

TEST_F(UIParticlesTest, StartDirectionTurnsTowardsTheSpawnPointBySpherize) {
    engine::GameObject* go = engine::Instantiate(particle, canvas->transform());
    go->SetActive(true);
    auto* p = go->GetComponent<UIParticle>();
    settings->spherizeDirection = 1.0f;
    // Init takes the settings, the seconds already flown, the spawn point and the direction. Full
    // spherize swaps up for the unit direction to the spawn point, so the velocity is (100, 0) and
    // x is 10 + 0.5 x 100 = 60.
    p->Init(settings.get(), 0.5f, {10.0f, 0.0f}, Vector2::up);
    EXPECT_NEAR(p->Velocity().x, 100.0f, 1e-3f);
    EXPECT_NEAR(p->Velocity().y, 0.0f, 1e-3f);
    // Placed where half a second of flight takes it.
    EXPECT_NEAR(p->AnchoredPosition().x, 60.0f, 1e-3f);

    settings->spherizeDirection = 0.0f;
    // Turns counterclockwise: up by 90 degrees points to -x.
    settings->angle = {90.0f, 90.0f};
    p->Init(settings.get(), 0.0f, {10.0f, 0.0f}, Vector2::up);
    EXPECT_NEAR(p->Velocity().x, -100.0f, 1e-3f);
    settings->speed3d = true;
    settings->speed3dValues = {{3.0f, 4.0f, 9.0f}, {3.0f, 4.0f, 9.0f}};
    // The angle is still 90 and the direction up, but neither touches a 3D speed; its z is
    // dropped.
    p->Init(settings.get(), 0.0f, {}, Vector2::up);
    EXPECT_EQ(p->Velocity(), Vector2(3.0f, 4.0f));
}

TEST_F(UIParticlesTest, TrailDropsParticlesBehindItsTargetFromTheGivenPool) {
    PoolGeneric<UIParticle> pool(PoolSettings("trail", particle, 4, true, canvas->transform()));
    pool.Initialize();
    engine::RectTransform* star = MakeRect("Star", canvas->transform(), {10, 10}, {50, 60});
    engine::GameObject* go = world.Create("Trail");
    go->SetActive(false);
    auto* trail = go->AddComponent<UIParticleTrail>();
    settings->emissionPerSecond = 10;
    trail->settings = settings.get();
    trail->targetRect = star;
    trail->NormalizedVelocity = {1.0f, 0.0f, 0.0f};
    go->SetActive(true);
    trail->Init();
    trail->SetIsPlaying(true);
    // Playing before its owner hands it a pool: no particles, and none owed once the pool comes.
    Frame(0.25f);
    EXPECT_TRUE(trail->Particles().empty());
    trail->SetPool(&pool);

    // At 10 a second two are due, at 0.1 and 0.2 s, with 0.15 and 0.05 s of flight from x = 50: 65
    // and 55. Had the time without a pool counted, five would be due.
    Frame(0.25f);
    ASSERT_EQ(trail->Particles().size(), 2u);
    EXPECT_NEAR(trail->Particles()[0]->AnchoredPosition().x, 65.0f, 1e-3f);
    EXPECT_NEAR(trail->Particles()[1]->AnchoredPosition().x, 55.0f, 1e-3f);
    trail->SetAnchoredPos({0.0f, 0.0f});
    EXPECT_EQ(star->anchoredPosition(), Vector2(0.0f, 0.0f));

    trail->SetIsPlaying(false);
    Frame(0.25f);
    EXPECT_EQ(trail->Particles().size(), 2u);
}
