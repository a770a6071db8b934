#pragma once
// What a curve does before its first key and after its last one. The numbers are the ones
// authored files store.

namespace engine {

enum class WrapMode {
    Default = 0,
    Once = 1,
    Clamp = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
};

}  // namespace engine
