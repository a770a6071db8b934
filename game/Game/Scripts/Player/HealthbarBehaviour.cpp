/*
 * Shows one IHealth on a bar: Initialise binds the source and detaches the bar, FollowUpdate
 * places it, and OnHealthChanged turns a health change into fill, text and fade. The fill image
 * jumps to the new value while the mask image trails behind in a tween. The mask and the panel's
 * alpha have one tween handle apiece, and the old tween is killed before a new one takes its
 * place. While isDisabled is set OnHealthChanged does nothing; EnableBar or a new Initialise
 * clears it.
 */
#include "game/Game/Scripts/Player/HealthbarBehaviour.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/text/NumberFormat.h"
#include "game/Modules/Tween/Cases/ImageTweenCases.h"
#include "game/Modules/Tween/Cases/UITweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(HealthbarBehaviour);

namespace {
constexpr float MASK_FOLLOW_DURATION = 0.3f;
constexpr float PANEL_FADE_DURATION = 0.5f;
constexpr float BAR_TOGGLE_DURATION = 0.3f;
}  // namespace

void HealthbarBehaviour::Initialise(engine::Transform* parent, IHealth* health, bool alwaysShown,
                                    const engine::Vector3& offset, int shownLevel, bool isSpecial) {
    parentTransform = parent;
    targetHealth = health;
    showAlways = alwaysShown;
    defaultOffset = offset;
    level = shownLevel;
    isPanelActive = false;
    isDisabled = false;
    if (engine::Transform* bar = healthBarTransform.Get()) {
        bar->SetParent(nullptr);
        bar->gameObject()->SetActive(true);
    }
    if (engine::Image* fill = healthFillImage.Get()) fill->SetColor(isSpecial ? specialHealthbarColor : standartHealthbarColor);
    if (engine::Image* shield = shieldImage.Get()) shield->SetColor(isSpecial ? specialShieldColor : standartShieldColor);
    // Reads targetHealth and level, so it must follow their assignment. It sets both images
    // directly, so a fresh bar starts at its true value without a tween.
    RedrawHealth();
    // Alpha 0 matches isPanelActive being false: the first damage then fades the panel in.
    if (engine::CanvasGroup* group = healthBarCanvasGroup.Get()) group->SetAlpha(showAlways ? 1.0f : 0.0f);
    isInitialised = true;
}

void HealthbarBehaviour::FollowUpdate() {
    if (!isInitialised) return;
    engine::Transform* bar = healthBarTransform.Get();
    engine::Transform* parent = parentTransform.Get();
    if (!bar || !parent) return;
    bar->SetPosition(parent->position() + defaultOffset);
    // Copies the camera's rotation instead of aiming at its position, so bars stay parallel to the
    // view. Without a main camera the last rotation is kept.
    if (engine::Camera* camera = engine::Camera::main()) bar->SetRotation(camera->transform()->rotation());
}

void HealthbarBehaviour::RedrawHealth() {
    IHealth* health = targetHealth.Get();
    if (!health) return;
    const float max = health->MaxHealth();
    // A maximum of 0 gives an empty bar instead of a division by zero; 30 of 120 gives 0.25.
    const float fill = max > 0.0f ? health->CurrentHealth() / max : 0.0f;
    if (engine::Image* image = healthFillImage.Get()) image->SetFillAmount(fill);
    if (engine::Image* mask = maskFillImage.Get()) mask->SetFillAmount(fill);
    // With level -1 and 30 health the text is the health and the shield is hidden; with level 5
    // the text is "5" on a visible shield.
    if (level == -1) {
        if (engine::Image* shield = shieldImage.Get()) shield->gameObject()->SetActive(false);
        if (engine::DistanceFieldText* text = healthText.Get()) text->SetText(engine::FormatNumber(health->CurrentHealth(), "F0"));
    } else {
        if (engine::Image* shield = shieldImage.Get()) shield->gameObject()->SetActive(true);
        if (engine::DistanceFieldText* text = healthText.Get()) text->SetText(std::to_string(level));
    }
}

