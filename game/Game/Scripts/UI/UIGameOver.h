/*
 * Declares a page that gives one answer per show. PlayShowAnimation opens the round by clearing
 * the answer, and Replay or Revive closes it. Initialise has to run first, since it connects the
 * buttons to those two.
 */
#pragma once
// The game-over page: revive (rewarded video or coins) or replay.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Game/Scripts/UI/DotsBackground.h"
#include "game/Game/Scripts/UI/RewardedVideoButton.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Modules/UIManager/UIPage.h"

namespace Vornay {

class UIGameOver : public UIPage {
public:
    DotsBackground dotsBackground;
    engine::Ref<engine::CanvasGroup> contentCanvasGroup;
    engine::Ref<RewardedVideoButton> reviveButton;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Text> tapToContinueText;

    void Initialise() override;
    void OnShowPage() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void Unload() override;

    void Replay();
    // Takes the outcome reported by the revive button: true continues the level, false replays it.
    void Revive(bool success);

    template <class V>
    void Fields(V& v) {
        v("dotsBackground", dotsBackground);
        v("contentCanvasGroup", contentCanvasGroup);
        v("reviveButton", reviveButton);
        v("continueButton", continueButton);
        v("tapToContinueText", tapToContinueText);
    }

private:
    void KillCases();

    // Holds the running tweens and delayed calls of the current show or hide, so KillCases can
    // stop them together.
    std::vector<std::shared_ptr<TweenCase>> cases;
    // One answer per show: replay or revive.
    bool answered = false;
};

}  // namespace Vornay
