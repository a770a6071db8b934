/*
 * Holds a switch and a replacement value, and Handle picks between that replacement and the value
 * the caller passes in.
 */
#pragma once
// An authored override: when enabled, a value is replaced by `newValue`.

#include <cstdint>
#include <string>

namespace Vornay {

template <class T>
class ToggleType {
public:
    bool enabled = false;
    T newValue{};

    ToggleType() = default;
    ToggleType(bool isEnabled, T value) : enabled(isEnabled), newValue(std::move(value)) {}

    // Returns a copy either way, so the caller's value stays unchanged; a default-made toggle is
    // disabled and passes it through.
    [[nodiscard]] T Handle(const T& value) const { return enabled ? newValue : value; }

    template <class V>
    void Fields(V& v) {
        v("enabled", enabled);
        v("newValue", newValue);
    }
};

using BoolToggle = ToggleType<bool>;
using FloatToggle = ToggleType<float>;
using IntToggle = ToggleType<int>;
using LongToggle = ToggleType<std::int64_t>;
using StringToggle = ToggleType<std::string>;
using DoubleToggle = ToggleType<double>;

}  // namespace Vornay
