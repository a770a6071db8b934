#pragma once
// An event with authored (persistent) listeners, each a target object and a method registered by
// name, followed by listeners added at run time. Buttons' clicks and similar hooks use it.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

struct PersistentListener {
    Ref<Object> target;
    std::string method;
    MethodArg argument;  // an authored constant, or none
};

template <class... Args>
class AuthoredEvent {
public:
    using Handler = typename Event<Args...>::Handler;

    EventToken AddListener(Handler handler) { return runtime_.Add(std::move(handler)); }
    void RemoveListener(EventToken token) { runtime_.Remove(token); }
    // Removes the run-time listeners only; authored ones stay, since content owns them.
    void RemoveAllListeners() { runtime_.Clear(); }

    // Authored listeners run first, then run-time ones.
    void Invoke(Args... args) const {
        for (const auto& l : persistent_) {
            if (Object* target = l.target.Get()) {
                try {
                    MethodRegistry::Call(target, l.method, l.argument);
                } catch (...) {
                    detail::ReportCallbackException("authored listener", std::current_exception());
                }
            }
        }
        runtime_.Invoke(args...);
    }

    [[nodiscard]] std::size_t GetPersistentEventCount() const { return persistent_.size(); }
    [[nodiscard]] std::size_t GetRuntimeEventCount() const { return runtime_.Count(); }
    std::vector<PersistentListener>& persistentListeners() { return persistent_; }
    [[nodiscard]] const std::vector<PersistentListener>& persistentListeners() const { return persistent_; }

private:
    std::vector<PersistentListener> persistent_;
    Event<Args...> runtime_;
};

}  // namespace engine
