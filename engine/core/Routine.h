#pragma once
// Routines: resumable functions stepped by the engine's frame (C++20 coroutines).
//
//   engine::Routine Blink() {
//       co_await engine::WaitForSeconds(0.5f);
//       co_await engine::NextFrame();
//       co_await engine::WaitUntil([this] { return ready; });
//   }
//   StartCoroutine(Blink());

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Behaviour;
struct RoutineState;

// Where a suspended routine waits.
enum class WaitKind {
    NextFrame,      // resumed after Update on a later frame
    Seconds,        // scaled time
    RealSeconds,    // real time since start-up
    Condition,      // predicate checked after Update on later frames
    EndOfFrame,     // after LateUpdate of this frame
    FixedUpdate,    // after the next physics step
    Child,          // a nested routine
};

struct RoutineWait {
    WaitKind kind = WaitKind::NextFrame;
    double until = 0.0;                 // Seconds / RealSeconds
    std::function<bool()> ready;        // Condition: resume when true
    std::int64_t issuedFrame = 0;
    std::int64_t issuedFixedStep = 0;
};

// Handle to a running routine: lets its starter stop it. Empty when the routine already ended.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::uint64_t id) : id_(id) {}
    [[nodiscard]] std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    friend bool operator==(const Coroutine&, const Coroutine&) = default;

private:
    std::uint64_t id_ = 0;
};

class Routine;

namespace detail {
// Records how a routine waits; the scheduler reads it when the routine suspends.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> h) noexcept {
        h.promise().pendingWait = std::move(wait);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        RoutineWait pendingWait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        // Anything with isDone() can be awaited: scene loads, HTTP requests, nav rebuilds.
        template <class Op>
            requires requires(const Op& op) { { op.isDone() } -> std::convertible_to<bool>; }
        auto await_transform(std::shared_ptr<Op> op);
        template <class Op>
            requires requires(const Op& op) { { op.isDone() } -> std::convertible_to<bool>; }
        auto await_transform(Op& op);
        detail::WaitAwaiter await_transform(detail::WaitAwaiter wait) noexcept { return wait; }
        auto await_transform(Routine&& child) noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }
    // Gives up ownership of the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child; the parent resumes when the child ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

// Resumes on the next frame, after Update.
detail::WaitAwaiter NextFrame();
// Resumes once this much scaled time has passed (never in the same frame).
detail::WaitAwaiter WaitForSeconds(float seconds);
// Resumes once this much real time has passed; runs while the time scale is 0.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);
detail::WaitAwaiter WaitForEndOfFrame();
detail::WaitAwaiter WaitForFixedUpdate();

inline auto Routine::promise_type::await_transform(Routine&& child) noexcept {
    return std::move(child).operator co_await();
}

template <class Op>
    requires requires(const Op& op) { { op.isDone() } -> std::convertible_to<bool>; }
auto Routine::promise_type::await_transform(std::shared_ptr<Op> op) {
    return WaitUntil([op = std::move(op)] { return op->isDone(); });
}

template <class Op>
    requires requires(const Op& op) { { op.isDone() } -> std::convertible_to<bool>; }
auto Routine::promise_type::await_transform(Op& op) {
    Op* p = &op;
    return WaitUntil([p] { return p->isDone(); });
}

// The engine's routine scheduler. Main thread only.
class Routines {
public:
    // Starts `routine` hosted by `host` (may be null for engine-owned routines that never stop
    // with an object). Returns an empty handle when the routine ended before its first wait.
    static Coroutine Start(Routine routine, Behaviour* host);
    static void Stop(const Coroutine& routine);
    static void StopAll(const Behaviour* host);
    [[nodiscard]] static bool IsRunning(const Coroutine& routine);
    [[nodiscard]] static std::size_t Count();

    // Called by the engine at its phases.
    static void ResumeFramePhase();
    static void ResumeEndOfFrame();
    static void ResumeFixedPhase();
    static void Sweep();
    static void Reset();
};

}  // namespace engine
