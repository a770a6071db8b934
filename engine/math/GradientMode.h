#pragma once
// How a Gradient fills the space between keys.

namespace engine {

enum class GradientMode {
    Blend = 0,  // linear between the neighbouring keys
    Fixed = 1,  // each key's value up to and including its time
};

}  // namespace engine
