#pragma once
// Placeholder of the loyalty counter post: answered at once with no reply.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace Ostrel {

class LoyaltyPointsManager : public engine::Behaviour {
public:
    void UpdateLoyaltyPoints(std::function<void(std::optional<std::string>)> callback) {
        if (callback) callback(std::nullopt);
    }
};

}  // namespace Ostrel
