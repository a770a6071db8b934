/*
 * Drives the frame and owns the lives of scenes and objects. Step runs the phases in a set order,
 * from scene loads and starts through fixed steps, updates and late updates to the freeing of what
 * was destroyed. Activation flows down the hierarchy through PropagateActivation, which wakes,
 * enables or disables components, and enabled behaviours hold slots in one update list per phase.
 * Callbacks may change almost anything under way, so the code relies on index walks, holes and
 * handle snapshots, and destroyed objects keep their memory until FreeDestroyed.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invoker.h"
#include "engine/core/MainThread.h"
#include "engine/core/Overlay.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContent.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// The values index updates_ and updateSlots_ and also select the bit in updatePhases_: kLateUpdate
// is 2, and 1u << 2 = 4 is the mask in detail::UpdatePhases. The two sets must be changed
// together.
enum Phase { kFixedUpdate = 0, kUpdate = 1, kLateUpdate = 2 };

// Exceptions escaping a component's callback are logged and the frame goes on.
template <class F>
void Guarded(const Component* c, const char* callback, F&& f) {
    // A component that destroys itself in its callback can still be named in the handlers, since
    // its memory is kept until FreeDestroyed.
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(e.what()) + "\n  in " + std::string(c->TypeName()) + "." + callback);
    } catch (...) {
        Debug::LogError("Unknown exception in " + std::string(c->TypeName()) + "." + callback);
    }
}

}  // namespace

// The resolve hooks may be unset, but prepare and instantiate are called without a test, so both
// must be in place before a scene is loaded.
SceneContentHooks& SceneContent() {
    static SceneContentHooks hooks;
    return hooks;
}

// One scene load under way. A null `prepared` means the content has not been read yet, which is
// how ProcessSceneLoads tells its two stages apart. `op` is null for an immediate load.
struct Engine::PendingLoad {
    std::shared_ptr<AsyncOperation> op;
    SceneEntry entry;
    LoadSceneMode mode;
    std::shared_ptr<const void> prepared;
    bool failed = false;
};

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

// CreateScene makes the first scene the active one, so there is an active scene before anything is
// loaded.
Engine::Engine() { CreateScene("Untitled"); }

Event<>& Engine::onReset() {
    static Event<> event;
    return event;
}

// ---------------------------------------------------------------------------------------------
// Frame

void Engine::Step(float frameDelta) {
    // Written as a negation so that NaN is caught too. A negative, NaN or infinite delta becomes a
    // frame of zero length instead of spoiling the accumulated times.
    if (!(frameDelta >= 0.0f) || !std::isfinite(frameDelta)) frameDelta = 0.0f;
    ++time_.frameCount;
    Clock::AdvanceRealTime(frameDelta);

    Overlay::Clear();
    MainThread::Drain();
    // Loads come before RunStarts, so components enabled by a scene activated here get Start ahead
    // of their first Update.
    ProcessSceneLoads();
    ForEachSystem(&EngineSystem::OnFrameBegin);
    RunStarts();
    if (launchPending_) {
        // Cleared before the notices go out, so one launch sends them once, after the first starts
        // have run.
        launchPending_ = false;
        SendApplicationFocus(true);
        SendApplicationPause(false);
    }

    // The cap applies to the scaled step only; the unscaled step is the real one.
    time_.unscaledDeltaTime = frameDelta;
    time_.unscaledTime += frameDelta;
    // With a maximum of 0.1 and a timeScale of 0.5, a frame of 0.4 s gives a deltaTime of 0.05
    // while unscaledDeltaTime stays 0.4.
    const float capped = std::min(frameDelta, time_.maximumDeltaTime);
    time_.deltaTime = capped * time_.timeScale;
    time_.time += time_.deltaTime;

    RunFixedSteps();
    // Components enabled during the fixed steps get their Start here, before this frame's Update.
    RunStarts();

    ForEachSystem(&EngineSystem::OnPreUpdate);
    inUpdate_ = true;
    RunBehaviours(kUpdate);
    Routines::ResumeFramePhase();
    Invoker::RunDue();
    ProcessDelayedDestroys();
    inUpdate_ = false;
    ForEachSystem(&EngineSystem::OnPostUpdate);
    RunBehaviours(kLateUpdate);
    ForEachSystem(&EngineSystem::OnPostLateUpdate);
    Routines::ResumeEndOfFrame();
    ForEachSystem(&EngineSystem::OnFrameEnd);
    Routines::Sweep();
    // Comes last, so pointers to objects destroyed during the frame stay readable for the rest of
    // it.
    FreeDestroyed();
}

void Engine::RunFixedSteps() {
    // A step length of 0 would keep the loop below from ever ending.
    if (time_.timeScale <= 0.0f || time_.fixedDeltaTime <= 0.0f) return;
    // A small tolerance so that 50 steps of 0.02 s fit in one second of accumulated time.
    constexpr double kTolerance = 1e-7;
    // Callbacks see the step's time and delta in time_, so the frame's own values are kept here
    // and put back after each step. Lowering timeScale inside a step does not cancel steps already
    // due, as this limit stays put.
    const double frameTime = time_.time;
    const float frameDelta = time_.deltaTime;
    // With fixedTime 1.00, a step of 0.02 and a frame time of 1.05, steps run at 1.02 and 1.04;
    // the remaining 0.01 carries over to the next frame.
    while (time_.fixedTime + time_.fixedDeltaTime <= frameTime + kTolerance) {
        time_.fixedTime += time_.fixedDeltaTime;
        ++time_.fixedStepCount;
        time_.inFixedStep = true;
        time_.time = time_.fixedTime;
        time_.deltaTime = time_.fixedDeltaTime;
        RunBehaviours(kFixedUpdate);
        ForEachSystem(&EngineSystem::OnFixedStep);
        Routines::ResumeFixedPhase();
        time_.inFixedStep = false;
        time_.time = frameTime;
        time_.deltaTime = frameDelta;
    }
}

void Engine::RunStarts() {
    // Starts may enable further components; those join this same pass.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        // The queue holds handles, so a component destroyed while waiting resolves to null and is
        // skipped.
        Object* o = ObjectTable::Resolve(startQueue_[i]);
        auto* c = static_cast<Component*>(o);
        if (!c) continue;
        // Cleared before the test below: a component that is inactive at its turn is dropped from
        // the queue, and EnableComponent can then queue it again.
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        // Set before the call, so a Start that throws is not tried again.
        c->started_ = true;
        // Each list entry carries its own copy of the started flag, so the copies have to be
        // raised along with the component's.
        for (int phase = kFixedUpdate; phase <= kLateUpdate; ++phase) {
            const int slot = c->updateSlots_[phase];
            if (slot >= 0) updates_[phase].items[static_cast<std::size_t>(slot)].started = true;
        }
        Guarded(c, "Start", [c] { c->Start(); });
    }
    startQueue_.clear();
}

void Engine::RunBehaviours(int phase) {
    UpdateList& list = updates_[phase];
    // Behaviours enabled during the pass join the list's end and run from the next pass on.
    const std::size_t count = list.items.size();
    // While this is above 0 the list must not be compacted, since moving entries would shift the
    // indexes of the walk. It is a count because passes can nest.
    ++list.running;
    // The handler sits outside the loop so that the loop itself stays a plain walk of calls; a
    // callback's exception is logged and the walk goes on with the next behaviour.
    std::size_t i = 0;
    Behaviour* current = nullptr;
    while (i < count) {
        try {
            for (; i < count; ++i) {
                const UpdateEntry& entry = list.items[i];
                if (!entry.behaviour || !entry.started) continue;
                // Copied out before the call: a callback may enable a behaviour and grow the
                // vector, after which `entry` may dangle.
                current = entry.behaviour;
                switch (phase) {
                    case kFixedUpdate: current->FixedUpdate(); break;
                    case kUpdate: current->Update(); break;
                    default: current->LateUpdate(); break;
                }
            }
        } catch (...) {
            const char* callback = phase == kFixedUpdate ? "FixedUpdate" : phase == kUpdate ? "Update" : "LateUpdate";
            Behaviour* failed = current;
            // The bare throw raises the exception being handled once more, so Guarded does the
            // logging here as well.
            Guarded(failed, callback, [] { throw; });
            // Steps past the behaviour that threw; without this it would be called again
            // endlessly.
            ++i;
        }
    }
    --list.running;
    if (list.holes > 0 && list.running == 0) CompactUpdates(phase);
}

// Moves live entries down in their order and corrects each behaviour's slot. From A, hole, B the
// list becomes A, B, and B's slot changes from 2 to 1. Call it only while no pass is walking the
// list.
void Engine::CompactUpdates(int phase) {
    UpdateList& list = updates_[phase];
    std::size_t w = 0;
    for (std::size_t r = 0; r < list.items.size(); ++r) {
        if (Behaviour* b = list.items[r].behaviour) {
            b->updateSlots_[phase] = static_cast<int>(w);
            list.items[w++] = list.items[r];
        }
    }
    list.items.resize(w);
    list.holes = 0;
}

void Engine::AddToUpdates(Behaviour* b) {
    for (int phase = kFixedUpdate; phase <= kLateUpdate; ++phase) {
        // Skips phases the type does not override, and phases where it already holds a slot, since
        // a second entry would run the callback twice in a pass.
        if (!(b->updatePhases_ & (1u << phase)) || b->updateSlots_[phase] >= 0) continue;
        UpdateList& list = updates_[phase];
        // A list whose phase does not run (no fixed steps while time stands) is compacted here.
        if (list.holes > list.items.size() / 2 && list.running == 0) CompactUpdates(phase);
        b->updateSlots_[phase] = static_cast<int>(list.items.size());
        // A behaviour that had its Start before runs from the next pass; a new one waits until
        // RunStarts raises the flag.
        list.items.push_back({b, b->started_});
    }
}

// Leaves a hole instead of erasing, so the slots of other behaviours and any walk in progress stay
// valid. The hole count later triggers CompactUpdates.
void Engine::RemoveFromUpdates(Behaviour* b) {
    for (int phase = kFixedUpdate; phase <= kLateUpdate; ++phase) {
        int& slot = b->updateSlots_[phase];
        if (slot < 0) continue;
        UpdateList& list = updates_[phase];
        list.items[static_cast<std::size_t>(slot)].behaviour = nullptr;
        slot = -1;
        ++list.holes;
    }
}

// Only the pointer is stored, so a system must stay alive until it has unregistered. Null and
// repeated registrations are ignored.
void Engine::RegisterSystem(EngineSystem* system) {
    if (!system || std::find(systems_.begin(), systems_.end(), system) != systems_.end()) return;
    systems_.push_back(system);
    systemsSorted_ = false;
}

void Engine::UnregisterSystem(EngineSystem* system) {
    if (systemHooksRunning_ > 0) {
        // A hook is walking the list: leave a hole, closed once the walk is over.
        for (EngineSystem*& s : systems_) {
            if (s == system) {
                s = nullptr;
                systemsHaveHoles_ = true;
            }
        }
        return;
    }
    // Erasing keeps the order of the rest, so the list stays sorted.
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

// Systems of equal order() keep their registration order. Holes exist only while hooks run, so the
// test below also keeps null pointers away from the comparison.
void Engine::SortSystems() {
    // The order changes only between hooks, never under one.
    if (systemsSorted_ || systemHooksRunning_ > 0) return;
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](EngineSystem* a, EngineSystem* b) { return a->order() < b->order(); });
    systemsSorted_ = true;
}

void Engine::ForEachSystem(void (EngineSystem::*hook)()) {
    SortSystems();
    // Systems registered by a hook join from the next hook on.
    const std::size_t count = systems_.size();
    // Hooks can lead to further walks, so this counts them; the outermost one closes the holes.
    ++systemHooksRunning_;
    for (std::size_t i = 0; i < count; ++i) {
        EngineSystem* s = systems_[i];
        if (!s) continue;
        // Caught per system, so one that throws does not keep the later ones from their hook.
        try {
            (s->*hook)();
        } catch (...) {
            detail::ReportCallbackException("engine system", std::current_exception());
        }
    }
    if (--systemHooksRunning_ == 0 && systemsHaveHoles_) {
        systems_.erase(std::remove(systems_.begin(), systems_.end(), nullptr), systems_.end());
        systemsHaveHoles_ = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Application notices

void Engine::Launch() { launchPending_ = true; }

// Gathers handles first because the callbacks may create or destroy objects, then checks each
// component again just before its call. A disabled component on an active object is still told.
void Engine::DeliverApplicationNotice(bool focusNotice, bool value) {
    std::vector<ObjectHandle> targets;
    ForEachGameObject(
        [&](GameObject& go) {
            for (Component* c : go.components()) targets.push_back(c->handle());
        },
        false);
    for (const ObjectHandle& h : targets) {
        auto* c = static_cast<Component*>(ObjectTable::Resolve(h));
        if (!c || !c->awoken_ || !c->gameObject()->activeInHierarchy()) continue;
        if (focusNotice) {
            Guarded(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(value); });
        } else {
            Guarded(c, "OnApplicationPause", [&] { c->OnApplicationPause(value); });
        }
    }
}

void Engine::SendApplicationFocus(bool hasFocus) { DeliverApplicationNotice(true, hasFocus); }
void Engine::SendApplicationPause(bool paused) { DeliverApplicationNotice(false, paused); }

// Loss of focus and pause are announced before the quit callback. The targets are gathered after
// those notices, so objects they deactivated get no OnApplicationQuit. This method raises
// quitRequested_ only once the callbacks are done.
void Engine::Quit() {
    SendApplicationFocus(false);
    SendApplicationPause(true);
    std::vector<ObjectHandle> targets;
    ForEachGameObject(
        [&](GameObject& go) {
            for (Component* c : go.components()) targets.push_back(c->handle());
        },
        false);
    for (const ObjectHandle& h : targets) {
        auto* c = static_cast<Component*>(ObjectTable::Resolve(h));
        if (c && c->awoken_) Guarded(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    }
    quitRequested_ = true;
}

// ---------------------------------------------------------------------------------------------
// Reset

void Engine::Reset() {
    // Destroy every scene's objects, including persistent ones, then free them.
    for (auto& scene : scenes_) {
        for (GameObject* go : scene->GetRootGameObjects()) Object::Destroy(go);
    }
    // Cleared after the destruction, whose callbacks may have queued new work, and before the
    // memory is freed.
    Routines::Reset();
    Invoker::Reset();
    FreeDestroyed();
    scenes_.clear();
    activeScene_ = nullptr;
    persistentScene_ = nullptr;
    for (UpdateList& list : updates_) list = UpdateList{};
    startQueue_.clear();
    delayedDestroys_.clear();
    pendingLoads_.clear();
    time_ = TimeState{};
    quitRequested_ = false;
    launchPending_ = false;
    inUpdate_ = false;
    MainThread::Reset();
    Clock::Reset();
    SortSystems();
    // Systems stay registered through a reset, and each is told once the engine's own state has
    // been cleared.
    for (EngineSystem* s : systems_) {
        if (s) s->OnReset();
    }
    onReset().Invoke();
    // Gives back the constructor's starting point, except that nextSceneHandle_ keeps counting, so
    // handles from before the reset are not reused.
    CreateScene("Untitled");
}

// ---------------------------------------------------------------------------------------------
// Scenes

Scene* Engine::CreateScene(std::string name, std::string path, int buildIndex) {
    auto scene = std::make_unique<Scene>();
    scene->name_ = std::move(name);
    scene->path_ = std::move(path);
    scene->buildIndex_ = buildIndex;
    scene->handle_ = nextSceneHandle_++;
    // Taken before the move. It stays valid as scenes_ grows, because the vector moves the owning
    // pointers and not the scenes.
    Scene* s = scene.get();
    scenes_.push_back(std::move(scene));
    if (!activeScene_) activeScene_ = s;
    return s;
}

// Made on first use and kept in scenes_ with the others. The persistent mark makes unloading,
// counting and name lookup pass it over, and keeps it from becoming active.
Scene* Engine::persistentScene() {
    if (!persistentScene_) {
        auto scene = std::make_unique<Scene>();
        scene->name_ = "DontDestroyOnLoad";
        scene->handle_ = nextSceneHandle_++;
        scene->persistent_ = true;
        persistentScene_ = scene.get();
        scenes_.push_back(std::move(scene));
    }
    return persistentScene_;
}

void Engine::SetActiveScene(Scene* scene) {
    if (scene && scene->loaded_ && !scene->persistent_) activeScene_ = scene;
}

int Engine::loadedSceneCount() const {
    int n = 0;
    for (const auto& s : scenes_) n += (s->loaded_ && !s->persistent_);
    return n;
}

// Counts the same scenes as loadedSceneCount, so valid indexes run from 0 to that count minus 1
// and others give null. If the second of three scenes is persistent, index 1 returns the third.
Scene* Engine::loadedSceneAt(int index) const {
    int n = 0;
    for (const auto& s : scenes_) {
        if (!s->loaded_ || s->persistent_) continue;
        if (n++ == index) return s.get();
    }
    return nullptr;
}

// Accepts a name or a path; when several scenes match, the one created first wins.
Scene* Engine::FindLoadedScene(std::string_view name) const {
    for (const auto& s : scenes_) {
        if (s->loaded_ && !s->persistent_ && (s->name_ == name || s->path_ == name)) return s.get();
    }
    return nullptr;
}

void Engine::UnloadScene(Scene* scene) {
    if (!scene || !scene->loaded_ || scene->persistent_) return;
    for (GameObject* go : scene->GetRootGameObjects()) Object::Destroy(go);
    // The Scene itself stays in scenes_, marked as not loaded, so pointers to it remain valid
    // until Reset.
    scene->loaded_ = false;
    SortSystems();
    for (EngineSystem* s : systems_) {
        if (s) s->OnSceneUnloaded(*scene);
    }
    sceneUnloaded.Invoke(*scene);
    // The oldest scene still loaded takes over. With none left the pointer is null, and the next
    // load fills it.
    if (activeScene_ == scene) {
        activeScene_ = nullptr;
        for (const auto& s : scenes_) {
            if (s->loaded_ && !s->persistent_) {
                activeScene_ = s.get();
                break;
            }
        }
    }
}

void Engine::UnloadScenesForSingleLoad() {
    // Collected up front, since unloading runs callbacks that may add to scenes_ during the walk.
    std::vector<Scene*> loaded;
    for (const auto& s : scenes_) {
        if (s->loaded_ && !s->persistent_) loaded.push_back(s.get());
    }
    for (Scene* s : loaded) UnloadScene(s);
}

Scene* Engine::ActivateLoadedScene(PendingLoad& load) {
    // Must come before CreateScene, or the new scene would be unloaded with the old ones.
    if (load.mode == LoadSceneMode::Single) UnloadScenesForSingleLoad();
    Scene* scene = CreateScene(load.entry.name, load.entry.path, load.entry.buildIndex);
    // An additive load leaves the active scene alone unless there is none. This and levelLoadTime
    // are set before instantiation, so code that runs during it already sees them.
    if (load.mode == LoadSceneMode::Single || !activeScene_) activeScene_ = scene;
    time_.levelLoadTime = time_.time;
    SceneContent().instantiate(load.prepared, *scene);
    sceneLoaded.Invoke(*scene, load.mode);
    return scene;
}

namespace {

// The build list's entry for a scene name, path or build index; logs when there is none.
std::optional<SceneEntry> ResolveScene(std::string_view nameOrPath) {
    auto& hooks = SceneContent();
    // An unset hook is treated like an unknown scene: it gives the same log line and an empty
    // result.
    auto entry = hooks.resolveName ? hooks.resolveName(nameOrPath) : std::nullopt;
    if (!entry) {
        Debug::LogError("Scene '" + std::string(nameOrPath) +
                        "' couldn't be loaded because it has not been added to the build settings");
    }
    return entry;
}

std::optional<SceneEntry> ResolveScene(int buildIndex) {
    auto& hooks = SceneContent();
    auto entry = hooks.resolveIndex ? hooks.resolveIndex(buildIndex) : std::nullopt;
    if (!entry) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it has not been added to the build settings");
    }
    return entry;
}

}  // namespace

// Prepares the content before anything is unloaded, so if that throws, the current scenes are
// untouched. Exceptions reach the caller here, whereas ProcessSceneLoads logs those of queued
// loads.
Scene* Engine::LoadSceneNow(const SceneEntry& entry, LoadSceneMode mode) {
    PendingLoad load{nullptr, entry, mode, SceneContent().prepare(entry)};
    return ActivateLoadedScene(load);
}

Scene* Engine::LoadSceneNow(std::string_view nameOrPath, LoadSceneMode mode) {
    auto entry = ResolveScene(nameOrPath);
    return entry ? LoadSceneNow(*entry, mode) : nullptr;
}

Scene* Engine::LoadSceneNow(int buildIndex, LoadSceneMode mode) {
    auto entry = ResolveScene(buildIndex);
    return entry ? LoadSceneNow(*entry, mode) : nullptr;
}

// Only queues the load. One later ProcessSceneLoads reads the content and another activates it, so
// the caller has time to clear allowSceneActivation or subscribe to `completed`. The operation is
// shared, so it outlives the queue entry.
std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const SceneEntry& entry, LoadSceneMode mode) {
    auto load = std::make_unique<PendingLoad>();
    load->op = std::make_shared<AsyncOperation>();
    load->entry = entry;
    load->mode = mode;
    auto op = load->op;
    pendingLoads_.push_back(std::move(load));
    return op;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string_view nameOrPath, LoadSceneMode mode) {
    auto entry = ResolveScene(nameOrPath);
    // Null means the scene was not found, which has been logged by then.
    return entry ? LoadSceneAsync(*entry, mode) : nullptr;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto entry = ResolveScene(buildIndex);
    return entry ? LoadSceneAsync(*entry, mode) : nullptr;
}

void Engine::ProcessSceneLoads() {
    // One step per frame: read the file (progress 0.9), then activate once allowed.
    std::vector<std::unique_ptr<PendingLoad>> pending;
    // Swapped out so that a load requested by a callback goes into the emptied member and not into
    // the vector being walked. Such loads are appended after the kept ones at the end.
    pending.swap(pendingLoads_);
    std::vector<std::unique_ptr<PendingLoad>> keep;
    for (auto& load : pending) {
        if (!load->prepared) {
            try {
                load->prepared = SceneContent().prepare(load->entry);
                load->op->SetProgress(0.9f);
            } catch (const std::exception& e) {
                Debug::LogError(std::string("Scene '") + load->entry.path + "' failed to load: " + e.what());
                continue;  // the operation never completes, as a failed load never does
            }
            keep.push_back(std::move(load));
            continue;
        }
        // A held load is looked at again each frame and keeps its progress of 0.9.
        if (!load->op->allowSceneActivation) {
            keep.push_back(std::move(load));
            continue;
        }
        try {
            ActivateLoadedScene(*load);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Scene '") + load->entry.path + "' failed to activate: " + e.what());
        }
        // Reached after a failed activation as well, so whoever waits on the operation goes on.
        load->op->Complete();
    }
    for (auto& load : pendingLoads_) keep.push_back(std::move(load));
    pendingLoads_ = std::move(keep);
}

void Engine::AttachRoot(GameObject* go, Scene* scene) {
    if (!scene) return;
    go->scene_ = scene;
    scene->AddRoot(go);
}

void Engine::DetachRoot(GameObject* go) {
    if (Scene* scene = go->scene_) scene->RemoveRoot(go);
}

// Takes a game object or one of its components. Dead objects and templates are ignored silently.
void Engine::MakePersistent(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    }
    if (!go || !go->IsAlive() || go->isTemplate()) return;
    // Only roots move; for a child it warns and does nothing.
    if (go->transform()->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    Scene* target = persistentScene();
    if (go->scene_ == target) return;
    // Has to happen while scene_ still names the old scene, because that is where DetachRoot looks
    // for the root.
    DetachRoot(go);
    // Every descendant carries its own scene pointer, so the whole tree is relabelled; only the
    // top object is listed as a root.
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->scene_ = target;
        for (Transform* t : g->transform()->children()) stack.push_back(t->gameObject());
    }
    target->AddRoot(go);
}

// Visits parents before children and siblings in order, by pushing them in reverse: roots A and B,
// with C under A, come as A, C, B. A hidden, dead or filtered-out object takes its whole subtree
// with it. Raw pointers are held across `visit`, which is why the callers above only collect
// handles in it.
void Engine::ForEachGameObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
    std::vector<GameObject*> stack;
    for (const auto& s : scenes_) {
        if (!s->loaded_) continue;
        for (auto it = s->roots_.rbegin(); it != s->roots_.rend(); ++it) {
            if (*it) stack.push_back(*it);
        }
        while (!stack.empty()) {
            GameObject* go = stack.back();
            stack.pop_back();
            if (!go->IsAlive() || go->hiddenFromListings()) continue;
            if (!includeInactive && !go->activeInHierarchy()) continue;
            visit(*go);
            const auto& children = go->transform()->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void Engine::EnableComponent(Component* c) {
    if (c->enableCalled_ || !c->IsEnabledSelf() || !c->awoken_) return;
    if (!c->gameObject_->activeInHierarchy_) return;
    // Set before the callback, so an OnEnable that disables its own component gets the matching
    // OnDisable.
    c->enableCalled_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(c)) AddToUpdates(b);
    Guarded(c, "OnEnable", [c] { c->OnEnable(); });
    // Queued once, and only if OnEnable did not destroy the component. RunStarts checks again
    // whether it is still active.
    if (!c->started_ && !c->startQueued_ && c->IsAlive()) {
        c->startQueued_ = true;
        startQueue_.push_back(c->handle());
    }
}

void Engine::DisableComponent(Component* c) {
    // Without a preceding OnEnable there is no OnDisable, which keeps the two paired.
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    if (auto* b = dynamic_cast<Behaviour*>(c)) RemoveFromUpdates(b);
    Guarded(c, "OnDisable", [c] { c->OnDisable(); });
}

// Runs Awake once in a component's life and then tries to enable it. The flag is raised first, so
// an activation from within Awake cannot repeat it. EnableComponent checks the state afresh, as
// Awake may have switched the component or its object off.
void Engine::RunLifecycle(Component* c) {
    if (!c->IsAlive() || !c->gameObject_ || !c->gameObject_->activeInHierarchy_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        NoteHierarchyChanged();
        Guarded(c, "Awake", [c] { c->Awake(); });
        if (!c->IsAlive()) return;
    }
    EnableComponent(c);
}

void Engine::OnComponentEnabledChanged(Component* c) {
    NoteHierarchyChanged();
    // Before Awake the switch is only remembered; RunLifecycle reads it when the object becomes
    // active.
    if (!c->IsAlive() || !c->awoken_) return;
    if (c->IsEnabledSelf()) {
        EnableComponent(c);
    } else {
        DisableComponent(c);
    }
}

void Engine::PropagateActivation(GameObject* go, bool parentActive) {
    // An object without a scene, or one still being placed, stays inactive whatever its own switch
    // says.
    const bool now = parentActive && go->activeSelf_ && go->scene_ != nullptr && !go->placing_ && go->IsAlive();
    // An unchanged result ends the walk, because the children depend on this value and on their
    // own switches.
    if (now == go->activeInHierarchy_) {
        return;
    }
    go->activeInHierarchy_ = now;
    NoteHierarchyChanged();
    // Snapshots: callbacks may add, remove or reparent.
    const std::vector<ObjectHandle> components = [&] {
        std::vector<ObjectHandle> hs;
        for (Component* c : go->components_) hs.push_back(c->handle());
        return hs;
    }();
    if (now) {
        for (const auto& h : components) {
            auto* c = static_cast<Component*>(ObjectTable::Resolve(h));
            // An earlier component's callback may have deactivated the object; the remaining ones
            // are then left alone.
            if (c && go->activeInHierarchy_) RunLifecycle(c);
        }
    } else {
        for (const auto& h : components) {
            auto* c = static_cast<Component*>(ObjectTable::Resolve(h));
            if (!c) continue;
            DisableComponent(c);
            // Routines stop on deactivation only; disabling a single component does not come
            // through here.
            if (auto* b = dynamic_cast<Behaviour*>(c)) Routines::StopAll(b);
        }
    }
    std::vector<ObjectHandle> children;
    for (Transform* t : go->transform_->children()) children.push_back(t->gameObject()->handle());
    for (const auto& h : children) {
        auto* child = static_cast<GameObject*>(ObjectTable::Resolve(h));
        // A callback may have moved the child elsewhere, hence the parent check. The object's
        // current state is passed on instead of `now`, since a callback may have changed it.
        if (child && child->transform_->parent() == go->transform_) PropagateActivation(child, go->activeInHierarchy_);
    }
}

void Engine::OnActivationChanged(GameObject* go) {
    Transform* parent = go->transform_->parent();
    // A root has no parent to hold it back and counts as having an active one.
    const bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : true;
    PropagateActivation(go, parentActive);
}

void Engine::ActivateTree(GameObject* root, Scene* scene, Transform* parent) {
    // Assign the scene to the whole tree first, so no object runs before its siblings exist.
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->scene_ = scene;
        for (Transform* t : g->transform_->children()) stack.push_back(t->gameObject());
    }
    // The tree is attached before it is activated, because OnActivationChanged reads the parent's
    // state.
    if (parent) {
        root->transform_->SetParent(parent, false);
    } else {
        AttachRoot(root, scene);
    }
    OnActivationChanged(root);
}

// ---------------------------------------------------------------------------------------------
// Destruction

void Engine::DestroyNow(Object* object) {
    // Destroying null or something already destroyed does nothing.
    if (!object || object->destroyed_) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObject(go, true);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        // A transform goes only with its game object, whose hierarchy links run through it.
        if (dynamic_cast<Transform*>(c) && c->gameObject()) {
            Debug::LogError("Destroying the transform component is not permitted. Destroy the GameObject instead.");
            return;
        }
        DestroyComponent(c);
    } else {
        // Plain objects (assets made at run time) just go away.
        object->destroyed_ = true;
        object->OnDestroyRequested();
        ObjectTable::Invalidate(object);
        destroyed_.push_back(object);
    }
}

void Engine::DestroyComponent(Component* c) {
    if (c->destroyed_) return;
    // Raised before the callbacks, so a second request made from one of them returns at the check
    // above.
    c->destroyed_ = true;
    NoteHierarchyChanged();
    DisableComponent(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        Routines::StopAll(b);
        Invoker::CancelAll(b);
    }
    // A component that never reached Awake gets no OnDestroy either.
    if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    c->OnDestroyRequested();
    if (c->gameObject_) c->gameObject_->Detach(c);
    ObjectTable::Invalidate(c);
    destroyed_.push_back(c);
}

// `detach` is true for the top object only. Descendants vanish together with their parent, so
// unlinking each from a dying parent is unnecessary.
void Engine::DestroyGameObject(GameObject* go, bool detach) {
    if (go->destroyed_) return;
    go->destroyed_ = true;
    NoteHierarchyChanged();
    // Disable the whole tree first (OnDisable everywhere), then destroy bottom-up.
    if (go->activeInHierarchy_) PropagateActivation(go, false);
    // Copied, because callbacks may alter the lists. The children are finished before this
    // object's own components, which then go in reverse list order.
    std::vector<Transform*> children = go->transform_->children();
    for (Transform* t : children) DestroyGameObject(t->gameObject(), false);
    std::vector<Component*> components = go->components_;
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        Component* c = *it;
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        NoteHierarchyChanged();
        DisableComponent(c);
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            Routines::StopAll(b);
            Invoker::CancelAll(b);
        }
        if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
        c->OnDestroyRequested();
        ObjectTable::Invalidate(c);
        destroyed_.push_back(c);
    }
    go->OnDestroyRequested();
    if (detach) {
        if (Transform* parent = go->transform_->parent()) {
            parent->RemoveChild(go->transform_);
        } else {
            DetachRoot(go);
        }
    }
    ObjectTable::Invalidate(go);
    destroyed_.push_back(go);
}

// Keeps the handle beside the pointer, since the object may be gone by then and the pointer alone
// could not show it. The due time is on the scaled clock, so a timeScale of 0 holds it back.
void Engine::ScheduleDestroy(Object* object, float delay) {
    delayedDestroys_.push_back({object->handle(), object, time_.time + delay});
}

void Engine::ProcessDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    std::vector<DelayedDestroy> due;
    // At time 5.0 an entry due at 5.0 is taken and one due at 5.1 stays. Due entries leave the
    // member list before any is destroyed, as callbacks may schedule more; both groups keep their
    // order.
    auto it = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                    [&](const DelayedDestroy& d) { return d.due > time_.time; });
    due.assign(it, delayedDestroys_.end());
    delayedDestroys_.erase(it, delayedDestroys_.end());
    for (auto& d : due) {
        if (ObjectTable::IsLive(d.handle)) Object::Destroy(d.object);
    }
}

void Engine::FreeDestroyed() {
    if (destroyed_.empty()) return;
    std::vector<Object*> batch;
    // Anything destroyed by a destructor lands in the emptied list and waits for the next call.
    batch.swap(destroyed_);
    // Components before their objects, so no destructor sees a freed owner.
    auto objects = std::stable_partition(batch.begin(), batch.end(),
                                         [](Object* o) { return dynamic_cast<GameObject*>(o) == nullptr; });
    for (auto it = batch.begin(); it != batch.end(); ++it) delete *it;
    (void)objects;
}

}  // namespace engine
