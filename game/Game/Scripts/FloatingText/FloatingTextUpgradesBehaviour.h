#pragma once
// An icon and a text in a container that grows, fades and moves; it can follow a moving target.
// When the move ends the text switches off and leaves its parent.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ExtraComponents/FloatingText/FloatingTextBaseBehaviour.h"
#include "game/Modules/Tween/Easing/Ease.h"

namespace Vornay::Brellix {

class FloatingTextUpgradesBehaviour : public FloatingTextBaseBehaviour {
public:
    engine::Ref<engine::Transform> containerTransform;
    engine::Ref<engine::CanvasGroup> containerCanvasGroup;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> floatingText;
    engine::Vector3 offset;
    float time = 1.0f;
    Ease::Type easing = Ease::Type::Linear;
    float scaleTime = 0.3f;
    engine::AnimationCurve scaleAnimationCurve;
    float fadeTime = 1.0f;
    Ease::Type fadeEasing = Ease::Type::Linear;

    void Activate(const std::string& text, float scale) override;
    void LateUpdate() override;

    void SetIconAndColor(engine::Sprite* icon, const engine::Color& color);
    // Activate turns following off: fix the text after spawning it.
    void FixToTarget(engine::Transform* target, const engine::Vector3& offset);

    [[nodiscard]] bool IsFixedToTarget() const { return fixToTarget; }

    template <class V>
    void Fields(V& v) {
        v("containerTransform", containerTransform);
        v("containerCanvasGroup", containerCanvasGroup);
        v("iconImage", iconImage);
        v("floatingText", floatingText);
        v("offset", offset);
        v("time", time);
        v("easing", easing);
        v("scaleTime", scaleTime);
        v("scaleAnimationCurve", scaleAnimationCurve);
        v("fadeTime", fadeTime);
        v("fadeEasing", fadeEasing);
    }

private:
    engine::Ref<engine::Transform> targetTransform;
    engine::Vector3 targetOffset;
    bool fixToTarget = false;
};

}  // namespace Vornay::Brellix
