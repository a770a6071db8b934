#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/PoolManager/Pool.h"
#include "game/Modules/Tween/Tween.h"

namespace {

// Handing out a pooled effect and returning it, with `range` objects already out.
void BM_PoolGetReturnCycle(benchmark::State& state) {
    engine::TestWorld world;
    engine::GameObject* bullet = world.Create("Bullet");
    bullet->SetActive(false);
    const auto busy = static_cast<int>(state.range(0));
    Vornay::Pool pool(Vornay::PoolSettings(bullet, busy + 1, false));
    for (int i = 0; i < busy; ++i) pool.GetPooledObject(true);
    for (auto _ : state) {
        engine::GameObject* go = pool.GetPooledObject(true);
        go->SetActive(false);
        benchmark::DoNotOptimize(go);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PoolGetReturnCycle)->Arg(0)->Arg(64)->Arg(512);

// One frame of a burst of hits: `range` calls over eight clips with a minimum delay, most of which
// the delay queue drops; the sources are reused once the sounds end.
void BM_PlaySoundBurstWithMinDelay(benchmark::State& state) {
    engine::TestWorld world;
    engine::GameObject* host = world.Create("Initialiser");
    host->AddComponent<Vornay::Tween>()->Initialise(300, 30, 0, false);
    Vornay::AudioSettings settings;
    auto controller = std::make_shared<Vornay::AudioController>();
    controller->Initialise(&settings, host);
    std::vector<engine::AudioClip*> clips;
    for (int i = 0; i < 8; ++i) clips.push_back(engine::AudioClip::Create("hit" + std::to_string(i), 2205, 1, 44100));
    const auto burst = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < burst; ++i) Vornay::AudioController::PlaySound(clips[static_cast<std::size_t>(i % 8)], 1.0f, 1.0f, 0.05f);
        world.Frame(0.1f);
    }
    state.SetItemsProcessed(state.iterations() * burst);
}
BENCHMARK(BM_PlaySoundBurstWithMinDelay)->Arg(64)->Arg(512);

}  // namespace
