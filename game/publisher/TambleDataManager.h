#pragma once
// The publisher's parent-app bridge: links the game to the parent app on the device and to the
// publisher's web service.
// Start-up creates it from its template when none exists; only its instance is declared so far,
// the implementation comes with the publisher's layer.

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Ostrel {

class TambleDataManager : public engine::Behaviour {
public:
    // The live one; it stores itself here when created.
    static inline engine::Ref<TambleDataManager> instance;

    // Placeholder until the bridge lands: no parent-app user.
    [[nodiscard]] static std::optional<std::string> GetUserID() { return std::nullopt; }
};

}  // namespace Ostrel
