/*
 * Drives the global engine for a test, resetting it on construction and again on destruction. Two
 * of these alive at once would therefore share, and reset, the same world.
 */
#include "engine/core/TestWorld.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace engine {

TestWorld::TestWorld(unsigned seed) {
    Clock::SetRealTimeMode(Clock::RealTimeMode::FrameDriven);
    Engine::Get().Reset();
    // Seeding after the reset makes the random sequence start from the seed whatever the reset
    // did.
    Random::InitState(static_cast<int>(seed));
}

TestWorld::~TestWorld() { Engine::Get().Reset(); }

void TestWorld::Frame(float delta) { Engine::Get().Step(delta); }

void TestWorld::Frames(int count, float delta) {
    for (int i = 0; i < count; ++i) Engine::Get().Step(delta);
}

void TestWorld::RunFor(float seconds, float delta) {
    // The microsecond of slack keeps rounding in the summed deltas from costing an extra frame.
    const double end = Clock::RealtimeSinceStartup() + seconds - 1e-6;
    while (Clock::RealtimeSinceStartup() < end) Engine::Get().Step(delta);
}

// The condition is tested before each step and once after the last, so three frames allow four
// tests.
bool TestWorld::RunUntil(const std::function<bool()>& condition, int maxFrames, float delta) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Engine::Get().Step(delta);
    }
    return condition();
}

GameObject* TestWorld::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name));
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

Scene* TestWorld::LoadScene(std::string_view nameOrPath) { return Engine::Get().LoadSceneNow(nameOrPath); }

}  // namespace engine
