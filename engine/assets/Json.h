#pragma once
// The one JSON type of the engine: records keep their fields in declaration order.

#include <cmath>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::ordered_json;

// The key that names a record's registered type in content ({"$type": "BoxCollider", ...}); the
// "$" keeps it apart from fields that are themselves called "type".
inline constexpr const char* kTypeKey = "$type";

// Every JSON text is read with a fixed bound on nesting, checked while parsing: the copies, dumps
// and readers that walk a document recurse, so a document nested thousands deep would overflow
// the stack. The bound is far above anything authored.
inline constexpr int kMaxJsonDepth = 256;

// Why a text did not parse: the field path where it stopped ("rooms[2].size", empty for the
// document itself) and what was wrong there.
struct JsonFault {
    std::string path;
    std::string problem;
};

// Parses one JSON document; a discarded value (and the fault, when asked for) when the text is
// malformed, holds a number beyond a double's range ("1e400") or nests deeper than kMaxJsonDepth.
Json ParseJson(std::string_view text, JsonFault* fault = nullptr);
// The compact text of a value. Out of line, so that the many templates which quote a value in a
// message do not each build the writer.
std::string JsonText(const Json& j);

// The same for the unordered form (the preference file).
nlohmann::json ParsePlainJson(std::string_view text, JsonFault* fault = nullptr);

// True when a finite double turns into a finite float: within the float range, or close enough
// above its largest value to round down to it (the shortest text of FLT_MAX reads back as such).
inline bool FitsFloat(double value) {
    return std::isfinite(value) && std::fabs(value) < std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
}
}  // namespace engine
