/*
 * Keeps the message of the first content fault behind a mutex, so threads may record at once,
 * until Clear or an engine reset drops it.
 */
#include "engine/assets/ContentFault.h"

#include <mutex>

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct State {
    std::mutex mutex;
    std::optional<std::string> first;
};

State& S() {
    // Built on first use, so it is ready even during static initialisation.
    static State s;
    return s;
}

[[maybe_unused]] const bool resetHooked = [] {
    Engine::onReset().Add([] { ContentFault::Clear(); });
    return true;
}();

}  // namespace

void ContentFault::Record(const ContentError& error) {
    std::lock_guard lock(S().mutex);
    if (!S().first) S().first = error.what();
}

std::optional<std::string> ContentFault::First() {
    std::lock_guard lock(S().mutex);
    return S().first;
}

void ContentFault::Clear() {
    std::lock_guard lock(S().mutex);
    S().first.reset();
}

}  // namespace engine
