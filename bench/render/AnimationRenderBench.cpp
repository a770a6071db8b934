/*
 * Measures whole frames of a scene with 50 animated, rendered enemies, 30 particle systems and a
 * camera. One animator controller is built in code and shared by the enemies. Each iteration sets
 * animator parameters, runs a frame, then counts the visible renderers, so the frame acts on the
 * new parameters and the count reflects that frame.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace {

using namespace engine;

// Idle <-> Run on a bool, Attack on a trigger returning by exit time: an enemy's machine.
std::unique_ptr<AnimatorController> EnemyController() {
    auto controller = std::make_unique<AnimatorController>();
    const auto param = [](const char* name, AnimatorControllerParameterType type) {
        AnimatorControllerParameter p;
        p.name = name;
        p.type = type;
        return p;
    };
    // Builds a transition that depends on a single parameter and blends for 0.1 s.
    const auto onParam = [](const char* to, const char* parameter, AnimatorConditionMode mode) {
        AnimatorStateTransition t;
        t.destinationState = to;
        t.duration = 0.1f;
        AnimatorCondition c;
        c.mode = mode;
        c.parameter = parameter;
        t.conditions = {c};
        return t;
    };
    AnimatorState idle;
    idle.name = "Idle";
    idle.motion = AnimationClip::Create(2.0f, true);
    // Attack can be entered only from Idle; a running enemy has to return to Idle first.
    idle.transitions = {onParam("Run", "Running", AnimatorConditionMode::If), onParam("Attack", "Attack", AnimatorConditionMode::If)};
    AnimatorState run;
    run.name = "Run";
    run.motion = AnimationClip::Create(0.6f, true);
    run.transitions = {onParam("Idle", "Running", AnimatorConditionMode::IfNot)};
    AnimatorState attack;
    attack.name = "Attack";
    attack.motion = AnimationClip::Create(1.0f);
    AnimatorStateTransition back;
    // This transition names no destination and has no conditions: it leaves Attack through the
    // exit once the exit time is reached.
    back.isExit = true;
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    attack.transitions = {back};
    AnimatorControllerLayer layer;
    // The states are copied into the layer, so their motions and transitions must be complete by
    // now; later changes to the locals would not reach the controller.
    layer.states = {idle, run, attack};
    controller->Set({param("Running", AnimatorControllerParameterType::Bool), param("Attack", AnimatorControllerParameterType::Trigger)},
                    {layer});
    return controller;
}

// A room's worth of animated and drawn things, stepped frame by frame.
void BM_AnimatorsParticlesAndVisibility(benchmark::State& state) {
    TestWorld world;
    // Owned here and lent to the animators as a raw pointer, so it must stay alive while frames
    // run.
    auto controller = EnemyController();
    GameObject* camObject = world.Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform()->SetPosition({0, 20, -10});
    // With +z as forward, a 60 degree pitch from 20 m up meets the ground at about z = -10 + 20 /
    // tan(60) = 1.5, inside the enemy grid.
    camObject->transform()->SetRotation(Quaternion::Euler(60, 0, 0));
    camObject->AddComponent<Camera>();
    Mesh* body = Mesh::Create();
    body->SetVertices({{-0.5f, 0, 0}, {0, 2, 0}, {0.5f, 0, 0}});
    body->SetTriangles({0, 1, 2});
    std::vector<Animator*> animators;
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < 50; ++i) {
        GameObject* enemy = world.Create("Enemy");
        // Ten columns and five rows, 3 m apart: enemy 23 stands at x = 3 * 3 - 15 = -6 and z = 2 *
        // 3 = 6.
        enemy->transform()->SetPosition({static_cast<float>(i % 10) * 3.0f - 15.0f, 0, static_cast<float>(i / 10) * 3.0f});
        auto* animator = enemy->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller.get());
        animators.push_back(animator);
        enemy->AddComponent<MeshFilter>()->SetSharedMesh(body);
        renderers.push_back(enemy->AddComponent<MeshRenderer>());
    }
    for (int i = 0; i < 30; ++i) world.Create("Effect")->AddComponent<ParticleSystem>();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < animators.size(); ++i) {
            // Running flips every 30 frames and the index shifts each enemy's phase, so the
            // changes are spread over frames: enemy 0 flips at frame 30, enemy 10 at frame 20.
            // Attack follows the same shift with a period of 90, so enemy 10 is first triggered at
            // frame 80.
            animators[i]->SetBool("Running", ((frame + static_cast<int>(i)) / 30) % 2 == 0);
            if ((frame + static_cast<int>(i)) % 90 == 0) animators[i]->SetTrigger("Attack");
        }
        world.Frame(1.0f / 60.0f);
        int visible = 0;
        for (MeshRenderer* r : renderers) visible += r->isVisible() ? 1 : 0;
        benchmark::DoNotOptimize(visible);
    }
}
BENCHMARK(BM_AnimatorsParticlesAndVisibility);

}  // namespace
