/*
 * Turns the enumerator text captured by the enum macros into a table of names and values, then
 * answers lookups in both directions. The constructor fills the table by the numbering rules of
 * C++, and lookups are linear scans in declaration order.
 */
#include "engine/core/Enum.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace engine {

namespace {

// The casts are needed because std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

EnumMeta::EnumMeta(std::string_view type, std::string_view enumerators) : typeName(type) {
    // "A, B = 5, C" gives 0, 5 and 6: an explicit value restarts the count.
    std::int64_t next = 0;
    while (!enumerators.empty()) {
        const auto comma = enumerators.find(',');
        std::string_view item = Trim(enumerators.substr(0, comma));
        enumerators = comma == std::string_view::npos ? std::string_view{} : enumerators.substr(comma + 1);
        // A trailing comma leaves an empty item, which takes no value.
        if (item.empty()) continue;
        std::int64_t value = next;
        if (const auto eq = item.find('='); eq != std::string_view::npos) {
            const std::string number(Trim(item.substr(eq + 1)));
            char* end = nullptr;
            // Base 0 reads 0x10 as 16 and 010 as 8, as C++ does.
            value = std::strtoll(number.c_str(), &end, 0);
            if (end == number.c_str() || *end != '\0') {
                // Only literal values are supported, so a mistake shows at start-up, not as a wrong name.
                throw std::logic_error("enum " + typeName + ": unsupported enumerator value '" + number + "'");
            }
            item = Trim(item.substr(0, eq));
        }
        entries.push_back({std::string(item), value});
        next = value + 1;
    }
}

// When enumerators share a value, the first declared gives the name.
const std::string* EnumMeta::NameOf(std::int64_t value) const {
    for (const auto& e : entries) {
        if (e.value == value) return &e.name;
    }
    return nullptr;
}

std::optional<std::int64_t> EnumMeta::ValueOf(std::string_view name) const {
    for (const auto& e : entries) {
        if (e.name == name) return e.value;
    }
    return std::nullopt;
}

}  // namespace engine
