#pragma once
// Authoring tool: rescales the colliders of a model imported at the wrong unit scale (and the
// navigation obstacle of its root) by SIZE_MULTIPLIER. The running game never calls it.

#include "engine/core/Behaviour.h"

namespace Vornay {

class ColliderSizeAdjuster : public engine::Behaviour {
public:
    static constexpr float SIZE_MULTIPLIER = 0.15625f;

    // Box size and centre, capsule height, radius and centre, sphere radius and centre on this
    // object and its children (inactive ones too), then this object's obstacle centre and size.
    void AdjustSize();

    template <class V>
    void Fields(V&) {}
};

}  // namespace Vornay
