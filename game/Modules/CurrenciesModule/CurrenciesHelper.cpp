/*
 * Shortens an amount by dividing by 1000 until it is below 1000, then adds the suffix for the
 * number of divisions.
 */
#include "game/Modules/CurrenciesModule/CurrenciesHelper.h"

#include <cmath>

#include "engine/text/NumberFormat.h"

namespace Vornay {

namespace {
void DropTrailingZero(std::string& text) {
    if (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
}
}  // namespace

std::string CurrenciesHelper::Format(int value) {
    // Negative amounts also leave here, printed in full.
    if (value < 1000) return engine::ToString(value);

    // The quotient is a float, so the digits shown are those of its exact binary value.
    float quotient = static_cast<float>(value);
    int divisions = 0;
    while (quotient >= 1000.0f) {
        quotient /= 1000.0f;
        ++divisions;
    }

    std::string text;
    if (quotient >= 100.0f) {
        // Rounded down, so 999999 gives 999K and not 1000K.
        text = engine::FormatNumber(std::floor(quotient), "F0");
    } else if (quotient >= 10.0f) {
        text = engine::FormatNumber(quotient, "F1");
        if (text.back() == '0') DropTrailingZero(text);
    } else {
        text = engine::FormatNumber(quotient, "F2");
        // For 1500, "1.50" loses one zero and becomes "1.5". For 1000, "1.00" becomes "1.0", then
        // the helper drops the last zero and the point, leaving "1".
        if (text.back() == '0') {
            text.pop_back();
            if (text.back() == '0') DropTrailingZero(text);
        }
    }
    text += GetDigits(divisions);
    return text;
}

std::string_view CurrenciesHelper::GetDigits(int index) {
    if (index < 0 || index >= static_cast<int>(DIGITS.size())) return "";
    return DIGITS[static_cast<std::size_t>(index)];
}

}  // namespace Vornay
