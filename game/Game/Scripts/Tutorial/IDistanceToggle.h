#pragma once
// An object shown or hidden by the player's distance to one point on the ground.

#include "engine/math/Vector3.h"

namespace Vornay {

class IDistanceToggle {
public:
    virtual ~IDistanceToggle() = default;
    [[nodiscard]] virtual bool IsShowing() const = 0;
    [[nodiscard]] virtual bool IsVisible() const = 0;
    [[nodiscard]] virtual float ShowingDistance() const = 0;
    [[nodiscard]] virtual engine::Vector3 DistancePointPosition() const = 0;
    virtual void PlayerEnteredZone() = 0;
    virtual void PlayerLeavedZone() = 0;
};

}  // namespace Vornay
