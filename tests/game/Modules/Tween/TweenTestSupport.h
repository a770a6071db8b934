/*
 * Sets up a world for tween tests and drives it by hand. SetUp puts a scheduler on a host object,
 * StartProbe starts a case against it, and Frame or Frames push the world on by a quarter second
 * at a time. The probe's fields then show what reached it, or make it fail on demand.
 */
#pragma once
// A scene with one initialised scheduler, and a case that records how the passes drive it.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Time.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay::testing {

class ProbeCase : public TweenCase {
public:
    std::vector<float> invokedStates;
    int completions = 0;
    bool valid = true;
    bool throwInInvoke = false;
    bool throwInComplete = false;

    bool Validate() override { return valid; }
    void Invoke(float) override {
        // Thrown before the state is recorded, so a failing step leaves no entry in invokedStates.
        if (throwInInvoke) throw std::runtime_error("probe step failed");
        invokedStates.push_back(state);
    }
    void DefaultComplete() override {
        if (throwInComplete) throw std::runtime_error("probe end failed");
        ++completions;
    }
};

class TweenWorld : public ::testing::Test {
protected:
    // Quarter-second frames keep progress sums exact in binary.
    static constexpr float kStep = 0.25f;

    void SetUp() override {
        host = world.Create("Tween");
        scheduler = host->AddComponent<Tween>();
        scheduler->Initialise(300, 30, 0, false);
    }

    // Duration and method are set before StartTween. The returned pointer lets a test read the
    // probe after the tween is over.
    static std::shared_ptr<ProbeCase> StartProbe(float duration, UpdateMethod method = UpdateMethod::PerFrame) {
        auto probe = std::make_shared<ProbeCase>();
        probe->SetDuration(duration);
        probe->SetUpdateMethod(method);
        probe->StartTween();
        return probe;
    }

    void Frame() { world.Frame(kStep); }
    void Frames(int n) { world.Frames(n, kStep); }

    static const Tween::Phase& PerFramePhase() { return *Tween::GetPhase(UpdateMethod::PerFrame); }

    engine::TestWorld world;
    engine::GameObject* host = nullptr;
    Tween* scheduler = nullptr;
};

}  // namespace Vornay::testing
