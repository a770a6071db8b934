/*
 * Turns authored layer names into numbers and collision masks. Check validates loaded content
 * through LayerOf, the same lookup CollisionMasks uses to set up the matrix.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Registration.h"

namespace engine {

ENGINE_ASSET(PhysicsSettings);

int PhysicsSettings::LayerOf(const std::string& name) const {
    // Unused slots have empty names, so an empty name must not match one of them.
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < layers.size() && i < 32; ++i) {
        if (layers[i] == name) return static_cast<int>(i);
    }
    return -1;
}

void PhysicsSettings::Check(const std::string& file) const {
    // Tested first because LayerOf looks at 32 entries at most; a later name would be misreported
    // as a duplicate.
    if (layers.size() > 32)
        throw ContentError(file, "layers", "at most 32 layers, got " + std::to_string(layers.size()));
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].empty()) continue;
        // LayerOf gives the first match, so in A, B, A the entry at 2 resolves to 0 and is
        // rejected.
        if (LayerOf(layers[i]) != static_cast<int>(i)) {
            throw ContentError(file, "layers[" + std::to_string(i) + "]", "the name '" + layers[i] + "' is used twice");
        }
    }
    for (std::size_t i = 0; i < ignoredCollisions.size(); ++i) {
        const LayerPair& pair = ignoredCollisions[i];
        for (const std::string* name : {&pair.a, &pair.b}) {
            if (LayerOf(*name) < 0) {
                throw ContentError(file, "ignoredCollisions[" + std::to_string(i) + "]",
                                   "no layer named '" + *name + "'");
            }
        }
    }
}

std::array<std::uint32_t, 32> PhysicsSettings::CollisionMasks() const {
    std::array<std::uint32_t, 32> masks;
    masks.fill(0xFFFFFFFFu);
    for (const LayerPair& pair : ignoredCollisions) {
        const int a = LayerOf(pair.a);
        const int b = LayerOf(pair.b);
        if (a < 0 || b < 0) continue;
        // Cleared on both sides to keep the matrix symmetric: ignoring layers 3 and 5 clears bit 5
        // of masks[3] and bit 3 of masks[5].
        masks[static_cast<std::size_t>(a)] &= ~(1u << b);
        masks[static_cast<std::size_t>(b)] &= ~(1u << a);
    }
    return masks;
}

}  // namespace engine
