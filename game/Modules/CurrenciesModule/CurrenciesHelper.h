#pragma once
// The compact number format of every counter: 999, 1K, 1.5K, 12.3K, 123K, 1M, 2.15B.

#include <array>
#include <string>
#include <string_view>

namespace Vornay {

class CurrenciesHelper {
public:
    static constexpr std::array<std::string_view, 6> DIGITS = {"", "K", "M", "B", "T", "Qa"};

    [[nodiscard]] static std::string Format(int value);
    // The suffix at that index, "" outside the table.
    [[nodiscard]] static std::string_view GetDigits(int index);
};

}  // namespace Vornay
