#pragma once
// The first fault found in authored content during this run. The loaders record each fault where
// they throw it, so one that is caught on the way (in a component's callback, a scene loaded in the
// background, a system reading its settings) still ends the run as bad content.

#include <optional>
#include <string>

#include "engine/assets/ContentError.h"

namespace engine {

class ContentFault {
public:
    // Keeps the first fault of the run; later ones are consequences more often than not.
    static void Record(const ContentError& error);
    [[nodiscard]] static std::optional<std::string> First();
    static void Clear();

    // Runs f, recording a ContentError that leaves it.
    template <class F>
    static auto Recording(F&& f) -> decltype(f()) {
        try {
            return f();
        } catch (const ContentError& e) {
            Record(e);
            throw;
        }
    }
};

}  // namespace engine
