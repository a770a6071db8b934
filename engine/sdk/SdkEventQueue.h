#pragma once
// The per-frame queue through which the SDK stand-ins raise their events: a call never answers
// inline; its events run at the start of a later frame on the main thread, once their delay (in
// real time) has passed, in order of due time and then of scheduling. Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine::sdk {

class SdkEventQueue : public EngineSystem {
public:
    static SdkEventQueue& Get();

    // Runs `event` on the first frame after this one at which `delaySeconds` of real time have
    // passed (a delay of 0 means the next frame).
    void Schedule(double delaySeconds, std::function<void()> event);
    [[nodiscard]] std::size_t PendingCount() const { return pending_.size(); }

    void OnFrameBegin() override;
    // Queued events of a torn-down world never run.
    void OnReset() override { pending_.clear(); }

private:
    SdkEventQueue();
    struct Entry {
        double due;
        int frame;            // the frame it was scheduled in
        std::uint64_t order;  // scheduling order among equal due times
        std::function<void()> event;
    };
    std::vector<Entry> pending_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine::sdk
