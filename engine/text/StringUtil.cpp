/*
 * Trims, splits, searches, pads and changes the case of UTF-8 text held in byte strings, and
 * parses numbers and booleans from it. The public functions are mostly thin wrappers over shared
 * helpers such as SplitAt, Pad, ParseInteger and ParseFloating. Positions and lengths are byte
 * offsets, except that padding measures the text with Utf16Length. Case mapping and white-space
 * trimming decode code points, while parsing trims and compares ASCII only. Bad indexes throw,
 * whereas text that does not parse gives an empty optional.
 */
#include "engine/text/StringUtil.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "engine/text/Utf16.h"

namespace engine {

namespace {

// Covers ASCII and the Latin-1 letters, whose cases lie 0x20 apart; 0xF7 is the division sign
// inside that range. 0xFF has its capital outside Latin-1, at U+0178. Other characters, such as
// 0xDF, come back unchanged.
char32_t UpperOf(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    return c;
}

// Mirrors UpperOf; the gap in the range is 0xD7, the multiplication sign.
char32_t LowerOf(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x178) return 0xFF;
    return c;
}

// Maps code points; bytes that are not valid UTF-8 are copied unchanged.
std::string MapCase(std::string_view text, char32_t (*map)(char32_t)) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        if (lead < 0x80) {
            // Both maps take ASCII to ASCII, so the narrowing cast loses nothing.
            out += static_cast<char>(map(lead));
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        const char32_t cp = NextCodePoint(text, pos);
        // Leaving the replacement character unmapped sends undecodable bytes to the branch that
        // copies the source, where encoding the code point would overwrite them.
        const char32_t mapped = cp == kReplacementCharacter ? cp : map(cp);
        if (mapped == cp) {
            out.append(text.substr(start, pos - start));
        } else {
            AppendUtf8(out, mapped);
        }
    }
    return out;
}

std::size_t WhiteSpacePrefix(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Decodes on a copy, so that pos stays in front of the first character that is not white
        // space.
        std::size_t next = pos;
        if (!IsWhiteSpace(NextCodePoint(text, next))) break;
        pos = next;
    }
    return pos;
}

// Length of the text without its trailing white space.
std::size_t WithoutWhiteSpaceSuffix(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0) {
        std::size_t start = end - 1;
        // Step back to the lead byte of the last sequence (at most three continuation bytes).
        while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        std::size_t pos = start;
        const char32_t cp = NextCodePoint(text, pos);
        // The decoded sequence must end exactly at `end`, otherwise the tail is malformed and
        // stays. For "a" followed by the bytes C2 A0, the step back lands on C2, U+00A0 is decoded
        // and both bytes go.
        if (pos != end || !IsWhiteSpace(cp)) break;
        end = start;
    }
    return end;
}

std::vector<std::string> SplitAt(std::string_view text, std::string_view separator, StringSplitOptions options) {
    std::vector<std::string> parts;
    const bool removeEmpty = options == StringSplitOptions::RemoveEmptyEntries;
    // An empty separator would match at every step without moving forward, so the text is returned
    // whole.
    if (separator.empty()) {
        if (!(removeEmpty && text.empty())) parts.emplace_back(text);
        return parts;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t hit = text.find(separator, start);
        const std::string_view part = text.substr(start, hit == std::string_view::npos ? std::string_view::npos : hit - start);
        // The piece after the last separator is added too, so "a," gives "a" and "" unless empty
        // entries are removed, and empty text gives one empty part.
        if (!(removeEmpty && part.empty())) parts.emplace_back(part);
        if (hit == std::string_view::npos) break;
        start = hit + separator.size();
    }
    return parts;
}

bool IsAsciiBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Trailing NUL characters are dropped along with the blanks; leading ones are not.
std::string_view TrimAsciiBlanks(std::string_view text) {
    while (!text.empty() && IsAsciiBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && (IsAsciiBlank(text.back()) || text.back() == '\0')) text.remove_suffix(1);
    return text;
}

// Folds ASCII letters only; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = TrimAsciiBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A sign alone is not a number.
    if (text.empty()) return std::nullopt;
    // Accumulate toward the negative side so that the minimum value fits.
    T value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // For a 32-bit int, -2147483648 is reached as -214748364 * 10 - 8; a last digit of 9 or
        // one more digit makes a builtin report overflow.
        if (__builtin_mul_overflow(value, T{10}, &value) || __builtin_sub_overflow(value, T(c - '0'), &value)) {
            return std::nullopt;
        }
    }
    if (!negative) {
        // The minimum has no positive counterpart, so "2147483648" without a minus is rejected
        // here instead of overflowing in the negation.
        if (value == std::numeric_limits<T>::min()) return std::nullopt;
        value = -value;
    }
    return value;
}

