/*
 * Measures building a navigation mesh for a room, and frames in which agents all seek new paths
 * across it. Both benchmarks use the same seeded room. The second must build the mesh first,
 * because its agent positions and targets are sampled from it.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/math/RandomStream.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"

namespace {

using namespace engine;

constexpr int kGround = 8;

// A 30 m x 30 m room with 40 crates on the ground layer under a surface with the game's settings.
NavMeshSurface* BuildRoom(TestWorld& world) {
    GameObject* root = world.Create("Level");
    auto* surface = root->AddComponent<NavMeshSurface>();
    // A box must pass two filters to be collected: it is parented to the surface's object and lies
    // on the ground layer. kGround is a layer index, so it is shifted into a mask here (1 << 8 =
    // 256).
    surface->collectObjects = CollectObjects::Children;
    surface->layerMask = LayerMask(1u << kGround);
    surface->overrideVoxelSize = true;
    surface->voxelSize = 0.2f;
    auto box = [&](const Vector3& at, const Vector3& size) {
        GameObject* go = world.Create("Box", root->transform());
        go->SetLayer(kGround);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->SetSize(size);
    };
    // The slab's top is at y = 0 (-0.5 + 0.5), and the 2 m high crates centred at y = 1 stand on
    // it.
    box({0.0f, -0.5f, 0.0f}, {30.0f, 1.0f, 30.0f});
    RandomStream random(7);
    for (int i = 0; i < 40; ++i) {
        box({random.Range(-13.0f, 13.0f), 1.0f, random.Range(-13.0f, 13.0f)},
            {random.Range(0.5f, 2.5f), 2.0f, random.Range(0.5f, 2.5f)});
    }
    return surface;
}

void BM_RoomRebuild(benchmark::State& state) {
    TestWorld world;
    NavMeshSurface* surface = BuildRoom(world);
    for (auto _ : state) surface->BuildNavMesh();
}
BENCHMARK(BM_RoomRebuild)->Unit(benchmark::kMillisecond);

// Every agent asks for a new path and the frame moves them all.
void BM_AgentsPathAndMove(benchmark::State& state) {
    TestWorld world;
    BuildRoom(world)->BuildNavMesh();
    const auto count = static_cast<int>(state.range(0));
    RandomStream random(11);
    // Draws points until one lies within 1 m of the mesh, so it would loop forever if no mesh had
    // been built.
    auto somewhere = [&] {
        NavMeshHit hit;
        while (!NavMesh::SamplePosition({random.Range(-14.0f, 14.0f), 0.0f, random.Range(-14.0f, 14.0f)}, hit, 1.0f,
                                        NavMesh::AllAreas)) {
        }
        return hit.position;
    };
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        GameObject* go = world.Create("Agent");
        go->transform()->SetPosition(somewhere());
        agents.push_back(go->AddComponent<NavMeshAgent>());
    }
    std::vector<Vector3> targets;
    // Targets are drawn before the loop to keep sampling out of the timing.
    for (int i = 0; i < 64; ++i) targets.push_back(somewhere());
    std::size_t next = 0;
    for (auto _ : state) {
        // The index carries on between frames, so agents change targets: agent 0 gets target 0,
        // then 50, then 36 (100 % 64).
        for (NavMeshAgent* a : agents) a->SetDestination(targets[next++ % targets.size()]);
        world.Frame();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AgentsPathAndMove)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
