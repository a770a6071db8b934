#pragma once
// Delayed calls by method name (Behaviour::Invoke), in scaled time.

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;

class Invoker {
public:
    static void Schedule(Behaviour* host, std::string_view method, float delay, float repeatRate);
    static void Cancel(const Behaviour* host, std::string_view method);
    static void CancelAll(const Behaviour* host);
    [[nodiscard]] static bool IsScheduled(const Behaviour* host, std::string_view method);
    [[nodiscard]] static bool IsScheduled(const Behaviour* host);
    // Runs every call that is due, in order of due time, then of scheduling.
    static void RunDue();
    static void Reset();
};

}  // namespace engine
