#pragma once
// A group of constraints on a model whose weight blends them in (0: the animation alone).

#include "engine/core/Behaviour.h"

namespace engine {

class Rig : public Behaviour {
public:
    [[nodiscard]] float weight() const { return weight_; }
    // Clamped to 0..1.
    void SetWeight(float weight);

    template <class V>
    void Fields(V& v) {
        v("weight", weight_);
    }

private:
    float weight_ = 1.0f;
};

}  // namespace engine
