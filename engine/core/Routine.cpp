/*
 * Steps coroutines through the engine's phases. Start and ChildAwaiter::await_suspend create a
 * record and run the routine at once up to its first wait. Resume then moves the wait from the
 * promise into the record, where RunPhase tests it through Ready in later phases. Stopping only
 * sets flags; Sweep later destroys the frames.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

// One routine's record, owned by the scheduler through unique_ptr so its address holds while the
// list grows; the promise, parent and child all point to it directly.
struct RoutineState {
    Routine::Handle handle;
    std::uint64_t id = 0;
    ObjectHandle hostHandle;
    // Only compared by address in StopAll; whether the host still lives is asked through
    // hostHandle.
    const Behaviour* host = nullptr;
    bool hasHost = false;
    RoutineWait wait;
    RoutineState* parent = nullptr;  // waiting on this routine
    RoutineState* child = nullptr;   // this routine waits on it
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

namespace {

struct Scheduler {
    std::vector<std::unique_ptr<RoutineState>> routines;
    std::uint64_t nextId = 0;
    int depth = 0;  // > 0 while a phase walks the list
};

Scheduler& S() {
    static Scheduler s;
    return s;
}

const Engine::TimeState& T() { return Engine::Get().time(); }

void Finish(RoutineState& r);

// Goes down to the awaited children, not up to the parent. The flag does not interrupt a routine
// that is executing; it prevents the next Resume.
void StopTree(RoutineState& r) {
    r.stopped = true;
    if (r.child) StopTree(*r.child);
}

// Resumes until the routine suspends or ends. A parent waiting on a finished child resumes at once.
void Resume(RoutineState& r) {
    if (r.stopped || r.finished) return;
    r.running = true;
    // Clears the wait that was served last, so a stale one can't be read back after this resume.
    r.handle.promise().pendingWait = RoutineWait{};
    r.handle.resume();
    r.running = false;
    auto& promise = r.handle.promise();
    // An exception also leaves the coroutine at its final suspend point, where done() is true, so
    // the error has to be tested first to be reported.
    if (promise.error) {
        const auto error = promise.error;
        promise.error = nullptr;
        detail::ReportCallbackException("routine", error);
        r.finished = true;
    } else if (r.handle.done()) {
        r.finished = true;
    } else {
        r.wait = std::move(promise.pendingWait);
        r.wait.issuedFrame = T().frameCount;
        r.wait.issuedFixedStep = T().fixedStepCount;
        // Until now `until` held a duration; here it becomes a deadline. A wait of 0.5 issued at
        // time 10 gives 10.5.
        if (r.wait.kind == WaitKind::Seconds) r.wait.until += T().time;
        if (r.wait.kind == WaitKind::RealSeconds) r.wait.until += Clock::RealtimeSinceStartup();
    }
    if (r.finished) Finish(r);
}

// Unlinks before resuming, because the parent may await another child at once and set the link
// anew. Chains unwind recursively: a parent that ends here finishes into its own parent within the
// same phase.
void Finish(RoutineState& r) {
    if (RoutineState* parent = r.parent) {
        r.parent = nullptr;
        parent->child = nullptr;
        if (!parent->stopped && !r.stopped) Resume(*parent);
    }
}

bool HostGone(const RoutineState& r) { return r.hasHost && !ObjectTable::IsLive(r.hostHandle); }

// Frame-based waits need a later frame: one issued in frame 7 passes in frame 8 at the earliest,
// even with a duration of 0. A routine with a child is held back here, as Finish resumes it.
bool Ready(RoutineState& r, WaitKind phase) {
    if (r.stopped || r.finished || r.running || r.child) return false;
    const auto& w = r.wait;
    const auto& t = T();
    switch (w.kind) {
        case WaitKind::NextFrame: return phase == WaitKind::NextFrame && t.frameCount > w.issuedFrame;
        case WaitKind::Seconds:
            return phase == WaitKind::NextFrame && t.frameCount > w.issuedFrame && t.time >= w.until;
        case WaitKind::RealSeconds:
            return phase == WaitKind::NextFrame && t.frameCount > w.issuedFrame && Clock::RealtimeSinceStartup() >= w.until;
        case WaitKind::Condition:
            // An empty std::function throws when called, so it is tested first; such a wait is not
            // ready.
            return phase == WaitKind::NextFrame && t.frameCount > w.issuedFrame && w.ready && w.ready();
        // No frame test, so a wait issued earlier in a frame can end in that same frame.
        case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame;
        case WaitKind::FixedUpdate: return phase == WaitKind::FixedUpdate && t.fixedStepCount > w.issuedFixedStep;
        case WaitKind::Child: return false;
    }
    return false;
}

void RunPhase(WaitKind phase) {
    auto& s = S();
    if (s.routines.empty()) return;
    // A non-zero depth makes Sweep return early, so a callback that calls it can't remove records
    // under this walk.
    ++s.depth;
    // Routines started during the walk wait for a later phase.
    const std::size_t count = s.routines.size();
    // Walks by index because a resumed routine may start others and reallocate the vector. `r`
    // refers to the record itself, which doesn't move.
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& r = *s.routines[i];
        if (HostGone(r)) {
            StopTree(r);
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(r, phase);
        } catch (...) {
            // A throwing condition ends its own routine and any children; the walk goes on with
            // the next one.
            detail::ReportCallbackException("routine wait condition", std::current_exception());
            StopTree(r);
        }
        if (ready) Resume(r);
    }
    --s.depth;
}

}  // namespace

static RoutineWait MakeWait(WaitKind kind) {
    RoutineWait w;
    w.kind = kind;
    return w;
}

detail::WaitAwaiter NextFrame() { return {MakeWait(WaitKind::NextFrame)}; }

detail::WaitAwaiter WaitForSeconds(float seconds) {
    RoutineWait w = MakeWait(WaitKind::Seconds);
    // Still a duration here; Resume adds the current time when the routine suspends.
    w.until = seconds;
    return {std::move(w)};
}

detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    RoutineWait w = MakeWait(WaitKind::RealSeconds);
    w.until = seconds;
    return {std::move(w)};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    RoutineWait w = MakeWait(WaitKind::Condition);
    w.ready = std::move(condition);
    return {std::move(w)};
}

detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    RoutineWait w = MakeWait(WaitKind::Condition);
    w.ready = [c = std::move(condition)] { return !c(); };
    return {std::move(w)};
}

detail::WaitAwaiter WaitForEndOfFrame() { return {MakeWait(WaitKind::EndOfFrame)}; }
detail::WaitAwaiter WaitForFixedUpdate() { return {MakeWait(WaitKind::FixedUpdate)}; }

// Runs the child up to its first wait inside the parent's co_await. Returning false tells the
// language to continue the parent without suspending it; returning true leaves it suspended until
// Finish resumes it.
bool Routine::ChildAwaiter::await_suspend(Handle parentHandle) {
    RoutineState* parent = parentHandle.promise().state;
    auto& s = S();
    auto state = std::make_unique<RoutineState>();
    state->handle = child;
    state->id = ++s.nextId;
    child.promise().state = state.get();
    if (parent) {
        // The child takes over the parent's host, so StopAll and the host check reach it directly
        // too.
        state->hostHandle = parent->hostHandle;
        state->host = parent->host;
        state->hasHost = parent->hasHost;
    }
    RoutineState* c = state.get();
    // The record owns the frame from here on, so the awaiter gives up its handle.
    child = {};
    s.routines.push_back(std::move(state));
    Resume(*c);
    if (c->finished) return false;  // the child ended at once: the parent goes on without waiting
    if (parent) {
        // Linked only after the first run. A child that ends at once therefore finds no parent in
        // Finish and can't resume one that is still inside its co_await.
        c->parent = parent;
        parent->child = c;
        parentHandle.promise().pendingWait = MakeWait(WaitKind::Child);
    }
    return true;
}

// Takes over the coroutine frame. On the early returns `routine` still owns it and destroys it
// unrun.
Coroutine Routines::Start(Routine routine, Behaviour* host) {
    if (!routine.valid()) return {};
    if (host && (!host->IsAlive() || !host->gameObject() || !host->gameObject()->activeInHierarchy())) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        (host->gameObject() ? host->gameObject()->name() : std::string()) + "' is inactive!");
        return {};
    }
    auto& s = S();
    auto state = std::make_unique<RoutineState>();
    state->handle = routine.Release();
    // Incremented before use, so ids start at 1 and 0 remains the empty Coroutine.
    state->id = ++s.nextId;
    state->handle.promise().state = state.get();
    if (host) {
        state->hostHandle = host->handle();
        state->host = host;
        state->hasHost = true;
    }
    RoutineState* r = state.get();
    s.routines.push_back(std::move(state));
    Resume(*r);
    if (r->finished) return {};
    return Coroutine(r->id);
}

void Routines::Stop(const Coroutine& routine) {
    if (!routine) return;
    for (auto& r : S().routines) {
        if (r->id == routine.id()) {
            StopTree(*r);
            return;
        }
    }
}

void Routines::StopAll(const Behaviour* host) {
    for (auto& r : S().routines) {
        if (r->hasHost && r->host == host) StopTree(*r);
    }
}

bool Routines::IsRunning(const Coroutine& routine) {
    for (auto& r : S().routines) {
        if (r->id == routine.id()) return !r->stopped && !r->finished && !HostGone(*r);
    }
    return false;
}

// Counts a waiting parent and its child separately, and doesn't check whether hosts are gone.
std::size_t Routines::Count() {
    std::size_t n = 0;
    for (auto& r : S().routines) n += (!r->stopped && !r->finished);
    return n;
}

void Routines::ResumeFramePhase() { RunPhase(WaitKind::NextFrame); }
void Routines::ResumeEndOfFrame() { RunPhase(WaitKind::EndOfFrame); }
void Routines::ResumeFixedPhase() { RunPhase(WaitKind::FixedUpdate); }

void Routines::Sweep() {
    auto& s = S();
    if (s.depth > 0) return;
    for (auto& r : s.routines) {
        if (HostGone(*r)) StopTree(*r);
    }
    // Destroy frames of ended routines; a routine stopped while running ends at its next wait.
    std::vector<std::unique_ptr<RoutineState>> dead;
    auto it = std::stable_partition(s.routines.begin(), s.routines.end(), [](const std::unique_ptr<RoutineState>& r) {
        return !((r->stopped || r->finished) && !r->running);
    });
    // Moved out of the list before any frame is destroyed: that runs the destructors of the
    // routine's locals, which may call back into the scheduler and must find the list consistent.
    for (auto d = it; d != s.routines.end(); ++d) dead.push_back(std::move(*d));
    s.routines.erase(it, s.routines.end());
    for (auto& r : dead) {
        // Links are cut for the whole batch first, so no surviving record keeps a pointer to a
        // freed one.
        if (r->parent) r->parent->child = nullptr;
        if (r->child) r->child->parent = nullptr;
    }
    for (auto& r : dead) {
        if (r->handle) r->handle.destroy();
    }
}

// Flags every routine and sweeps at once. One that is executing stays listed until a Sweep after
// it has suspended.
void Routines::Reset() {
    auto& s = S();
    for (auto& r : s.routines) r->stopped = true;
    const int depth = s.depth;
    s.depth = 0;
    Sweep();
    s.depth = depth;
}

}  // namespace engine
