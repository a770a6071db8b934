/*
 * Keeps one list of delayed calls for all behaviours and runs those that are due. Schedule appends
 * an entry, the cancel functions only mark entries, and RunDue calls the methods through
 * MethodRegistry, then drops finished, cancelled and orphaned entries. Time comes from the
 * engine's clock, and the frame count keeps a call out of the frame that scheduled it.
 */
#include "engine/core/Invoker.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MethodRegistry.h"

namespace engine {

namespace {

struct Call {
    ObjectHandle host;
    // Only compared, never dereferenced; the handle decides whether the host still exists.
    Behaviour* hostPtr;
    std::string method;
    double due;
    double repeat;  // <= 0: once
    std::uint64_t sequence;
    // The frame of scheduling or, for a repeating call, of its last run.
    std::int64_t scheduledFrame;
    bool cancelled = false;
};

struct Calls {
    std::vector<Call> pending;
    std::uint64_t sequence = 0;
};

Calls& State() {
    static Calls c;
    return c;
}

}  // namespace

void Invoker::Schedule(Behaviour* host, std::string_view method, float delay, float repeatRate) {
    if (!host || !host->IsAlive()) return;
    if (!MethodRegistry::Has(host, method)) {
        Debug::LogError("Trying to Invoke method: " + std::string(host->TypeName()) + "." + std::string(method) +
                        " couldn't be called.");
        return;
    }
    auto& s = State();
    const auto& t = Engine::Get().time();
    // A negative delay counts as 0. At time 10, a delay of 2.5 gives a due time of 12.5.
    s.pending.push_back(Call{host->handle(), host, std::string(method), t.time + std::max(0.0f, delay),
                             repeatRate, ++s.sequence, t.frameCount});
}

void Invoker::Cancel(const Behaviour* host, std::string_view method) {
    for (auto& c : State().pending) {
        // The liveness test keeps an entry of a dead host from matching a new behaviour created at
        // the same address.
        if (c.hostPtr == host && c.method == method && ObjectTable::IsLive(c.host)) c.cancelled = true;
    }
}

void Invoker::CancelAll(const Behaviour* host) {
    for (auto& c : State().pending) {
        if (c.hostPtr == host) c.cancelled = true;
    }
}

bool Invoker::IsScheduled(const Behaviour* host, std::string_view method) {
    for (const auto& c : State().pending) {
        if (!c.cancelled && c.hostPtr == host && c.method == method && ObjectTable::IsLive(c.host)) return true;
    }
    return false;
}

bool Invoker::IsScheduled(const Behaviour* host) {
    for (const auto& c : State().pending) {
        if (!c.cancelled && c.hostPtr == host && ObjectTable::IsLive(c.host)) return true;
    }
    return false;
}

void Invoker::RunDue() {
    auto& s = State();
    if (s.pending.empty()) return;
    const auto& t = Engine::Get().time();
    // Holds indices, not references: a called method may schedule more, and the push_back can move
    // the elements. Such new entries are not in this batch and wait for a later RunDue.
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < s.pending.size(); ++i) {
        const Call& c = s.pending[i];
        if (c.cancelled || !ObjectTable::IsLive(c.host)) continue;
        // A delay of 0 still waits for a later frame.
        if (c.due <= t.time && c.scheduledFrame < t.frameCount) due.push_back(i);
    }
    std::stable_sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        const Call& x = s.pending[a];
        const Call& y = s.pending[b];
        return x.due != y.due ? x.due < y.due : x.sequence < y.sequence;
    });
    for (std::size_t i : due) {
        // Entries stay in place during the batch, so a cancel by an earlier call still holds.
        if (s.pending[i].cancelled) continue;
        auto* host = static_cast<Behaviour*>(ObjectTable::Resolve(s.pending[i].host));
        if (!host) continue;
        const std::string method = s.pending[i].method;
        if (s.pending[i].repeat > 0.0) {
            // Advances from the due time, not from the current time, so the rate does not drift.
            // With due 1.0, rate 0.5 and time 2.1, the call runs once and becomes due at 1.5;
            // later frames catch up by one call each.
            s.pending[i].due += s.pending[i].repeat;
            s.pending[i].scheduledFrame = t.frameCount;
        } else {
            // Marked before the call, so the method sees itself as no longer scheduled and may
            // schedule itself again.
            s.pending[i].cancelled = true;  // done
        }
        // An exception is reported and the remaining due calls still run.
        try {
            MethodRegistry::Call(host, method);
        } catch (...) {
            detail::ReportCallbackException("invoked method", std::current_exception());
        }
    }
    std::erase_if(s.pending, [](const Call& c) { return c.cancelled || !ObjectTable::IsLive(c.host); });
}

void Invoker::Reset() { State().pending.clear(); }

}  // namespace engine
