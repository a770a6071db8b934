#pragma once
// A text that grows from nothing while drifting by a fixed world offset, then switches itself off.

#include <string>

#include "engine/math/Vector3.h"
#include "game/Game/Scripts/FloatingText/ScalingFloatingTextBehaviour.h"

namespace Vornay::Brellix {

class FloatingTextFollowBehaviour : public ScalingFloatingTextBehaviour {
public:
    engine::Vector3 offset;

    FloatingTextFollowBehaviour() : ScalingFloatingTextBehaviour(1.0f, Ease::Type::Linear, 0.2f, Ease::Type::Linear) {}

    void Activate(const std::string& text, float scale) override;

    template <class V>
    void Fields(V& v) {
        v("floatingText", floatingText);
        v("offset", offset);
        TimingFields(v);
    }
};

}  // namespace Vornay::Brellix
