#pragma once
// An exposed float of a mixer (a group's volume in dB, say) and its authored value.

#include <string>

namespace engine {

struct AudioMixerParameter {
    std::string name;
    float value = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("value", value);
    }
};

}  // namespace engine
