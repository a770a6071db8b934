/*
 * Measures physics on a room of walls, agents and bullets: a plain step after everything moves, a
 * step with some bullets switched off and on, and sight rays cast after moves. Room builds the
 * objects and its Move method sets every agent and bullet position from a step counter, so the
 * motion is the same in each run. Each benchmark runs one physics step before its loop, which
 * keeps the first processing of the new colliders out of the timing.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

// A room in play: 50 agents (kinematic capsules), 300 trigger bullets and 100 static boxes.
struct Room {
    std::vector<Transform*> agents;
    std::vector<Transform*> bullets;
    int step = 0;

    explicit Room(TestWorld& world) {
        for (int i = 0; i < 100; ++i) {
            GameObject* box = world.Create("Wall");
            box->SetLayer(LayerMask::NameToLayer("Obstacle"));
            // A 10 by 10 grid with 6 m spacing, centred on the origin: box 37 lands at x = 7 * 6 -
            // 27 = 15 and z = 3 * 6 - 27 = -9.
            box->transform()->SetPosition(
                {static_cast<float>(i % 10) * 6.0f - 27.0f, 0.5f, static_cast<float>(i / 10) * 6.0f - 27.0f});
            box->AddComponent<BoxCollider>()->SetSize({1.5f, 1.0f, 1.5f});
        }
        for (int i = 0; i < 50; ++i) {
            GameObject* a = world.Create("Agent");
            a->SetLayer(LayerMask::NameToLayer("Enemy"));
            auto* c = a->AddComponent<CapsuleCollider>();
            c->SetIsTrigger(true);
            auto* body = a->AddComponent<Rigidbody>();
            // Kinematic and without gravity, so agents, like the bullets below, go only where Move
            // puts them.
            body->SetIsKinematic(true);
            body->SetUseGravity(false);
            agents.push_back(a->transform());
        }
        for (int i = 0; i < 300; ++i) {
            GameObject* b = world.Create("Bullet");
            b->SetLayer(LayerMask::NameToLayer("Bullet"));
            auto* s = b->AddComponent<SphereCollider>();
            s->SetRadius(0.15f);
            s->SetIsTrigger(true);
            auto* body = b->AddComponent<Rigidbody>();
            body->SetIsKinematic(true);
            body->SetUseGravity(false);
            bullets.push_back(b->transform());
        }
        // Spreads agents and bullets out before the first step; otherwise they would all start
        // stacked on one spot.
        Move();
    }

    // Agents walk circles; bullets fly straight lines across the room and wrap around.
    void Move() {
        ++step;
        const float t = static_cast<float>(step) * 0.02f;
        for (std::size_t i = 0; i < agents.size(); ++i) {
            // The index serves as a starting angle in radians, and i % 5 picks one of five circles
            // with radii 5, 9, 13, 17 and 21.
            const float a = t * 0.5f + static_cast<float>(i);
            const float r = 5.0f + static_cast<float>(i % 5) * 4.0f;
            agents[i]->SetPosition({std::cos(a) * r, 1.0f, std::sin(a) * r});
        }
        for (std::size_t i = 0; i < bullets.size(); ++i) {
            const float lane = static_cast<float>(i % 60) - 30.0f;
            // A bullet advances 20 * 0.02 = 0.4 m per step and wraps after 60 m, so a crossing
            // takes 150 steps. Odd bullets fly along z and even ones along x, so their paths
            // cross.
            const float along = std::fmod(t * 20.0f + static_cast<float>(i) * 0.7f, 60.0f) - 30.0f;
            bullets[i]->SetPosition(i % 2 ? Vector3{lane, 1.0f, along} : Vector3{along, 1.0f, lane});
        }
    }
};

void BM_PhysicsStepRoom(benchmark::State& state) {
    TestWorld world;
    Room room(world);
    PhysicsWorld& physics = PhysicsWorld::Get();
    physics.OnFixedStep();
    for (auto _ : state) {
        room.Move();
        physics.OnFixedStep();
    }
    // 450 items are the 100 boxes, 50 agents and 300 bullets.
    state.SetItemsProcessed(state.iterations() * 450);
}
BENCHMARK(BM_PhysicsStepRoom)->Unit(benchmark::kMicrosecond);

// Pooled bullets going back and out again: 20 of them every step.
void BM_PhysicsStepWithPoolChurn(benchmark::State& state) {
    TestWorld world;
    Room room(world);
    PhysicsWorld& physics = PhysicsWorld::Get();
    physics.OnFixedStep();
    std::size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            // Walks the bullets in turn across iterations, so a given bullet comes round again
            // after 300 / 20 = 15 steps.
            GameObject* b = room.bullets[next++ % room.bullets.size()]->gameObject();
            b->SetActive(false);
            b->SetActive(true);
        }
        room.Move();
        physics.OnFixedStep();
    }
    state.SetItemsProcessed(state.iterations() * 450);
}
BENCHMARK(BM_PhysicsStepWithPoolChurn)->Unit(benchmark::kMicrosecond);

// The enemies' sight checks: one ray per agent after everything moved.
void BM_SightRaysAfterMoves(benchmark::State& state) {
    TestWorld world;
    Room room(world);
    PhysicsWorld::Get().OnFixedStep();
    const LayerMask sight = LayerMask::GetMask({"Obstacle", "Player", "Ground"});
    RaycastHit hit;
    for (auto _ : state) {
        // No physics step runs inside this loop, so the rays are cast against transforms moved
        // since the last step.
        room.Move();
        for (Transform* a : room.agents) {
            // The negated position points from the agent towards the origin. The mask leaves out
            // the Enemy layer, so agents don't block each other's rays.
            benchmark::DoNotOptimize(Physics::Raycast(a->position(), -a->position(), hit, 20.0f, sight));
        }
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_SightRaysAfterMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
