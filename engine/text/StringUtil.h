#pragma once
// The base library's string operations, invariant and ordinal, on UTF-8 std::strings.
// Positions and lengths (IndexOf, Substring) are byte offsets; widths that .NET counts in UTF-16
// code units (PadLeft, PadRight) are counted the same way here.
// Case mapping covers ASCII and Latin-1 (with U+00FF <-> U+0178); other letters stay as they are.
// White space is what char.IsWhiteSpace accepts.
// Parsing is culture-free and accepts what .NET's invariant Parse accepts: surrounding blanks,
// a sign, and for floating point a decimal point, ',' group separators, an exponent, "NaN" and
// "Infinity"; a value too large for a float or double reads as infinity, as in .NET Core 3.0+.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Format.h"

namespace engine {

enum class StringSplitOptions { None = 0, RemoveEmptyEntries = 1 };

bool IsWhiteSpace(char32_t c);

std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
std::string Trim(std::string_view text, char c);
std::string TrimStart(std::string_view text, char c);
std::string TrimEnd(std::string_view text, char c);

std::vector<std::string> Split(std::string_view text, char separator,
                               StringSplitOptions options = StringSplitOptions::None);
// An empty separator leaves the text whole, as .NET does.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               StringSplitOptions options = StringSplitOptions::None);

// Items are written as Format's "{0}" writes them.
template <class Range>
std::string Join(std::string_view separator, const Range& items) {
    std::string out;
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += separator;
        first = false;
        FormatTo(out, "{0}", item);
    }
    return out;
}

// Throws std::invalid_argument when oldValue is empty.
std::string Replace(std::string_view text, std::string_view oldValue, std::string_view newValue);
std::string Replace(std::string_view text, char oldChar, char newChar);

bool Contains(std::string_view text, std::string_view value);
bool Contains(std::string_view text, char value);
bool StartsWith(std::string_view text, std::string_view value);
bool StartsWith(std::string_view text, char value);
bool EndsWith(std::string_view text, std::string_view value);
bool EndsWith(std::string_view text, char value);

// -1 when absent; a start beyond the text throws std::out_of_range.
int IndexOf(std::string_view text, char value, int startIndex = 0);
int IndexOf(std::string_view text, std::string_view value, int startIndex = 0);
int LastIndexOf(std::string_view text, char value);
int LastIndexOf(std::string_view text, std::string_view value);

// Bad bounds throw std::out_of_range, as .NET's ArgumentOutOfRangeException.
std::string Substring(std::string_view text, int startIndex);
std::string Substring(std::string_view text, int startIndex, int length);

// A missing optional string or a null pointer counts as null.
inline bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
inline bool IsNullOrEmpty(const std::string& text) { return text.empty(); }
inline bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
inline bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
bool IsNullOrWhiteSpace(std::string_view text);
inline bool IsNullOrWhiteSpace(const std::string& text) { return IsNullOrWhiteSpace(std::string_view(text)); }
inline bool IsNullOrWhiteSpace(const char* text) { return text == nullptr || IsNullOrWhiteSpace(std::string_view(text)); }
inline bool IsNullOrWhiteSpace(const std::optional<std::string>& text) {
    return !text || IsNullOrWhiteSpace(std::string_view(*text));
}

// A negative width throws std::out_of_range.
std::string PadLeft(std::string_view text, int totalWidth, char padding = ' ');
std::string PadRight(std::string_view text, int totalWidth, char padding = ' ');

std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// "True" / "False" in any case, surrounding blanks allowed.
std::optional<bool> TryParseBool(std::string_view text);

}  // namespace engine
