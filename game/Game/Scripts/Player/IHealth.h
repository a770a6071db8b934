#pragma once
// The health contract of the player character and of every enemy; health bars read it.

namespace Vornay {

class IHealth {
public:
    virtual ~IHealth() = default;
    [[nodiscard]] virtual float CurrentHealth() const = 0;
    [[nodiscard]] virtual float MaxHealth() const = 0;
};

}  // namespace Vornay
