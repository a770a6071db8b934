/*
 * Supplies the parts of the XML record form that do not depend on a template: number and bool
 * texts, and the names given to elements. The parsers trim blanks, check the spelling strictly and
 * return nothing on a mismatch, leaving the error message to the caller.
 */
#include "game/Modules/Serializer/XmlRecord.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>

#include "engine/text/NumberFormat.h"
#include "engine/text/StringUtil.h"

namespace Vornay {

namespace {

// Returns a view into the same characters, so it is valid only as long as the text passed in.
std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string XmlRecord::FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    return engine::ToString(value);
}

std::string XmlRecord::DoubleText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    return engine::ToString(value);
}

std::optional<double> XmlRecord::ParseNumber(std::string_view text) {
    text = Trim(text);
    // These words are case-sensitive and must be matched before the character check below, which
    // would refuse their letters.
    if (text == "INF") return std::numeric_limits<double>::infinity();
    if (text == "-INF") return -std::numeric_limits<double>::infinity();
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    // Plain decimal or exponent form only: no group separators, no names.
    if (text.empty()) return std::nullopt;
    // Keeps out "inf", "0x10" and "1,000" whatever the engine's parser would accept. Order is not
    // checked here: "1-2" gets through and is left to that parser.
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return std::nullopt;
    }
    return engine::TryParseDouble(text);
}

std::optional<std::int64_t> XmlRecord::ParseInteger(std::string_view text) {
    text = Trim(text);
    // The sign is set aside only for the digit check, so a lone "-" fails; the conversion below
    // gets the text with its sign.
    const std::string_view digits = !text.empty() && (text[0] == '-' || text[0] == '+') ? text.substr(1) : text;
    if (digits.empty()) return std::nullopt;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    return engine::TryParseInt64(text);
}

std::optional<bool> XmlRecord::ParseBool(std::string_view text) {
    text = Trim(text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

// Cuts at the last "::" and then at the last '.', so "A::B.C" gives "C"; a name with neither comes
// back whole.
std::string XmlRecord::LastName(std::string_view qualified) {
    const auto at = qualified.rfind("::");
    if (at != std::string_view::npos) qualified.remove_prefix(at + 2);
    const auto dot = qualified.rfind('.');
    if (dot != std::string_view::npos) qualified.remove_prefix(dot + 1);
    return std::string(qualified);
}

std::string XmlRecord::ClassName(const std::type_info& type) {
    int status = 0;
    // Given a null buffer, the call allocates the result with malloc, so it must be released with
    // free after the copy is made. On failure raw is null, the mangled name is used and free does
    // nothing.
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && raw) ? raw : type.name();
    std::free(raw);
    // Template arguments and namespaces are not part of the element name.
    const auto open = name.find('<');
    // Has to happen before LastName, which would otherwise find a "::" inside the arguments:
    // "N::Box<N::Item>" must become "N::Box" and then "Box".
    if (open != std::string::npos) name.resize(open);
    return LastName(name);
}

// The names are the XML Schema integer types, chosen by width and sign alone, so different C++
// types of equal width share one name.
std::string XmlRecord::IntegerName(std::size_t size, bool isSigned) {
    switch (size) {
        case 1: return isSigned ? "byte" : "unsignedByte";
        case 2: return isSigned ? "short" : "unsignedShort";
        case 4: return isSigned ? "int" : "unsignedInt";
        default: return isSigned ? "long" : "unsignedLong";
    }
}

std::string XmlRecord::Capitalised(std::string name) {
    // Changes an ASCII letter only, turning "int" into the "Int" of "ArrayOfInt".
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

}  // namespace Vornay
