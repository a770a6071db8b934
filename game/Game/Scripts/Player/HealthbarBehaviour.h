/*
 * Declares the bar's scene references and colours, which Fields exposes by name, next to the
 * private state that Initialise fills. Owners call Initialise first, then report health changes
 * through OnHealthChanged; until then FollowUpdate returns without moving anything.
 */
#pragma once
// The world-space health bar with a number, shared by the player character and every enemy. It is
// detached into the world at Initialise so it keeps the camera's rotation; owners call FollowUpdate
// every frame.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/DistanceFieldText.h"
#include "game/Game/Scripts/Player/IHealth.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class HealthbarBehaviour : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> healthBarTransform;
    // Readable through HealthbarOffset(). The bar is placed by the defaultOffset given to
    // Initialise, so changing this alone does not move it.
    engine::Vector3 healthbarOffset;
    // Its alpha carries the fades; the bar's object is switched on and off separately.
    engine::Ref<engine::CanvasGroup> healthBarCanvasGroup;
    engine::Ref<engine::Image> healthFillImage;
    // Follows healthFillImage with a delay after a health change.
    engine::Ref<engine::Image> maskFillImage;
    engine::Ref<engine::DistanceFieldText> healthText;
    engine::Ref<engine::Image> shieldImage;
    // The standart or special pair of colours is picked once, in Initialise, by isSpecial.
    engine::Color standartHealthbarColor = engine::Color::white;
    engine::Color specialHealthbarColor = engine::Color::white;
    engine::Color standartShieldColor = engine::Color::white;
    engine::Color specialShieldColor = engine::Color::white;

    // `level` −1 shows the health number instead of a level badge; enemies pass their level.
    void Initialise(engine::Transform* parentTransform, IHealth* targetHealth, bool showAlways,
                    const engine::Vector3& defaultOffset, int level = -1, bool isSpecial = false);
    void FollowUpdate();
    void OnHealthChanged();
    // Redraws at once, without tweens or fades, and also while the bar is disabled.
    void RedrawHealth();
    void DisableBar();
    void EnableBar();
    void ForceDisable();
    void Destroy();

    [[nodiscard]] engine::Transform* HealthBarTransform() const { return healthBarTransform.Get(); }
    [[nodiscard]] const engine::Vector3& HealthbarOffset() const { return healthbarOffset; }
    [[nodiscard]] bool IsDisabled() const { return isDisabled; }
    [[nodiscard]] bool IsPanelActive() const { return isPanelActive; }

    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        // The strings are the keys the visitor sees, so renaming one changes the name its value is
        // found under.
        v("healthBarTransform", healthBarTransform);
        v("healthbarOffset", healthbarOffset);
        v("healthBarCanvasGroup", healthBarCanvasGroup);
        v("healthFillImage", healthFillImage);
        v("maskFillImage", maskFillImage);
        v("healthText", healthText);
        v("shieldImage", shieldImage);
        v("standartHealthbarColor", standartHealthbarColor);
        v("specialHealthbarColor", specialHealthbarColor);
        v("standartShieldColor", standartShieldColor);
        v("specialShieldColor", specialShieldColor);
    }

private:
    void FadePanel(float alpha, float duration);

    engine::Ref<IHealth> targetHealth;
    engine::Ref<engine::Transform> parentTransform;
    // When true, OnHealthChanged leaves the panel's alpha alone.
    bool showAlways = false;
    engine::Vector3 defaultOffset;
    bool isInitialised = false;
    // Whether the last fade from OnHealthChanged was towards visible; it stays false for a bar
    // with showAlways.
    bool isPanelActive = false;
    bool isDisabled = false;
    int level = -1;
    // Kept so a running tween can be killed before its image or group is reused or destroyed.
    std::shared_ptr<TweenCase> maskTweenCase;
    std::shared_ptr<TweenCase> panelTweenCase;
};

}  // namespace Vornay
