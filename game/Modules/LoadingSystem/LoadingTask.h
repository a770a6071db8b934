#pragma once
// A step the loading screen runs before the scene load (the ads module's consent panel is one).
// Activate starts it and must set isActive; the task calls CompleteTask when it is done.

#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class LoadingTask {
public:
    virtual ~LoadingTask() = default;

    bool isActive = false;
    bool isFinished = false;
    SimpleEvent OnTaskCompleted;

    virtual void Activate() = 0;

    void CompleteTask() {
        isFinished = true;
        OnTaskCompleted.Invoke();
    }
};

}  // namespace Vornay
