#pragma once
// How a web request ended.

#include "engine/core/Enum.h"

namespace engine {

// InProgress until done; ConnectionError: no answer (refused, unresolved, TLS, timeout, aborted);
// ProtocolError: the server answered with a 4xx/5xx status; DataProcessingError: the answer came
// but could not be used (too large, not a decodable image).
ENGINE_ENUM(HttpResult, InProgress = 0, Success = 1, ConnectionError = 2, ProtocolError = 3,
            DataProcessingError = 4)

}  // namespace engine
