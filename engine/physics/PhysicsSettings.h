#pragma once
// The project's physics settings (assets/settings/physics.json): layer names, the layer collision
// matrix, gravity and whether queries hit triggers by default.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Vector3.h"

namespace engine {

class PhysicsSettings : public Asset {
public:
    // A pair of layers, by name, whose colliders never touch each other.
    struct LayerPair {
        std::string a;
        std::string b;
        template <class V>
        void Fields(V& v) {
            v("a", a);
            v("b", b);
        }
    };

    // Index = layer number; empty names are unused layers.
    std::vector<std::string> layers;
    std::vector<LayerPair> ignoredCollisions;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;

    template <class V>
    void Fields(V& v) {
        v("layers", layers);
        v("ignoredCollisions", ignoredCollisions);
        v("gravity", gravity);
        v("queriesHitTriggers", queriesHitTriggers);
    }

    // Throws ContentError for more than 32 layers, duplicate names or pairs naming unknown layers.
    void Check(const std::string& file) const;
    // -1 for names not in `layers`.
    [[nodiscard]] int LayerOf(const std::string& name) const;

    // Bit b of masks[a] is set when layers a and b collide.
    [[nodiscard]] std::array<std::uint32_t, 32> CollisionMasks() const;
};

}  // namespace engine
