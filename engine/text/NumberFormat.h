#pragma once
// Number formatting as the .NET base library does it, in the invariant culture.
//
// Standard formats: F/f, N/n, D/d, X/x, G/g, E/e, P/p, R/r, each with an optional precision ("F2",
// "D2", "X8", "N0"); an empty format is "G". Anything else is a custom format ("0.0", "0.##", "00",
// "#,##0", "#.#", "0%", "0.0E+00", sections split by ';', quoted literals, '\' escapes).
//
// Rounding is half away from zero on the decimal value: F/N/P/E/G with a precision use the exact
// binary value of a double (0.125 F2 -> "0.13", 1.005 F2 -> "1.00"); custom formats first cut a
// double to 15 and a float to 7 significant digits, as .NET does (1.005 "0.00" -> "1.01").
// Default text ("G", "R", ToString) is the shortest text that reads back as the same value, as in
// .NET Core 3.0+; it takes the exponent form ("1E+20", "1E-05") from 1e17 up for a double (1e9 for
// a float, or when the shortest digits are more than these places) and below 1e-4.
// Negative zero: as .NET Core 3.0 and later, -0.0 prints "-0" and a negative value that rounds to
// zero keeps its sign in the standard formats ("-0.00"); custom formats print such zeros unsigned.
// NaN and infinities print "NaN", "Infinity", "-Infinity" whatever the format.
// An invalid format (D or X for a floating-point value, R for an integer, an unknown letter with a
// precision such as "C2"), a precision above 99 ("F100") or a custom format of more than 256
// characters throws std::invalid_argument naming the format: it is a programming error.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

void AppendDouble(std::string& out, double value, std::string_view format);
void AppendFloat(std::string& out, float value, std::string_view format);
// `bits` is the width of the source type, for the two's complement of negative values in "X".
void AppendSigned(std::string& out, std::int64_t value, std::string_view format, int bits = 64);
void AppendUnsigned(std::string& out, std::uint64_t value, std::string_view format);

template <class T>
concept FormattableNumber = std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

template <FormattableNumber T>
void AppendNumber(std::string& out, T value, std::string_view format) {
    if constexpr (std::same_as<T, float>) {
        AppendFloat(out, value, format);
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendDouble(out, static_cast<double>(value), format);
    } else if constexpr (std::is_signed_v<T>) {
        AppendSigned(out, static_cast<std::int64_t>(value), format, static_cast<int>(sizeof(T) * 8));
    } else {
        AppendUnsigned(out, static_cast<std::uint64_t>(value), format);
    }
}

template <FormattableNumber T>
std::string FormatNumber(T value, std::string_view format) {
    std::string out;
    AppendNumber(out, value, format);
    return out;
}

// Default texts, as the values' ToString() gives them.
template <FormattableNumber T>
std::string ToString(T value) {
    return FormatNumber(value, {});
}
inline std::string ToString(bool value) { return value ? "True" : "False"; }
inline std::string ToString(char value) { return std::string(1, value); }

}  // namespace engine
