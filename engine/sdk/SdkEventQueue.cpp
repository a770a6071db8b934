/*
 * Holds callbacks and runs them at the start of a later frame. Schedule stamps each with a due
 * time and the current frame; OnFrameBegin moves the ready ones out of pending_ before running
 * them, so a callback can call Schedule without upsetting the loop.
 */
#include "engine/sdk/SdkEventQueue.h"

#include <algorithm>
#include <exception>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"

namespace engine::sdk {

SdkEventQueue& SdkEventQueue::Get() {
    static SdkEventQueue queue;
    return queue;
}

SdkEventQueue::SdkEventQueue() { Engine::Get().RegisterSystem(this); }

void SdkEventQueue::Schedule(double delaySeconds, std::function<void()> event) {
    if (!event) return;
    // Written so that a NaN delay also becomes 0, as a negative one does.
    const double delay = delaySeconds > 0.0 ? delaySeconds : 0.0;
    pending_.push_back(Entry{Clock::RealtimeSinceStartup() + delay, Time::frameCount(), nextOrder_++, std::move(event)});
}

void SdkEventQueue::OnFrameBegin() {
    const double now = Clock::RealtimeSinceStartup();
    const int frame = Time::frameCount();
    // Events scheduled by the events run now wait for a later frame, since they carry this frame.
    std::vector<Entry> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->frame < frame && it->due <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Due 1.0 with order 7 runs before due 1.2 with order 3.
    std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& entry : due) {
        // The due events have already left pending_, so an exception escaping here would lose the
        // remaining ones.
        try {
            entry.event();
        } catch (...) {
            detail::ReportCallbackException("SDK event", std::current_exception());
        }
    }
}

}  // namespace engine::sdk
