#pragma once
// The one JSON type of the engine: records keep their fields in declaration order.

#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::ordered_json;

// The key that names a record's registered type in content ({"$type": "BoxCollider", ...}); the
// "$" keeps it apart from fields that are themselves called "type".
inline constexpr const char* kTypeKey = "$type";
}  // namespace engine
