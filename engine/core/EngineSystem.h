#pragma once
// A platform service stepped by the frame (physics, navigation, animation, input, UI, audio, net).

namespace engine {

class Scene;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // Lower runs first within each hook.
    [[nodiscard]] virtual int order() const { return 0; }

    virtual void OnFrameBegin() {}       // after main-thread posts and scene activation
    virtual void OnFixedStep() {}        // after FixedUpdate: the physics step and its messages
    virtual void OnPreUpdate() {}        // before Update (input events reach the UI here)
    virtual void OnPostUpdate() {}       // after Update and routines (animators, agents)
    virtual void OnPostLateUpdate() {}   // after LateUpdate (camera rig, layout)
    virtual void OnFrameEnd() {}         // after end-of-frame routines, before freeing
    virtual void OnSceneUnloaded(Scene& scene) {}
    // The world was torn down (tests): forget everything.
    virtual void OnReset() {}
};

}  // namespace engine
