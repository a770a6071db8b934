#pragma once
// Placeholder of the difficulty choice: the power figures the menu shows.

namespace Vornay {

class BalanceController {
public:
    [[nodiscard]] static int PowerRequirement() { return 0; }
    [[nodiscard]] static int CurrentGeneralPower() { return 0; }
};

}  // namespace Vornay
