#pragma once
// Moves the app from the start-up scene to the next scene of the build behind the loading screen:
// runs the loading tasks one after another, loads the scene without activating it, keeps the
// screen up for at least MINIMUM_LOADING_TIME of real time, activates the scene at 90 % and, in
// manual mode, waits for MarkAsReadyToHide. Its routines run on the tween host.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/Modules/LoadingSystem/LoadingTask.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

using LoadingCallback = std::function<void(float state, const std::string& message)>;
using LoadingEvent = engine::Event<float, const std::string&>;

class GameLoading {
public:
    static constexpr float MINIMUM_LOADING_TIME = 2.0f;
    // Scaled seconds after which a manual-mode loading that was never marked ready is reported.
    static constexpr float READY_TO_HIDE_WARNING_DELAY = 10.0f;
    static constexpr float SCENE_ACTIVATION_PROGRESS = 0.9f;

    static void LoadGameScene(SimpleCallback onSceneLoaded = nullptr);
    // Runs only the loading tasks, then calls back; no scene is loaded.
    static void SimpleLoad(SimpleCallback onSceneLoaded = nullptr);

    // Tasks must be added before the loading reaches the end of the task list.
    static void AddTask(std::shared_ptr<LoadingTask> task);
    static void MarkAsReadyToHide() { isReadyToHide = true; }
    static void EnableManualControlMode() { manualControlMode = true; }
    static void SetLoadingMessage(std::string message);

    static LoadingEvent& OnLoading() { return onLoading; }
    static SimpleEvent& OnLoadingFinished() { return onLoadingFinished; }

    [[nodiscard]] static bool IsReadyToHide() { return isReadyToHide; }
    [[nodiscard]] static bool ManualControlMode() { return manualControlMode; }
    [[nodiscard]] static const std::string& LoadingMessage() { return loadingMessage; }
    [[nodiscard]] static const std::shared_ptr<engine::AsyncOperation>& LoadingOperation() { return loadingOperation; }
    [[nodiscard]] static const std::vector<std::shared_ptr<LoadingTask>>& LoadingTasks() { return loadingTasks; }

    // Forgets the tasks, the mode and the listeners (the world was reset).
    static void Reset();

private:
    static engine::Routine LoadSceneCoroutine(SimpleCallback onSceneLoaded);
    static engine::Routine SimpleLoadCoroutine(SimpleCallback onSceneLoaded);
    // One task per frame: each is activated until it says it is active and left once finished.
    static engine::Routine RunTasks();
    static void Finish(const SimpleCallback& onSceneLoaded);

    static inline std::shared_ptr<engine::AsyncOperation> loadingOperation;
    static inline bool isReadyToHide = false;
    static inline bool manualControlMode = false;
    static inline std::string loadingMessage;
    static inline std::vector<std::shared_ptr<LoadingTask>> loadingTasks;
    static inline LoadingEvent onLoading;
    static inline SimpleEvent onLoadingFinished;
};

}  // namespace Vornay
