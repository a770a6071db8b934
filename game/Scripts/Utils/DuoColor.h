#pragma once
// A serialisable pair of 8-bit colours; a random pick blends them by one shared draw.

#include "engine/math/Color32.h"

namespace Vornay {

class DuoColor {
public:
    engine::Color32 firstValue{255, 255, 255, 255};
    engine::Color32 secondValue{255, 255, 255, 255};

    DuoColor() = default;
    DuoColor(const engine::Color32& first, const engine::Color32& second) : firstValue(first), secondValue(second) {}

    [[nodiscard]] engine::Color32 RandomBetween() const;

    template <class V>
    void Fields(V& v) {
        v("firstValue", firstValue);
        v("secondValue", secondValue);
    }
};

}  // namespace Vornay