// Checks the syntax by hand while building `clean`, then leaves the conversion to std::from_chars,
// which accepts neither a leading plus nor commas. The sign is set aside and multiplied back at
// the end.
template <class F>
std::optional<F> ParseFloating(std::string_view text) {
    text = TrimAsciiBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const F sign = negative ? F(-1) : F(1);
    if (EqualsIgnoringCase(text, "Infinity")) return sign * std::numeric_limits<F>::infinity();
    if (EqualsIgnoringCase(text, "NaN")) return std::numeric_limits<F>::quiet_NaN();

    // Rebuilt without group separators for from_chars.
    std::string clean;
    clean.reserve(text.size());
    std::size_t i = 0;
    int mantissaDigits = 0;
    int integerDigits = 0;  // significant digits before the point
    bool nonZero = false;
    // Commas are dropped once a digit has been seen, without checking group sizes: "1,234" and
    // "12,34" both give 1234.
    while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || (text[i] == ',' && mantissaDigits > 0))) {
        if (text[i] != ',') {
            clean += text[i];
            ++mantissaDigits;
            if (text[i] != '0') nonZero = true;
            // Leading zeros do not count: "0012" has two integer digits.
            if (nonZero) ++integerDigits;
        }
        ++i;
    }
    int leadingFractionZeros = 0;
    if (i < text.size() && text[i] == '.') {
        clean += '.';
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            if (text[i] != '0') {
                nonZero = true;
            } else if (!nonZero) {
                ++leadingFractionZeros;
            }
            clean += text[i++];
            ++mantissaDigits;
        }
    }
    // "5." and ".5" pass, a lone "." does not.
    if (mantissaDigits == 0) return std::nullopt;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        clean += 'e';
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            clean += text[i++];
        }
        const std::size_t digitsStart = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Stops growing below 1e10, so a long run of digits cannot overflow. The number only
            // serves to tell too large from too small; from_chars reads the digits in `clean`.
            if (exponent < 1000000000) exponent = exponent * 10 + (text[i] - '0');
            clean += text[i++];
        }
        if (i == digitsStart) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;
    // Zero is settled here whatever its exponent, so the range test below can rely on a nonzero
    // digit. "-0" keeps its minus.
    if (!nonZero) return sign * F(0);

    F value{};
    const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // from_chars reports both directions with the same error. "1e400" has magnitude 1 + 400 and
    // becomes infinity; "1e-400" has 1 - 400 and becomes zero.
    if (result.ec == std::errc::result_out_of_range) {
        // Decimal exponent of the leading digit decides between overflow and underflow.
        const long long magnitude = (integerDigits > 0 ? integerDigits : -leadingFractionZeros) + exponent;
        return magnitude > 0 ? sign * std::numeric_limits<F>::infinity() : sign * F(0);
    }
    if (result.ec != std::errc() || result.ptr != clean.data() + clean.size()) return std::nullopt;
    return sign * value;
}

void CheckStart(std::string_view text, int startIndex) {
    // The position just past the end is accepted and stands for an empty remainder.
    if (startIndex < 0 || static_cast<std::size_t>(startIndex) > text.size()) {
        throw std::out_of_range("start index out of range");
    }
}

int ToIndex(std::size_t position) {
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

std::string Pad(std::string_view text, int totalWidth, char padding, bool left) {
    if (totalWidth < 0) throw std::out_of_range("negative width");
    const std::size_t length = Utf16Length(text);
    std::string out;
    const std::size_t width = static_cast<std::size_t>(totalWidth);
    if (length >= width) return std::string(text);
    // Counts bytes, so it can exceed totalWidth when characters take several bytes.
    out.reserve(text.size() + width - length);
    if (!left) out += text;
    out.append(width - length, padding);
    if (left) out += text;
    return out;
}

}  // namespace

