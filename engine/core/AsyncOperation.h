#pragma once
// Work that completes on a later frame (scene loads, navigation rebuilds); routines can await it.

#include <functional>

#include "engine/core/Event.h"

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    [[nodiscard]] bool isDone() const { return done_; }
    [[nodiscard]] float progress() const { return progress_; }

    // Scene loads hold at 0.9 progress while this is false.
    bool allowSceneActivation = true;
    int priority = 0;

    // Raised once, on the main thread, when the operation completes.
    Event<AsyncOperation&> completed;

    // For the operation's owner.
    void SetProgress(float progress) { progress_ = progress; }
    void Complete() {
        if (done_) return;
        done_ = true;
        progress_ = 1.0f;
        completed.Invoke(*this);
    }

private:
    bool done_ = false;
    float progress_ = 0.0f;
};

}  // namespace engine
