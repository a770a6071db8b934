#pragma once
// A serialisable double range; its random picks come from a generator of its own.

#include <string>

namespace Vornay {

class DuoDouble {
public:
    double firstValue = 0.0;
    double secondValue = 0.0;

    constexpr DuoDouble() = default;
    constexpr DuoDouble(double first, double second) : firstValue(first), secondValue(second) {}
    constexpr explicit DuoDouble(double both) : firstValue(both), secondValue(both) {}

    static DuoDouble One() { return {1.0, 1.0}; }
    static DuoDouble Zero() { return {0.0, 0.0}; }

    // first + u x (second - first), u uniform in [0, 1).
    [[nodiscard]] double Random() const;
    [[nodiscard]] double Clamp(double value) const;
    friend DuoDouble operator*(const DuoDouble& a, const DuoDouble& b);
    friend DuoDouble operator/(const DuoDouble& a, const DuoDouble& b);
    friend bool operator==(const DuoDouble&, const DuoDouble&) = default;

    [[nodiscard]] std::string ToString() const;
    static std::string FormatValue(double value);

    template <class V>
    void Fields(V& v) {
        v("firstValue", firstValue);
        v("secondValue", secondValue);
    }
};

}  // namespace Vornay