void HealthbarBehaviour::OnHealthChanged() {
    IHealth* health = targetHealth.Get();
    if (isDisabled || !health) return;
    const float max = health->MaxHealth();
    const float fill = max > 0.0f ? health->CurrentHealth() / max : 0.0f;
    if (engine::Image* image = healthFillImage.Get()) image->SetFillAmount(fill);
    // The mask still trailing from the last hit is stopped first, or two tweens would write the
    // same fill amount. The new one starts from wherever the mask stands.
    TweenExtensions::KillActive(maskTweenCase);
    if (engine::Image* mask = maskFillImage.Get()) {
        maskTweenCase = ImageTweenCases::DOFillAmount(mask, fill, MASK_FOLLOW_DURATION)->SetEasing(Ease::Type::QuintIn);
    }
    if (level == -1) {
        if (engine::DistanceFieldText* text = healthText.Get()) text->SetText(engine::FormatNumber(health->CurrentHealth(), "F0"));
    }
    if (showAlways) return;
    // isPanelActive lets a fade start only when the state flips. With a maximum of 100, dropping
    // to 70 fades in, dropping on to 40 starts nothing, and returning to 100 fades out.
    const bool full = health->CurrentHealth() >= max;
    if (!full && !isPanelActive) {
        isPanelActive = true;
        FadePanel(1.0f, PANEL_FADE_DURATION);
    } else if (full && isPanelActive) {
        isPanelActive = false;
        FadePanel(0.0f, PANEL_FADE_DURATION);
    }
}

void HealthbarBehaviour::FadePanel(float alpha, float duration) {
    TweenExtensions::KillActive(panelTweenCase);
    if (engine::CanvasGroup* group = healthBarCanvasGroup.Get()) {
        panelTweenCase = UITweenCases::DOFade(group, alpha, duration);
    }
}

// Fades the bar out, then deactivates its object. A repeated call returns early, so it does not
// restart the running fade.
void HealthbarBehaviour::DisableBar() {
    if (isDisabled) return;
    isDisabled = true;
    TweenExtensions::KillActive(panelTweenCase);
    engine::CanvasGroup* group = healthBarCanvasGroup.Get();
    // With no canvas group there is nothing to fade, so the bar is switched off at once.
    if (!group) {
        if (engine::Transform* bar = healthBarTransform.Get()) bar->gameObject()->SetActive(false);
        return;
    }
    // The callback captures this reference, not the behaviour itself, and checks it again when the
    // fade ends.
    engine::Ref<engine::Transform> bar = healthBarTransform;
    panelTweenCase = UITweenCases::DOFade(group, 0.0f, BAR_TOGGLE_DURATION)->OnComplete([bar] {
        if (engine::Transform* t = bar.Get()) t->gameObject()->SetActive(false);
    });
}

void HealthbarBehaviour::EnableBar() {
    if (!isDisabled) return;
    isDisabled = false;
    // The object must be active before the fade, since DisableBar may have switched it off.
    // FadePanel then replaces any fade-out still running.
    if (engine::Transform* bar = healthBarTransform.Get()) bar->gameObject()->SetActive(true);
    FadePanel(1.0f, BAR_TOGGLE_DURATION);
}

// Hides the bar without a fade. It has no early return, so it also cuts short a fade begun by
// DisableBar.
void HealthbarBehaviour::ForceDisable() {
    isDisabled = true;
    TweenExtensions::KillActive(panelTweenCase);
    if (engine::Transform* bar = healthBarTransform.Get()) bar->gameObject()->SetActive(false);
}

void HealthbarBehaviour::Destroy() {
    // Keeps a late OnHealthChanged from starting new tweens on a bar that is going away.
    isDisabled = true;
    TweenExtensions::KillActive(panelTweenCase);
    TweenExtensions::KillActive(maskTweenCase);
    if (engine::Transform* bar = healthBarTransform.Get()) engine::Object::Destroy(bar->gameObject());
}

void HealthbarBehaviour::OnDestroy() {
    TweenExtensions::KillActive(panelTweenCase);
    TweenExtensions::KillActive(maskTweenCase);
    // A bar detached into the world does not outlive its behaviour.
    engine::Transform* bar = healthBarTransform.Get();
    // A bar still under this transform goes down with the hierarchy, so only one outside it is
    // destroyed here.
    if (bar && isInitialised && !bar->IsChildOf(transform())) engine::Object::Destroy(bar->gameObject());
}

}  // namespace Vornay
