/*
 * Gives a colour indexed channel access and text output, and converts between RGB and hue,
 * saturation and value. Both conversions split the hue circle into six sectors, with red at 0,
 * green at 1/3 and blue at 2/3. Alpha takes no part in them: the result of HSVToRGB has alpha 1,
 * and RGBToHSV does not read it.
 */
#include "engine/math/Color.h"

#include <ostream>
#include <stdexcept>
#include <string>

namespace engine {

float& Color::operator[](int index) {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw std::out_of_range("Invalid Color index(" + std::to_string(index) + ")!");
    }
}

// The non-const overload only selects a channel and writes nothing, and this one returns a copy,
// so the cast cannot alter the object.
float Color::operator[](int index) const { return const_cast<Color&>(*this)[index]; }

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color result = white;
    if (s == 0.0f) {
        result.r = result.g = result.b = v;
    } else if (v == 0.0f) {
        result.r = result.g = result.b = 0.0f;
    } else {
        const float h6 = h * 6.0f;
        const int sector = Mathf::FloorToInt(h6);
        const float f = h6 - static_cast<float>(sector);
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        // The double remainder wraps hues outside [0, 1): h = 1 gives sector 6, back to 0, and h =
        // -0.1 gives sector -1, which becomes 5.
        switch (((sector % 6) + 6) % 6) {
            case 0: result = {v, t, p}; break;
            case 1: result = {q, v, p}; break;
            case 2: result = {p, v, t}; break;
            case 3: result = {p, q, v}; break;
            case 4: result = {t, p, v}; break;
            default: result = {v, p, q}; break;
        }
    }
    if (!hdr) {
        result.r = Mathf::Clamp01(result.r);
        result.g = Mathf::Clamp01(result.g);
        result.b = Mathf::Clamp01(result.b);
    }
    return result;
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    const float max = rgb.maxColorComponent();
    const float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue;
    // Exact comparison works because max is a copy of one of the channels.
    if (max == rgb.r) {
        hue = (rgb.g - rgb.b) / delta;
    } else if (max == rgb.g) {
        hue = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        hue = 4.0f + (rgb.r - rgb.g) / delta;
    }
    hue /= 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, which
    // wraps to 0.917.
    if (hue < 0.0f) hue += 1.0f;
    h = hue;
}

std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
