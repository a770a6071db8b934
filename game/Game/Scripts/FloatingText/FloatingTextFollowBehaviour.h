#pragma once
// A text that grows from nothing while drifting by a fixed world offset, then switches itself off.

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/DistanceFieldText.h"
#include "game/ExtraComponents/FloatingText/FloatingTextBaseBehaviour.h"
#include "game/Modules/Tween/Easing/Ease.h"

namespace Vornay::Brellix {

class FloatingTextFollowBehaviour : public FloatingTextBaseBehaviour {
public:
    engine::Ref<engine::DistanceFieldText> floatingText;
    engine::Vector3 offset;
    float time = 1.0f;
    Ease::Type easing = Ease::Type::Linear;
    float scaleTime = 0.2f;
    Ease::Type scaleEasing = Ease::Type::Linear;

    void Awake() override;
    void Activate(const std::string& text, float scale) override;

    [[nodiscard]] const engine::Vector3& DefaultScale() const { return defaultScale; }

    template <class V>
    void Fields(V& v) {
        v("floatingText", floatingText);
        v("offset", offset);
        v("time", time);
        v("easing", easing);
        v("scaleTime", scaleTime);
        v("scaleEasing", scaleEasing);
    }

private:
    engine::Vector3 defaultScale = engine::Vector3::one;
};

}  // namespace Vornay::Brellix
