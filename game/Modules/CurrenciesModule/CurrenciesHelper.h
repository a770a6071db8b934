#pragma once
// Placeholder of the currency number formatter.

#include <string>

namespace Vornay {

class CurrenciesHelper {
public:
    [[nodiscard]] static std::string Format(int value) { return std::to_string(value); }
};

}  // namespace Vornay
