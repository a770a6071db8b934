/*
 * Drives the loading as coroutines started through the tween module: LoadGameScene and SimpleLoad
 * both go through RunTasks and end in Finish, and the former loads a scene in between. The state
 * is static, so the tasks, the listeners and the manual mode are shared by all callers and last
 * until Reset. Progress reaches the listeners through onLoading; the end is told first to the
 * caller's callback, then to onLoadingFinished. Tasks and the mode have to be set before the
 * routine gets to the step that reads them.
 */
#include "game/Modules/LoadingSystem/GameLoading.h"

#include "engine/assets/SceneBuilder.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/Modules/Tween/Tween.h"

namespace Vornay {

using engine::Debug;

namespace {

// Exists for its initialiser, which hooks Reset to the engine's reset event.
[[maybe_unused]] const bool resetHooked = [] {
    engine::Engine::onReset().Add([] { GameLoading::Reset(); });
    return true;
}();

}  // namespace

void GameLoading::LoadGameScene(SimpleCallback onSceneLoaded) {
    SetLoadingMessage("Loading..");
    Tween::InvokeCoroutine(LoadSceneCoroutine(std::move(onSceneLoaded)));
}

void GameLoading::SimpleLoad(SimpleCallback onSceneLoaded) {
    Tween::InvokeCoroutine(SimpleLoadCoroutine(std::move(onSceneLoaded)));
}

void GameLoading::AddTask(std::shared_ptr<LoadingTask> task) {
    if (task) loadingTasks.push_back(std::move(task));
}

void GameLoading::SetLoadingMessage(std::string message) {
    loadingMessage = std::move(message);
    if (!onLoading.Empty()) onLoading.Invoke(loadingOperation ? loadingOperation->progress() : 0.0f, loadingMessage);
}

engine::Routine GameLoading::RunTasks() {
    std::size_t index = 0;
    // The size is read anew on each pass, so tasks added by a running task still get their turn. A
    // task costs at least one frame: three that finish inside Activate take three frames.
    while (index < loadingTasks.size()) {
        // Held by value: a task may add tasks (and so move the list) while it runs.
        const std::shared_ptr<LoadingTask> task = loadingTasks[index];
        if (!task->isActive) task->Activate();
        if (task->isFinished) ++index;
        co_await engine::NextFrame();
    }
}

engine::Routine GameLoading::SimpleLoadCoroutine(SimpleCallback onSceneLoaded) {
    co_await RunTasks();
    Finish(onSceneLoaded);
}

engine::Routine GameLoading::LoadSceneCoroutine(SimpleCallback onSceneLoaded) {
    // Drops a mark left by an earlier loading; one set while the tasks run still counts.
    isReadyToHide = false;
    const float startTime = engine::Time::realtimeSinceStartup();

    co_await RunTasks();

    engine::Engine& engine = engine::Engine::Get();
    const engine::Scene* active = engine.activeScene();
    const int buildIndex = active ? active->buildIndex() : -1;
    const int sceneCount = static_cast<int>(engine::SceneBuilder::BuildScenes().size());
    if (buildIndex < 0 || buildIndex + 1 >= sceneCount) {
        Debug::LogError("[Loading]: There is no scene after the start-up scene in the build list!");
        co_return;
    }

    // Counted from before the tasks: a start at 5.0 s allows the finish from 7.0 s, so tasks that
    // took 1.5 s leave 0.5 s to fill.
    const float minimumFinishTime = startTime + MINIMUM_LOADING_TIME;
    loadingOperation = engine.LoadSceneAsync(buildIndex + 1);
    if (!loadingOperation) co_return;  // the engine said why
    loadingOperation->allowSceneActivation = false;

    float realTime = engine::Time::realtimeSinceStartup();
    while (!loadingOperation->isDone() || realTime < minimumFinishTime) {
        co_await engine::NextFrame();
        realTime = engine::Time::realtimeSinceStartup();
        if (!onLoading.Empty()) onLoading.Invoke(1.0f, loadingMessage);
        // Activation does not wait for the minimum time, so the new scene can already run under
        // the loading screen.
        if (loadingOperation->progress() >= SCENE_ACTIVATION_PROGRESS) loadingOperation->allowSceneActivation = true;
    }

    if (manualControlMode) {
        Tween::DelayedCall(READY_TO_HIDE_WARNING_DELAY, [] {
            if (!isReadyToHide) {
                Debug::LogError(
                    "[Loading]: Seems like you forget to call MarkAsReadyToHide method to finish the loading process.");
            }
        });
        while (!isReadyToHide) co_await engine::NextFrame();
    }

    if (!onLoading.Empty()) onLoading.Invoke(1.0f, "Done");
    co_await engine::NextFrame();
    Finish(onSceneLoaded);
}

void GameLoading::Finish(const SimpleCallback& onSceneLoaded) {
    if (onSceneLoaded) onSceneLoaded();
    onLoadingFinished.Invoke();
}

void GameLoading::Reset() {
    loadingOperation.reset();
    isReadyToHide = false;
    manualControlMode = false;
    loadingMessage.clear();
    loadingTasks.clear();
    onLoading.Clear();
    onLoadingFinished.Clear();
}

}  // namespace Vornay
