#pragma once
// The asynchronous result of an SDK call (remote-configuration fetch and activation, analytics
// instance id). It ends once, as completed, faulted or cancelled; continuations run on the main
// thread on a later frame; a routine can `co_await` it (isDone).
//
//   RemoteConfig::DefaultInstance().FetchAsync(TimeSpan::Zero())
//       .ContinueWithOnMainThread([](const Task<>& task) { if (task.IsFaulted()) ...; });

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/MainThread.h"

namespace engine::sdk {

enum class TaskStatus { Running = 0, RanToCompletion = 1, Faulted = 2, Canceled = 3 };

template <class T = void>
class Task {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    using Continuation = std::function<void(const Task&)>;

    Task() : state_(std::make_shared<State>()) {}

    [[nodiscard]] TaskStatus Status() const { return state_->status; }
    // Ended in any way, as .NET's IsCompleted (a faulted or cancelled task is completed too).
    [[nodiscard]] bool IsCompleted() const { return state_->status != TaskStatus::Running; }
    [[nodiscard]] bool IsCompletedSuccessfully() const { return state_->status == TaskStatus::RanToCompletion; }
    [[nodiscard]] bool IsFaulted() const { return state_->status == TaskStatus::Faulted; }
    [[nodiscard]] bool IsCanceled() const { return state_->status == TaskStatus::Canceled; }
    [[nodiscard]] bool isDone() const { return IsCompleted(); }

    // The value of a task that ran to completion; reading it otherwise is a programming error.
    template <class U = T>
        requires(!std::is_void_v<U>)
    [[nodiscard]] const U& Result() const {
        if (!IsCompletedSuccessfully()) throw std::logic_error("Task.Result read from a task that did not complete");
        return state_->value;
    }
    // The fault's message; empty unless faulted.
    [[nodiscard]] const std::string& Exception() const { return state_->error; }

    // Runs `continuation` on the main thread at the start of a frame after the task ended.
    void ContinueWithOnMainThread(Continuation continuation) const {
        if (!continuation) return;
        if (IsCompleted()) {
            Post(*this, std::move(continuation));
            return;
        }
        state_->continuations.push_back(std::move(continuation));
    }

    // The producing side. The first ending wins; later ones return false.
    template <class U = T>
        requires(!std::is_void_v<U>)
    bool SetResult(U value) const {
        if (IsCompleted()) return false;
        state_->value = std::move(value);
        return End(TaskStatus::RanToCompletion);
    }
    template <class U = T>
        requires std::is_void_v<U>
    bool SetResult() const {
        return End(TaskStatus::RanToCompletion);
    }
    bool SetException(std::string message) const {
        if (IsCompleted()) return false;
        state_->error = std::move(message);
        return End(TaskStatus::Faulted);
    }
    bool SetCanceled() const { return End(TaskStatus::Canceled); }

private:
    struct State {
        TaskStatus status = TaskStatus::Running;
        Value value{};
        std::string error;
        std::vector<Continuation> continuations;
    };

    static void Post(const Task& task, Continuation continuation) {
        MainThread::Post([task, continuation = std::move(continuation)] { continuation(task); });
    }

    bool End(TaskStatus status) const {
        if (IsCompleted()) return false;
        state_->status = status;
        auto continuations = std::move(state_->continuations);
        state_->continuations.clear();
        for (auto& c : continuations) Post(*this, std::move(c));
        return true;
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine::sdk
