#pragma once
// Sizes of the top bar's currency panel by the length of the text.

#include <array>

#include "engine/math/Vector2.h"

namespace Vornay {

class CurrencyUIHelper {
public:
    static constexpr float PANEL_HEIGHT = 115.0f;
    static constexpr std::array<float, 6> PANEL_WIDTHS = {200.0f, 215.0f, 240.0f, 268.0f, 285.0f, 300.0f};

    // Index 0 fits one character; any index outside the table gets the last size.
    [[nodiscard]] static engine::Vector2 GetPanelSize(int index) {
        const bool inside = index >= 0 && index < static_cast<int>(PANEL_WIDTHS.size());
        return {inside ? PANEL_WIDTHS[static_cast<std::size_t>(index)] : PANEL_WIDTHS.back(), PANEL_HEIGHT};
    }
};

}  // namespace Vornay
