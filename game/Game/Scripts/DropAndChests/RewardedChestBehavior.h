/*
 * Declares a chest whose offer panel reacts to the player's approach and whose button asks for a
 * video. The base class supplies the drop and the opening; this class adds the panel, the gamepad
 * focus and the ad's answer.
 */
#pragma once
// The rewarded chest: opened by watching a rewarded video; offers the level's whole coin amount.

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/ExtraComponents/ControlSystem/UIGamepadButton.h"
#include "game/Game/Scripts/DropAndChests/AbstractChestBehavior.h"

namespace Vornay {

class RewardedChestBehavior : public AbstractChestBehavior {
public:
    // The name of the bool on rvAnimator that SetOffer switches.
    static constexpr const char* IS_OPEN_HASH = "IsOpen";

    engine::Ref<engine::Animator> rvAnimator;
    engine::Ref<engine::Button> rvButton;
    engine::Ref<engine::Transform> adHolder;
    engine::Ref<engine::Canvas> adCanvas;
    engine::Ref<UIGamepadButton> gamepadButton;

    void Awake() override;
    void LateUpdate() override;
    void Init(const std::vector<DropData>& drop) override;
    void ChestApproached() override;
    void ChestLeft() override;
    void OnButtonClick();
    // The rewarded video's answer.
    void OnRewardedVideoFinished(bool hasReward);

    // A template can't be virtual, so the list must name the base's animatorRef and particle as
    // well; they would otherwise be left out.
    template <class V>
    void Fields(V& v) {
        v("animatorRef", animatorRef);
        v("particle", particle);
        v("rvAnimator", rvAnimator);
        v("rvButton", rvButton);
        v("adHolder", adHolder);
        v("adCanvas", adCanvas);
        v("gamepadButton", gamepadButton);
    }

private:
    void SetOffer(bool open);
    void SetGamepadFocus(bool focus);
};

}  // namespace Vornay
