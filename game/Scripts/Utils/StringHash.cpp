/*
 * Hashes UTF-16 units in two interleaved lanes, even positions in h1 and odd in h2, then joins
 * them; a zero unit ends the text early.
 */
#include "game/Scripts/Utils/StringHash.h"

#include "engine/text/Utf16.h"

namespace Vornay {

std::int32_t StringHash::Of(std::u16string_view units) {
    // Unsigned, so overflow wraps predictably.
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    for (std::size_t i = 0; i < units.size(); i += 2) {
        if (units[i] == 0) break;
        h1 = (h1 * 33u) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::int32_t StringHash::Of(std::string_view text) { return Of(engine::ToUtf16(text)); }

}  // namespace Vornay
