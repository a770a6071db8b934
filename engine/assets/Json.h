#pragma once
// The one JSON type of the engine: records keep their fields in declaration order.

#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::ordered_json;
}  // namespace engine
