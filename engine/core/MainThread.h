#pragma once
// Continuations posted from other threads run on the main thread at the start of the next frame.

#include <functional>

namespace engine {

class MainThread {
public:
    // Thread-safe.
    static void Post(std::function<void()> work);
    [[nodiscard]] static bool IsMainThread();
    // Called by the engine at the start of a frame; runs what was posted before the call.
    static void Drain();
    static void Reset();
    [[nodiscard]] static std::size_t PendingCount();
};

}  // namespace engine
