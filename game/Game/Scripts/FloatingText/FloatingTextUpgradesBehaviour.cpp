/*
 * Animates a container inside the text object while the object itself can track a target, so the
 * drift by offset adds to the target's movement. Activate starts the scale, fade and move tweens
 * together, and the end of the move finishes the text. FixToTarget stores what LateUpdate then
 * applies each frame.
 */
#include "game/Game/Scripts/FloatingText/FloatingTextUpgradesBehaviour.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/Cases/UITweenCases.h"

namespace Vornay::Brellix {

ENGINE_COMPONENT(Vornay::Brellix::FloatingTextUpgradesBehaviour);

void FloatingTextUpgradesBehaviour::Activate(const std::string& text, float spawnScale) {
    // A reused text would otherwise keep chasing the target of its previous use.
    fixToTarget = false;
    if (engine::Text* label = floatingText.Get()) label->SetText(text);
    engine::CanvasGroup* group = containerCanvasGroup.Get();
    // The fade below ends at alpha 0, so a reused text has to be made opaque again first.
    if (group) group->SetAlpha(1.0f);
    engine::Transform* container = containerTransform.Get();
    if (!container) return;
    container->SetLocalScale(engine::Vector3::zero);
    auto grow = TransformTweenCases::DOScale(container, engine::Vector3::one * spawnScale, scaleTime);
    // A curve without keys leaves the tween's own easing in place.
    if (!scaleAnimationCurve.keys.empty()) grow->SetCurveEasing(scaleAnimationCurve);
    if (group) UITweenCases::DOFade(group, 0.0f, fadeTime)->SetEasing(fadeEasing);
    container->SetLocalPosition(engine::Vector3::zero);
    const engine::Ref<FloatingTextUpgradesBehaviour> self(this);
    TransformTweenCases::DOLocalMove(container, offset, time)->SetEasing(easing)->OnComplete([self] {
        FloatingTextUpgradesBehaviour* b = self.Get();
        if (!b) return;
        b->gameObject()->SetActive(false);
        b->transform()->SetParent(nullptr, true);
    });
}

void FloatingTextUpgradesBehaviour::LateUpdate() {
    if (!fixToTarget) return;
    // If the target is gone, the text stays where it last was and its container tweens carry on.
    if (engine::Transform* target = targetTransform.Get()) transform()->SetPosition(target->position() + targetOffset);
}

void FloatingTextUpgradesBehaviour::SetIconAndColor(engine::Sprite* icon, const engine::Color& color) {
    if (engine::Image* image = iconImage.Get()) {
        image->SetSprite(icon);
        image->SetColor(color);
    }
    if (engine::Text* label = floatingText.Get()) label->SetColor(color);
}

void FloatingTextUpgradesBehaviour::FixToTarget(engine::Transform* target, const engine::Vector3& targetOffsetValue) {
    targetTransform = target;
    targetOffset = targetOffsetValue;
    fixToTarget = true;
}

}  // namespace Vornay::Brellix