bool IsWhiteSpace(char32_t c) {
    if (c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0) return true;
    // Early exit for common text: nothing from U+00A1 to U+167F counts as white space.
    if (c < 0x1680) return false;
    return c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::string ToUpperInvariant(std::string_view text) { return MapCase(text, &UpperOf); }
std::string ToLowerInvariant(std::string_view text) { return MapCase(text, &LowerOf); }

// The end is cut first, so text made only of white space is already empty when the prefix is
// measured.
std::string Trim(std::string_view text) {
    text = text.substr(0, WithoutWhiteSpaceSuffix(text));
    return std::string(text.substr(WhiteSpacePrefix(text)));
}

std::string TrimStart(std::string_view text) { return std::string(text.substr(WhiteSpacePrefix(text))); }

std::string TrimEnd(std::string_view text) { return std::string(text.substr(0, WithoutWhiteSpaceSuffix(text))); }

// The temporary string from TrimEnd lives until the end of the full expression, long enough for
// TrimStart to copy from it.
std::string Trim(std::string_view text, char c) { return TrimStart(TrimEnd(text, c), c); }

std::string TrimStart(std::string_view text, char c) {
    while (!text.empty() && text.front() == c) text.remove_prefix(1);
    return std::string(text);
}

std::string TrimEnd(std::string_view text, char c) {
    while (!text.empty() && text.back() == c) text.remove_suffix(1);
    return std::string(text);
}

std::vector<std::string> Split(std::string_view text, char separator, StringSplitOptions options) {
    // Views the parameter itself as a one-character separator; the parts are copies, so nothing
    // refers to it afterwards.
    return SplitAt(text, std::string_view(&separator, 1), options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, StringSplitOptions options) {
    return SplitAt(text, separator, options);
}

std::string Replace(std::string_view text, std::string_view oldValue, std::string_view newValue) {
    // An empty old value would match at every step without moving forward, and the loop would not
    // end.
    if (oldValue.empty()) throw std::invalid_argument("Replace: the old value is empty");
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (;;) {
        const std::size_t hit = text.find(oldValue, start);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(start, hit - start));
        out.append(newValue);
        // The search goes on in the source after the match, so inserted text is not searched
        // again: replacing "aa" by "a" in "aaaa" gives "aa".
        start = hit + oldValue.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string Replace(std::string_view text, char oldChar, char newChar) {
    std::string out(text);
    for (char& c : out) {
        if (c == oldChar) c = newChar;
    }
    return out;
}

// An empty value is found in any text, even an empty one.
bool Contains(std::string_view text, std::string_view value) { return text.find(value) != std::string_view::npos; }
bool Contains(std::string_view text, char value) { return text.find(value) != std::string_view::npos; }
bool StartsWith(std::string_view text, std::string_view value) { return text.starts_with(value); }
bool StartsWith(std::string_view text, char value) { return text.starts_with(value); }
bool EndsWith(std::string_view text, std::string_view value) { return text.ends_with(value); }
bool EndsWith(std::string_view text, char value) { return text.ends_with(value); }

int IndexOf(std::string_view text, char value, int startIndex) {
    CheckStart(text, startIndex);
    return ToIndex(text.find(value, static_cast<std::size_t>(startIndex)));
}

// An empty value is found at startIndex itself.
int IndexOf(std::string_view text, std::string_view value, int startIndex) {
    CheckStart(text, startIndex);
    return ToIndex(text.find(value, static_cast<std::size_t>(startIndex)));
}

int LastIndexOf(std::string_view text, char value) { return ToIndex(text.rfind(value)); }
// An empty value gives the length of the text.
int LastIndexOf(std::string_view text, std::string_view value) { return ToIndex(text.rfind(value)); }

std::string Substring(std::string_view text, int startIndex) {
    CheckStart(text, startIndex);
    return std::string(text.substr(static_cast<std::size_t>(startIndex)));
}

std::string Substring(std::string_view text, int startIndex, int length) {
    CheckStart(text, startIndex);
    // CheckStart has already run, so the subtraction cannot wrap.
    if (length < 0 || static_cast<std::size_t>(length) > text.size() - static_cast<std::size_t>(startIndex)) {
        throw std::out_of_range("length out of range");
    }
    return std::string(text.substr(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(length)));
}

// Also true for empty text, where both sides are 0.
bool IsNullOrWhiteSpace(std::string_view text) { return WhiteSpacePrefix(text) == text.size(); }

std::string PadLeft(std::string_view text, int totalWidth, char padding) { return Pad(text, totalWidth, padding, true); }
std::string PadRight(std::string_view text, int totalWidth, char padding) {
    return Pad(text, totalWidth, padding, false);
}

std::optional<int> TryParseInt(std::string_view text) { return ParseInteger<int>(text); }
std::optional<std::int64_t> TryParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }
// Parsed directly as float; going through double could round twice.
std::optional<float> TryParseFloat(std::string_view text) { return ParseFloating<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return ParseFloating<double>(text); }

// Only the two words count, in any case and with blanks around them; "1" gives no value.
std::optional<bool> TryParseBool(std::string_view text) {
    text = TrimAsciiBlanks(text);
    if (EqualsIgnoringCase(text, "True")) return true;
    if (EqualsIgnoringCase(text, "False")) return false;
    return std::nullopt;
}

}  // namespace engine
