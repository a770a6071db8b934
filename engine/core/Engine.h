#pragma once
// The frame loop and the world it steps.
//
// One frame, Engine::Step(delta):
//   main-thread posts; scene activation; systems' frame begin; pending Starts;
//   scaled time advances by min(delta, 1/3 s) x timeScale; fixed steps of fixedDeltaTime, each
//   FixedUpdate, the physics step (with its trigger and collision messages) and fixed-update
//   routines; pending Starts again; systems' pre-update; Update; routines, due Invokes and
//   delayed destroys; systems' post-update; LateUpdate; systems' post-late-update; end-of-frame
//   routines; systems' frame end; freeing of what was destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class Component;
class EngineSystem;
class GameObject;
class Object;
class Scene;
class Transform;
struct SceneEntry;

enum class LoadSceneMode { Single = 0, Additive = 1 };

class Engine {
public:
    static Engine& Get();

    // Runs one frame with the given real time step in seconds.
    void Step(float frameDelta);
    // After the first scene is up: the first frame's Starts are followed by focus and unpause.
    void Launch();
    // Sends focus loss, pause and quit to every component, then tears the world down.
    void Quit();
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // Destroys every object and scene and resets time, routines and systems (tests).
    void Reset();
    // Raised by Reset after the world is empty, so statics of services can be cleared.
    static Event<>& onReset();

    void RegisterSystem(EngineSystem* system);
    void UnregisterSystem(EngineSystem* system);

    // Application notices, sent to every active component.
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);

    // Scenes.
    [[nodiscard]] Scene* activeScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene);
    [[nodiscard]] Scene* persistentScene();
    [[nodiscard]] int loadedSceneCount() const;
    [[nodiscard]] Scene* loadedSceneAt(int index) const;
    [[nodiscard]] Scene* FindLoadedScene(std::string_view name) const;
    // Creates an empty loaded scene.
    Scene* CreateScene(std::string name, std::string path = {}, int buildIndex = -1);
    // Loads a scene file at once (tests, the executable's first scene).
    Scene* LoadSceneNow(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    Scene* LoadSceneNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view nameOrPath,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    Scene* LoadSceneNow(const SceneEntry& entry, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const SceneEntry& entry, LoadSceneMode mode);
    void UnloadScene(Scene* scene);
    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;

    // Every live, non-hidden object of type T in loaded scenes (and persistent ones).
    void ForEachGameObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const;

    // Used by Object / GameObject / Behaviour.
    void DestroyNow(Object* object);
    void ScheduleDestroy(Object* object, float delay);
    void MakePersistent(Object* object);
    void OnActivationChanged(GameObject* go);
    // For components with their own enabled switch that are not behaviours (colliders, renderers).
    void OnComponentEnabledChanged(Component* component);
    void AttachRoot(GameObject* go, Scene* scene);
    void DetachRoot(GameObject* go);
    void RunLifecycle(Component* component);
    // Lets content building create a tree without lifecycle, then run it once complete.
    void ActivateTree(GameObject* root, Scene* scene, Transform* parent);

    // Time state (read through engine::Time).
    struct TimeState {
        double time = 0.0;
        double unscaledTime = 0.0;
        double fixedTime = 0.0;
        double levelLoadTime = 0.0;
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float fixedDeltaTime = 0.02f;
        float timeScale = 1.0f;
        float maximumDeltaTime = 1.0f / 3.0f;
        int frameCount = 0;
        std::int64_t fixedStepCount = 0;
        bool inFixedStep = false;
    };
    [[nodiscard]] const TimeState& time() const { return time_; }
    TimeState& mutableTime() { return time_; }

    // Grows whenever a parent, an object's activation or a component's awake, enabled or alive
    // state changes, so that what is derived from the hierarchy (the canvas above a UI element)
    // can be kept until it does.
    [[nodiscard]] std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    void NoteHierarchyChanged() { ++hierarchyVersion_; }

    // The phase running now, for code that must know (routine wake-ups).
    [[nodiscard]] bool inUpdatePhase() const { return inUpdate_; }

private:
    Engine();
    struct PendingLoad;
    struct DelayedDestroy {
        ObjectHandle handle;
        Object* object;
        double due;
    };

    void RunStarts();
    void RunFixedSteps();
    void RunBehaviours(int phase);
    // Closes the holes that disabled behaviours left in a phase's list, keeping the order.
    void CompactUpdates(int phase);
    void ProcessDelayedDestroys();
    void ProcessSceneLoads();
    void FreeDestroyed();
    void SortSystems();
    void ForEachSystem(void (EngineSystem::*hook)());
    void DeliverApplicationNotice(bool focusNotice, bool value);
    void DestroyGameObject(GameObject* go, bool detach);
    void DestroyComponent(Component* component);
    void PropagateActivation(GameObject* go, bool parentActive);
    void EnableComponent(Component* component);
    void DisableComponent(Component* component);
    void AddToUpdates(Behaviour* behaviour);
    void RemoveFromUpdates(Behaviour* behaviour);
    Scene* ActivateLoadedScene(PendingLoad& load);
    void UnloadScenesForSingleLoad();

    TimeState time_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // loaded and unloaded, kept for their handles
    Scene* activeScene_ = nullptr;
    Scene* persistentScene_ = nullptr;
    int nextSceneHandle_ = 1;

    // Per phase (FixedUpdate, Update, LateUpdate), the enabled behaviours that override it, in the
    // order they were last enabled; disabled ones leave null holes until the list is compacted.
    struct UpdateEntry {
        Behaviour* behaviour;
        bool started;  // a copy of the behaviour's flag, so the pass reads only the list
    };
    struct UpdateList {
        std::vector<UpdateEntry> items;
        std::size_t holes = 0;
        int running = 0;  // passes over the list on the stack
    };
    UpdateList updates_[3];
    std::vector<ObjectHandle> startQueue_;
    std::vector<Object*> destroyed_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::unique_ptr<PendingLoad>> pendingLoads_;
    std::vector<EngineSystem*> systems_;  // unregistered ones leave null holes while a hook runs
    bool systemsSorted_ = true;
    bool systemsHaveHoles_ = false;
    int systemHooksRunning_ = 0;
    bool quitRequested_ = false;
    bool launchPending_ = false;
    bool inUpdate_ = false;
    std::uint64_t hierarchyVersion_ = 1;
};

}  // namespace engine
