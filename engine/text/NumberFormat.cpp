/*
 * Turns integers and floating-point values into text, mostly by way of Decimal, a digit string
 * with a separate point position and sign. The public functions hand the value to AppendFloating
 * or AppendInteger, where ParseStandard chooses between a letter format and a custom pattern. The
 * Decimal is then filled, cut by RoundDigits and laid out at the end of the caller's string.
 * Rounding has to come before the sign and the digits are written, because it can turn a value
 * into zero or add an integer digit. No state is kept between calls.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

// An exact double has at most 767 significant digits.
constexpr int kMaxDigits = 800;

// value = 0.d1 d2 ... dn x 10^scale; digits hold no trailing zeros, zero has no digits.
struct Decimal {
    // Left uninitialised: only the first `count` characters mean anything.
    char digits[kMaxDigits];
    int count = 0;
    // May be negative or larger than `count`: 0.05 is "5" with scale -1, and 1200 is "12" with
    // scale 4.
    int scale = 0;
    bool negative = false;

    [[nodiscard]] bool IsZero() const { return count == 0; }

    void StripTrailingZeros() {
        while (count > 0 && digits[count - 1] == '0') --count;
        // Zero has a single form, so later code can take scale as the number of integer digits
        // without a special case.
        if (count == 0) scale = 0;
    }
};

// Copies only the used digits (a Decimal is large and custom formats may try several sections).
void CopyDecimal(Decimal& to, const Decimal& from) {
    std::memcpy(to.digits, from.digits, static_cast<std::size_t>(from.count));
    to.count = from.count;
    to.scale = from.scale;
    to.negative = from.negative;
}

// Base 1e9 big integer, enough for 2^1024 and for 2^53 * 5^1074.
struct BigInt {
    // The largest power of ten that fits 32 bits; each limb is nine decimal digits, so writing the
    // text needs no big division.
    static constexpr std::uint32_t kBase = 1000000000u;
    // Least significant limb first.
    std::uint32_t limbs[100];
    int size = 0;

    // Zero leaves size at 0, which WriteDigits cannot handle because it reads the top limb;
    // ExactDecimal returns before that.
    explicit BigInt(std::uint64_t v) {
        while (v != 0) {
            limbs[size++] = static_cast<std::uint32_t>(v % kBase);
            v /= kBase;
        }
    }

    void Multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < size; ++i) {
            const std::uint64_t t = static_cast<std::uint64_t>(limbs[i]) * factor + carry;
            limbs[i] = static_cast<std::uint32_t>(t % kBase);
            carry = t / kBase;
        }
        // The carry can itself exceed the base (up to about 4.29e9 for a large factor), so it may
        // need two new limbs.
        while (carry != 0) {
            limbs[size++] = static_cast<std::uint32_t>(carry % kBase);
            carry /= kBase;
        }
    }

    // Writes the decimal digits; returns their count.
    int WriteDigits(char* out) const {
        char buf[10];
        // The top limb is written without padding, which keeps the first digit nonzero; the lower
        // ones are padded to nine places.
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, limbs[size - 1]);
        int n = static_cast<int>(end - buf);
        std::memcpy(out, buf, static_cast<std::size_t>(n));
        for (int i = size - 2; i >= 0; --i) {
            std::uint32_t v = limbs[i];
            for (int k = 8; k >= 0; --k) {
                out[n + k] = static_cast<char>('0' + v % 10);
                v /= 10;
            }
            n += 9;
        }
        return n;
    }
};

void ExactDecimal(double value, Decimal& d) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    d.negative = (bits >> 63) != 0;
    const int exponentField = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent;
    if (exponentField == 0) {
        // Subnormals have no implicit leading bit and share the exponent of the smallest normal
        // numbers, 1 - 1075.
        exponent = -1074;
    } else {
        mantissa |= std::uint64_t{1} << 52;
        exponent = exponentField - 1075;
    }
    d.count = 0;
    d.scale = 0;
    if (mantissa == 0) return;
    const int zeros = std::countr_zero(mantissa);
    mantissa >>= zeros;
    exponent += zeros;

    BigInt big(mantissa);
    if (exponent >= 0) {
        for (; exponent >= 31; exponent -= 31) big.Multiply(1u << 31);
        if (exponent > 0) big.Multiply(1u << exponent);
        d.count = big.WriteDigits(d.digits);
        d.scale = d.count;
    } else {
        // m * 2^-k = m * 5^k / 10^k
        int k = -exponent;
        for (int left = k; left > 0;) {
            // 5^13 = 1220703125 still fits 32 bits; 5^14 does not.
            const int step = std::min(left, 13);
            std::uint32_t factor = 1;
            for (int i = 0; i < step; ++i) factor *= 5;
            big.Multiply(factor);
            left -= step;
        }
        d.count = big.WriteDigits(d.digits);
        d.scale = d.count - k;
    }
    d.StripTrailingZeros();
}

// Shortest digits that read back as the same value (to_chars picks the closest of the shortest).
template <class F>
void ShortestDecimal(F value, Decimal& d) {
    // signbit also catches -0.0, which a comparison with zero would miss.
    d.negative = std::signbit(value);
    d.count = 0;
    d.scale = 0;
    if (value == 0) return;
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const char* p = buf;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') d.digits[d.count++] = *p;
    }
    int exponent = 0;
    ++p;  // 'e'
    // std::from_chars rejects a leading '+', so the sign is read by hand.
    const bool negativeExponent = *p == '-';
    ++p;  // sign
    std::from_chars(p, end, exponent);
    // Scientific form has one digit before the point and Decimal has none, hence the extra one:
    // 1.25e+02 gives "125" with scale 3.
    d.scale = (negativeExponent ? -exponent : exponent) + 1;
    d.StripTrailingZeros();
}

void IntegerDecimal(std::uint64_t magnitude, bool negative, Decimal& d) {
    d.negative = negative;
    auto [end, ec] = std::to_chars(d.digits, d.digits + 24, magnitude);
    d.count = magnitude == 0 ? 0 : static_cast<int>(end - d.digits);
    // Taken before the zeros are stripped, so 500 ends as "5" with scale 3.
    d.scale = d.count;
    d.StripTrailingZeros();
}

// Keeps the first `keep` digits, rounding half away from zero on the digits dropped.
void RoundDigits(Decimal& d, int keep) {
    if (keep >= d.count) return;
    // The value is below a tenth of the last place kept, so it cannot round up.
    if (keep < 0) {
        d.count = 0;
        d.scale = 0;
        return;
    }
    // One dropped digit settles it: from '5' up, the dropped part is at least half a unit.
    const bool up = d.digits[keep] >= '5';
    d.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') --i;
        // The kept digits were all nines, or none were kept: 9.96 cut to two digits becomes "1"
        // with scale 2, and 0.7 cut to none becomes "1" with scale 1.
        if (i < 0) {
            d.digits[0] = '1';
            d.count = 1;
            ++d.scale;
            return;
        }
        ++d.digits[i];
        // The nines passed over have become zeros and are dropped here; the raised digit is
        // nonzero, so no stripping is needed.
        d.count = i + 1;
        return;
    }
    d.StripTrailingZeros();
}

[[noreturn]] void BadFormat(std::string_view format, std::string_view why = {}) {
    throw std::invalid_argument("invalid number format \"" + std::string(format) + "\"" +
                                (why.empty() ? std::string() : " (" + std::string(why) + ")"));
}

// The output grows with the precision and with the custom format's length; the bounds keep a
// format from content or a text from asking for millions of characters. No real format nears them.
constexpr int kMaxPrecision = 99;
constexpr std::size_t kMaxCustomFormatLength = 256;

// The defaults describe the empty format.
struct Standard {
    char letter = 'G';
    int precision = -1;  // none given
};

// A letter followed by up to nine digits is a standard format; anything else is custom.
bool ParseStandard(std::string_view format, Standard& s) {
    if (format.empty()) return true;
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    if (format.size() > 10) return false;
    int precision = -1;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return false;
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
    }
    // Throws instead of returning false, or "F100" would be taken as a custom pattern.
    if (precision > kMaxPrecision) BadFormat(format, "the precision is above 99");
    // The letter's own case is kept because it decides the case of the E, G, R and X output.
    s.letter = c;
    s.precision = precision;
    return true;
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Supplies the zeros Decimal does not store: those stripped at the end, and those between the
// point and the first digit. For 0.05, index -1 reads '0' and index 0 reads '5'.
char DigitAt(const Decimal& d, int index) {
    return (index >= 0 && index < d.count) ? d.digits[index] : '0';
}

// Integer digits with optional "," groups, then `decimals` fraction digits.
void AppendFixed(std::string& out, const Decimal& d, int decimals, bool grouped) {
    if (d.scale > 0) {
        for (int i = 0; i < d.scale; ++i) {
            out += DigitAt(d, i);
            // Counts the integer digits still to come: 1234567 gets a comma with 6 left and
            // another with 3 left.
            const int left = d.scale - 1 - i;
            if (grouped && left > 0 && left % 3 == 0) out += ',';
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i) out += DigitAt(d, d.scale + i);
    }
}

// With minDigits 3 the exponent 5 becomes E+005; a longer exponent is written in full.
void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plus) {
    out += letter;
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    } else if (plus) {
        out += '+';
    }
    char buf[12];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, exponent);
    for (int n = static_cast<int>(end - buf); n < minDigits; ++n) out += '0';
    out.append(buf, end);
}

// d.ddd with exactly `decimals` fraction digits, then the exponent.
void AppendScientific(std::string& out, const Decimal& d, int decimals, char letter, int minExponentDigits) {
    out += DigitAt(d, 0);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) out += DigitAt(d, i);
    }
    // One less than scale, as the first digit stands before the point here; zero has scale 0 and
    // would otherwise show -1.
    AppendExponent(out, d.IsZero() ? 0 : d.scale - 1, letter, minExponentDigits, true);
}

// The general form: plain digits unless the exponent is at or beyond `maxDigits` or below -4.
void AppendGeneral(std::string& out, const Decimal& d, int maxDigits, char letter) {
    if (d.IsZero()) {
        out += '0';
        return;
    }
    // The printed exponent is scale - 1, so 0.0001 (scale -3) stays plain and 0.00001 (scale -4)
    // does not.
    if (d.scale > maxDigits || d.scale < -3) {
        out += d.digits[0];
        if (d.count > 1) {
            out += '.';
            out.append(d.digits + 1, static_cast<std::size_t>(d.count - 1));
        }
        AppendExponent(out, d.scale - 1, letter, 2, true);
        return;
    }
    if (d.scale > 0) {
        for (int i = 0; i < d.scale; ++i) out += DigitAt(d, i);
        if (d.count > d.scale) {
            out += '.';
            out.append(d.digits + d.scale, static_cast<std::size_t>(d.count - d.scale));
        }
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.scale), '0');
        out.append(d.digits, static_cast<std::size_t>(d.count));
    }
}

// F, N, P, E and G with a precision, shared by integers and floating-point values; `d` holds the
// exact value. Returns false for letters this does not handle.
bool AppendStandardDecimal(std::string& out, Decimal& d, const Standard& s, bool signedZero) {
    const char letter = Upper(s.letter);
    // Has to run after RoundDigits, because IsZero must describe the rounded value.
    auto sign = [&] {
        if (d.negative && (signedZero || !d.IsZero())) out += '-';
    };
    switch (letter) {
        case 'F':
        case 'N': {
            const int decimals = s.precision < 0 ? 2 : s.precision;
            // Integer digits plus decimals is the number of digits to keep: 1234.5678 as F2 has
            // scale 4, keeps 6 and prints 1234.57. For 0.0004 the sum is -1 and the result is
            // zero.
            RoundDigits(d, d.scale + decimals);
            sign();
            AppendFixed(out, d, decimals, letter == 'N');
            return true;
        }
        case 'P': {
            const int decimals = s.precision < 0 ? 2 : s.precision;
            // Multiplies by 100 by moving the point. Zero must keep scale 0, or AppendFixed would
            // write two integer zeros.
            if (!d.IsZero()) d.scale += 2;
            RoundDigits(d, d.scale + decimals);
            sign();
            AppendFixed(out, d, decimals, true);
            out += " %";
            return true;
        }
        case 'E': {
            const int decimals = s.precision < 0 ? 6 : s.precision;
            RoundDigits(d, decimals + 1);
            sign();
            AppendScientific(out, d, decimals, s.letter, 3);
            return true;
        }
        case 'G': {
            // Precision is at least 1 here, since both callers handle a missing or zero one
            // earlier. 1234 as G2 keeps "12", and scale 4 above 2 gives 1.2E+03.
            RoundDigits(d, s.precision);
            sign();
            AppendGeneral(out, d, s.precision, s.letter == 'g' ? 'e' : 'E');
            return true;
        }
        default:
            // Nothing has been appended yet, so the exception the callers then throw leaves the
            // text unchanged.
            return false;
    }
}

// --- custom formats -------------------------------------------------------------------------

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// Length of the UTF-8 sequence that starts with `lead` (1 for stray bytes).
std::size_t SequenceLength(unsigned char lead) {
    // Only the lead byte is examined, so the length can reach past the end of the format; callers
    // clamp it.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Skips a quoted literal or an escape at `i`; returns true when it did.
bool SkipLiteral(std::string_view f, std::size_t& i) {
    const char c = f[i];
    if (c == '\'' || c == '"') {
        const std::size_t close = f.find(c, i + 1);
        // An unclosed quote takes the rest of the format, semicolons included.
        i = close == std::string_view::npos ? f.size() : close + 1;
        return true;
    }
    if (c == '\\') {
        i = i + 1 < f.size() ? i + 1 + SequenceLength(static_cast<unsigned char>(f[i + 1])) : f.size();
        i = std::min(i, f.size());
        return true;
    }
    return false;
}

// Start of section `n` (0 positive, 1 negative, 2 zero); a missing or empty section means the first.
std::size_t FindSection(std::string_view f, int n) {
    if (n == 0) return 0;
    std::size_t i = 0;
    int section = 0;
    while (i < f.size()) {
        // Literals are skipped first so that a quoted or escaped ';' does not start a section.
        if (SkipLiteral(f, i)) continue;
        if (f[i] == ';') {
            ++section;
            ++i;
            if (section == n) return (i < f.size() && f[i] != ';') ? i : 0;
            continue;
        }
        ++i;
    }
    return 0;
}

// What one pass over a section learns before output begins. Placeholders are the '0' and '#'
// characters, numbered from 0 at the left.
struct CustomSection {
    std::size_t begin = 0;
    std::size_t end = 0;
    int digitCount = 0;     // placeholders, integer and fraction
    int decimalPos = -1;    // placeholders before the decimal point
    // INT_MAX means there is no '0' placeholder.
    int firstZero = INT_MAX;
    int lastZero = 0;       // one past the last '0' placeholder
    int scaleShift = 0;     // from % and per mille
    int thousandScaling = 0;
    bool grouped = false;
    bool scientific = false;
    std::size_t exponentAt = 0;
};

// Recognises "E0", "E+0", "E-0" (and lower case) at `i`; returns the index past it.
std::size_t ExponentEnd(std::string_view f, std::size_t i, std::size_t end) {
    std::size_t j = i + 1;
    if (j < end && (f[j] == '+' || f[j] == '-')) ++j;
    // 0 can signal failure because a match ends at least two characters after `i`.
    if (j >= end || f[j] != '0') return 0;
    while (j < end && f[j] == '0') ++j;
    return j;
}

// Commas wait in pendingCommas until what follows gives them a meaning: before another integer
// placeholder they ask for grouping, while before the point, the exponent or the end each one
// divides by a thousand. "#,##0," does both, so 1234567 prints 1,235.
CustomSection ParseSection(std::string_view f, std::size_t begin) {
    CustomSection s;
    s.begin = begin;
    int pendingCommas = 0;
    std::size_t i = begin;
    while (i < f.size() && f[i] != ';') {
        if (SkipLiteral(f, i)) continue;
        const char c = f[i];
        if (c == '0' || c == '#') {
            if (s.decimalPos < 0 && pendingCommas > 0) s.grouped = true;
            pendingCommas = 0;
            if (c == '0') {
                s.firstZero = std::min(s.firstZero, s.digitCount);
                s.lastZero = s.digitCount + 1;
            }
            ++s.digitCount;
        } else if (c == '.') {
            if (s.decimalPos < 0) {
                s.decimalPos = s.digitCount;
                s.thousandScaling += pendingCommas;
                pendingCommas = 0;
            }
        } else if (c == ',') {
            if (s.digitCount > 0 && s.decimalPos < 0) ++pendingCommas;
        } else if (c == '%') {
            s.scaleShift += 2;
        } else if (f.substr(i, 3) == kPerMille) {
            // This three is a factor of 1000; the step of three below is the byte length of the
            // sign.
            s.scaleShift += 3;
            i += 3;
            continue;
        } else if ((c == 'E' || c == 'e') && !s.scientific) {
            // Without a '0' after it, or after its sign, the letter is an ordinary literal.
            if (const std::size_t next = ExponentEnd(f, i, f.size()); next != 0) {
                s.scientific = true;
                s.exponentAt = i;
                s.thousandScaling += pendingCommas;
                pendingCommas = 0;
                if (s.decimalPos < 0) s.decimalPos = s.digitCount;
                i = next;
                continue;
            }
        }
        ++i;
    }
    s.end = i;
    if (s.decimalPos < 0) s.decimalPos = s.digitCount;
    s.thousandScaling += pendingCommas;
    return s;
}


// Works in two steps: the loop settles section, scaling and rounding, then a second walk over the
// section writes the text.
void AppendCustom(std::string& out, const Decimal& original, std::string_view f) {
    if (f.size() > kMaxCustomFormatLength) BadFormat(f.substr(0, 32), "a custom format of more than 256 characters");
    std::size_t section = FindSection(f, original.IsZero() ? 2 : original.negative ? 1 : 0);
    Decimal d;
    CustomSection s;
    int exponent = 0;
    // Runs at most twice: a value that rounds to zero is tried again with the zero section, which
    // then equals `section`. Each pass copies the original because rounding has changed the
    // digits.
    for (;;) {
        CopyDecimal(d, original);
        s = ParseSection(f, section);
        if (!d.IsZero()) d.scale += s.scaleShift;
        if (s.scientific) {
            RoundDigits(d, std::max(1, s.digitCount));
            // The exponent takes up what the integer placeholders do not: 1234 with "0.0E+00"
            // keeps "12", decimalPos is 1, so the exponent is 4 - 1 = 3 and the text 1.2E+03.
            exponent = d.IsZero() ? 0 : d.scale - s.decimalPos;
            if (!d.IsZero()) d.scale = s.decimalPos;
        } else {
            if (!d.IsZero()) d.scale -= 3 * s.thousandScaling;
            RoundDigits(d, d.scale + (s.digitCount - s.decimalPos));
        }
        if (d.IsZero()) {
            const std::size_t zeroSection = FindSection(f, 2);
            if (zeroSection != section) {
                section = zeroSection;
                continue;
            }
        }
        break;
    }

    // A separate negative section supplies its own sign: -5 prints (5) with "0;(0)" and -5 with
    // "0".
    if (d.negative && section == 0 && !d.IsZero()) out += '-';
    // Digits of the value before the point; a zero value has none.
    const int integerDigits = d.scale;
    const int fractionDigits = std::max(0, d.count - d.scale);
    // The point needs a '0' placeholder after it or a fraction in the value, so 5 with "0.##"
    // prints 5.
    const bool showPoint = s.lastZero > s.decimalPos || fractionDigits > 0;
    int placeholder = 0;
    bool pointDone = false;

    auto integerDigit = [&](int position) {  // position 1 is the units digit
        out += DigitAt(d, d.scale - position);
        // Counted from the units, so forced zeros are grouped too: 5 with "0,000" prints 0,005.
        if (s.grouped && position > 1 && (position - 1) % 3 == 0) out += ',';
    };

    std::size_t i = s.begin;
    while (i < s.end) {
        const char c = f[i];
        if (c == '\'' || c == '"') {
            const std::size_t close = f.find(c, i + 1);
            const std::size_t stop = close == std::string_view::npos || close > s.end ? s.end : close;
            out.append(f.substr(i + 1, stop - i - 1));
            i = stop == s.end ? s.end : stop + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < s.end) {
                const std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(f[i + 1])), s.end - i - 1);
                out.append(f.substr(i + 1, n));
                i += 1 + n;
            } else {
                ++i;
            }
            continue;
        }
        if (c == '0' || c == '#') {
            if (placeholder < s.decimalPos) {
                const int position = s.decimalPos - placeholder;
                if (placeholder == 0) {
                    // Digits beyond the placeholders all go in front of the first one.
                    for (int p = integerDigits; p > s.decimalPos; --p) integerDigit(p);
                }
                // A '#' left of the value's first digit prints nothing unless a '0' came before
                // it: 5 gives 5 with "##" and 05 with "0#".
                if (position <= integerDigits || placeholder >= s.firstZero) integerDigit(position);
            } else {
                const int position = placeholder - s.decimalPos + 1;  // 1 is the tenths digit
                // Past the value's last digit, zeros are written only up to the last '0'
                // placeholder: 2 with "0.0##" prints 2.0.
                if (position <= fractionDigits) {
                    out += DigitAt(d, d.scale + position - 1);
                } else if (placeholder < s.lastZero) {
                    out += '0';
                }
            }
            ++placeholder;
            ++i;
            continue;
        }
        if (c == '.') {
            if (!pointDone) {
                pointDone = true;
                // With no integer placeholder the integer digits have not been written yet, so
                // 12.5 with ".00" gets them here and prints 12.50.
                if (s.decimalPos == 0 && integerDigits > 0) {
                    for (int p = integerDigits; p > 0; --p) integerDigit(p);
                }
                if (showPoint) out += '.';
            }
            ++i;
            continue;
        }
        if (c == ',') {
            ++i;
            continue;
        }
        if (s.scientific && i == s.exponentAt) {
            const std::size_t next = ExponentEnd(f, i, s.end);
            const bool plus = f[i + 1] == '+';
            // Counts the zeros after the letter and optional sign: "E+00" spans 4 characters and
            // gives 2.
            std::size_t zeros = next - i - 1;
            if (f[i + 1] == '+' || f[i + 1] == '-') --zeros;
            AppendExponent(out, exponent, c, static_cast<int>(zeros), plus);
            i = next;
            continue;
        }
        if (c == '%') {
            out += '%';
            ++i;
            continue;
        }
        const std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(c)), s.end - i);
        out.append(f.substr(i, n));
        i += n;
    }
}

bool AppendNonFinite(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    return false;
}

template <class F>
void AppendFloating(std::string& out, F value, std::string_view format, int roundTripDigits, int customDigits) {
    if (AppendNonFinite(out, static_cast<double>(value))) return;
    Decimal d;
    Standard s;
    if (!ParseStandard(format, s)) {
        ExactDecimal(static_cast<double>(value), d);
        // Hides binary noise from the pattern: the double sum 0.1 + 0.2 arrives as 0.3.
        RoundDigits(d, customDigits);
        AppendCustom(out, d, format);
        return;
    }
    const char letter = Upper(s.letter);
    // R ignores its precision, and G0 means the same as G.
    if (letter == 'R' || (letter == 'G' && s.precision <= 0)) {
        ShortestDecimal(value, d);
        if (d.negative) out += '-';
        AppendGeneral(out, d, std::max(d.count, roundTripDigits), s.letter == 'g' || s.letter == 'r' ? 'e' : 'E');
        return;
    }
    ExactDecimal(static_cast<double>(value), d);
    if (!AppendStandardDecimal(out, d, s, true)) BadFormat(format);
}

void AppendInteger(std::string& out, std::uint64_t magnitude, bool negative, std::uint64_t twosComplement,
                   std::string_view format) {
    Decimal d;
    Standard s;
    if (!ParseStandard(format, s)) {
        IntegerDecimal(magnitude, negative, d);
        AppendCustom(out, d, format);
        return;
    }
    const char letter = Upper(s.letter);
    if (letter == 'D' || (letter == 'G' && s.precision <= 0)) {
        char buf[24];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude);
        if (negative) out += '-';
        const int length = static_cast<int>(end - buf);
        // The precision counts digits without the sign: -5 as D3 prints -005.
        if (letter == 'D' && s.precision > length) out.append(static_cast<std::size_t>(s.precision - length), '0');
        out.append(buf, end);
        return;
    }
    if (letter == 'X') {
        char buf[20];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, twosComplement, 16);
        const int length = static_cast<int>(end - buf);
        if (s.precision > length) out.append(static_cast<std::size_t>(s.precision - length), '0');
        // to_chars writes hex digits in lower case, so only 'X' has to raise them.
        for (char* p = buf; p < end; ++p) out += s.letter == 'X' ? Upper(*p) : *p;
        return;
    }
    IntegerDecimal(magnitude, negative, d);
    if (!AppendStandardDecimal(out, d, s, false)) BadFormat(format);
}

}  // namespace

void AppendDouble(std::string& out, double value, std::string_view format) {
    AppendFloating(out, value, format, 17, 15);
}

// Staying in float matters for the default text: 0.1f prints 0.1, but widened to double it would
// print 0.10000000149011612.
void AppendFloat(std::string& out, float value, std::string_view format) {
    AppendFloating(out, value, format, 9, 7);
}

void AppendSigned(std::string& out, std::int64_t value, std::string_view format, int bits) {
    const bool negative = value < 0;
    // Negates in unsigned arithmetic, since -value would overflow for the minimum, whose magnitude
    // is 2^63.
    const std::uint64_t magnitude = negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    std::uint64_t twos = static_cast<std::uint64_t>(value);
    // Removes the sign extension above the source width, so an 8-bit -1 becomes FF. 64 is excluded
    // because shifting by the full width is undefined.
    if (bits < 64) twos &= (std::uint64_t{1} << bits) - 1;
    AppendInteger(out, magnitude, negative, twos, format);
}

void AppendUnsigned(std::string& out, std::uint64_t value, std::string_view format) {
    AppendInteger(out, value, false, value, format);
}

}  // namespace engine
