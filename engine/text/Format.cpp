/*
 * Expands a composite format string in one left-to-right pass, appending literal text and
 * formatted arguments directly to the caller's string. Each item is parsed completely before its
 * argument is looked up, then AppendArg picks the formatter from the kind recorded in the
 * FormatArg, and any padding is added afterwards. A malformed format throws midway, so text
 * appended before the bad item stays in the output. The format and the string arguments must not
 * view the output string, because appending can reallocate it.
 */
#include "engine/text/Format.h"

#include <stdexcept>

#include "engine/text/Utf16.h"

namespace engine::detail {

namespace {

// .NET's own limits on the index and the alignment of a format item.
constexpr int kMaxIndex = 1000000;
constexpr int kMaxAlignment = 1000000;

[[noreturn]] void Malformed(std::string_view format, std::string_view why) {
    throw std::invalid_argument("format \"" + std::string(format) + "\": " + std::string(why));
}

// The format parameter serves only the error message. The name specifiers must match exactly, so
// "G2" falls through to Malformed, while "D" and "X" may carry a digit count that goes on to
// AppendSigned.
void AppendEnum(std::string& out, const FormatArg& a, std::string_view spec, std::string_view format) {
    if (spec.empty() || spec == "G" || spec == "g" || spec == "F" || spec == "f") {
        a.append(out, a.object, spec);
        return;
    }
    const char letter = spec[0];
    if (letter == 'X' || letter == 'x') {
        if (spec.size() == 1) {
            // Plain "X" shows every digit of the underlying type, as .NET does for enums.
            std::string digits = "X" + std::to_string(a.bits / 4);
            if (letter == 'x') digits[0] = 'x';
            // The width comes from the enumeration's storage size: 32 bits give "X8", 8 bits give
            // "X2".
            AppendSigned(out, a.i, digits, a.bits);
        } else {
            AppendSigned(out, a.i, spec, a.bits);
        }
        return;
    }
    if (letter == 'D' || letter == 'd') {
        AppendSigned(out, a.i, spec, a.bits);
        return;
    }
    Malformed(format, "enumerations take only G, F, D or X");
}

void AppendArg(std::string& out, const FormatArg& a, std::string_view spec, std::string_view format) {
    using K = FormatArg::Kind;
    // Bool, Char and String ignore the specifier, so "{0:F2}" on a string still yields the plain
    // text.
    switch (a.kind) {
        case K::Signed: AppendSigned(out, a.i, spec, a.bits); break;
        case K::Unsigned: AppendUnsigned(out, a.u, spec); break;
        case K::Double: AppendDouble(out, a.d, spec); break;
        case K::Float: AppendFloat(out, a.f, spec); break;
        case K::Bool: out += a.i != 0 ? "True" : "False"; break;
        case K::Char: out += static_cast<char>(a.i); break;
        case K::String: out += a.s; break;
        case K::Enum: AppendEnum(out, a, spec, format); break;
        case K::Object: a.append(out, a.object, spec); break;
    }
}

// ASCII only and independent of the locale; a negative char is simply not a digit.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipSpaces(std::string_view f, std::size_t& i) {
    while (i < f.size() && f[i] == ' ') ++i;
}

}  // namespace

void FormatComposite(std::string& out, std::string_view format, const FormatArg* args, std::size_t count) {
    std::size_t i = 0;
    const std::size_t n = format.size();
    while (i < n) {
        // Copy the literal run up to the next brace.
        std::size_t next = format.find_first_of("{}", i);
        if (next == std::string_view::npos) next = n;
        out.append(format.substr(i, next - i));
        i = next;
        if (i >= n) break;

        if (format[i] == '}') {
            // Doubled braces are matched before any item parsing, so "{{{0}}}" with 5 gives "{5}".
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Malformed(format, "unmatched '}'");
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }

        // A format item: {index[,alignment][:format]}
        ++i;
        // The index must follow the brace directly: "{ 0}" is rejected, though blanks after the
        // index are skipped.
        if (i >= n || !IsDigit(format[i])) Malformed(format, "a format item needs an index");
        int index = 0;
        while (i < n && IsDigit(format[i])) {
            index = index * 10 + (format[i] - '0');
            // Checking after every digit keeps the value small enough that the next multiplication
            // by ten cannot overflow an int.
            if (index >= kMaxIndex) Malformed(format, "index too large");
            ++i;
        }
        SkipSpaces(format, i);
        int alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            SkipSpaces(format, i);
            bool left = false;
            if (i < n && format[i] == '-') {
                left = true;
                ++i;
            }
            if (i >= n || !IsDigit(format[i])) Malformed(format, "an alignment needs a number");
            while (i < n && IsDigit(format[i])) {
                alignment = alignment * 10 + (format[i] - '0');
                if (alignment >= kMaxAlignment) Malformed(format, "alignment too large");
                ++i;
            }
            SkipSpaces(format, i);
            if (left) alignment = -alignment;
        }
        std::string_view spec;
        if (i < n && format[i] == ':') {
            const std::size_t start = ++i;
            // The first '}' ends the specifier, even when doubled: "{0:D2}}}" has the specifier
            // "D2" followed by a literal '}'.
            while (i < n && format[i] != '}') {
                if (format[i] == '{') Malformed(format, "'{' inside a format specifier");
                ++i;
            }
            spec = format.substr(start, i - start);
        }
        if (i >= n || format[i] != '}') Malformed(format, "unterminated format item");
        ++i;
        // This must precede any use of args, which is null when FormatTo is called without
        // arguments.
        if (static_cast<std::size_t>(index) >= count) {
            Malformed(format, "index " + std::to_string(index) + " has no argument");
        }

        if (alignment == 0) {
            AppendArg(out, args[index], spec, format);
            continue;
        }
        // An offset remains usable when appending reallocates the string; a pointer or iterator
        // would not.
        const std::size_t start = out.size();
        AppendArg(out, args[index], spec, format);
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        const std::size_t length = Utf16Length(std::string_view(out).substr(start));
        // Text wider than the field is kept whole, and the subtraction below cannot wrap. For
        // "{0,-6:D2}" with 7, "07" has length 2, so four blanks follow it.
        if (length >= width) continue;
        if (alignment > 0) {
            out.insert(start, width - length, ' ');
        } else {
            out.append(width - length, ' ');
        }
    }
}

}  // namespace engine::detail
