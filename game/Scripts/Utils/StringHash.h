#pragma once
// The game's 32-bit string hash: keys of the save containers and of the particle and
// floating-text registries. It binds existing save files, so it must never change.

#include <cstdint>
#include <string_view>

namespace Vornay {

class StringHash {
public:
    // Over the text's UTF-16 units: two accumulators from 5381, each step x33 XOR unit, taking
    // the units in pairs; stops at the end or at a unit of value 0; h1 + h2 x 1566083941.
    static std::int32_t Of(std::string_view text);
    static std::int32_t Of(std::u16string_view units);
};

}  // namespace Vornay
