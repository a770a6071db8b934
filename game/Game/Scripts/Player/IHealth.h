#pragma once
// Placeholder of the health contract health bars read.

namespace Vornay {

class IHealth {
public:
    virtual ~IHealth() = default;
    [[nodiscard]] virtual float CurrentHealth() const = 0;
    [[nodiscard]] virtual float MaxHealth() const = 0;
};

}  // namespace Vornay
