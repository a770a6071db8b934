#pragma once
// Sits on the level-complete page: posts the level-completed counter to the publisher's web
// service when the player continues.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace Ostrel {

class LoyaltyPointsManager : public engine::Behaviour {
public:
    static constexpr const char* LevelCompletedAction = "brellix_level_completed";

    // The reply, or none, reaches `callback`.
    void UpdateLoyaltyPoints(std::function<void(std::optional<std::string>)> callback);

    template <class V>
    void Fields(V&) {}
};

}  // namespace Ostrel
