#pragma once

#include <cstdint>

namespace Vornay {

// A clip held back from repeating until enableTime.
struct AudioMinDelayData {
    std::int32_t audioHash = 0;
    float enableTime = 0.0f;
};

}  // namespace Vornay
