/*
 * Shows the game-over page in timed steps and passes the player's choice to GameController.
 * Opening locks both buttons, then frees revive after half a second and continue after three and a
 * half. Replay and Revive share the answered flag, so the first of them to arrive decides and
 * later ones are dropped. Every tween and delayed call goes into one list, which is emptied before
 * each new animation and on unload.
 */
#include "game/Game/Scripts/UI/UIGameOver.h"

#include "engine/assets/Registration.h"
#include "game/ExtraComponents/ControlSystem/UIGamepadButton.h"
#include "game/ExtraComponents/SettingsPanel/SettingsButtonBase.h"
#include "game/Game/Scripts/Controllers/GameController.h"
#include "game/Game/Scripts/LevelSystem/GameSettings.h"
#include "game/Game/Scripts/UI/UIPageFlow.h"
#include "game/Modules/Tween/Cases/GraphicTweenCases.h"
#include "game/Modules/Tween/Cases/UITweenCases.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"
#include "game/Modules/UIManager/UIController.h"
#include "game/publisher/AdsManager.h"
#include "game/publisher/TambleDataManager.h"

namespace Vornay {

ENGINE_COMPONENT(UIGameOver);

namespace {
void SetInteractable(engine::Button* button, bool value) {
    if (button) button->SetInteractable(value);
}
}  // namespace

// Binds both buttons through a Ref, so a late click or video result finds no page rather than a
// dead one.
void UIGameOver::Initialise() {
    const engine::Ref<UIGameOver> self(this);
    if (RewardedVideoButton* revive = reviveButton.Get()) {
        GameSettings* settings = GameController::Settings();
        revive->Initialise(
            [self](bool success) {
                if (UIGameOver* page = self.Get()) page->Revive(success);
            },
            settings ? &settings->revivePrice : nullptr);
    }
    if (engine::Button* button = continueButton.Get()) {
        button->onClick().AddListener([self] {
            if (UIGameOver* page = self.Get()) page->Replay();
        });
    }
}

// Revive is offered only when a rewarded video is ready and a user id is known; otherwise its
// button is hidden and replay is the only way on.
void UIGameOver::OnShowPage() {
    RewardedVideoButton* revive = reviveButton.Get();
    if (!revive) return;
    const bool canRevive = Ostrel::AdsManager::IsRewardedVideoAdReady() && Ostrel::TambleDataManager::GetUserID().has_value();
    revive->gameObject()->SetActive(canRevive);
}

void UIGameOver::KillCases() {
    for (auto& c : cases) TweenExtensions::KillActive(c);
    cases.clear();
}

void UIGameOver::PlayShowAnimation() {
    // Steps left from an earlier show or hide would otherwise fire into this one, for example
    // enabling a button too soon.
    KillCases();
    answered = false;
    dotsBackground.ApplyParams();
    const engine::Ref<UIGameOver> self(this);
    if (engine::CanvasGroup* content = contentCanvasGroup.Get()) {
        content->SetAlpha(0.0f);
        // Starts after 0.1 s and takes 0.4 s, so the content is fully visible at 0.5 s, together
        // with the background.
        cases.push_back(UITweenCases::DOFade(content, 1.0f, 0.4f, 0.1f));
    }
    // Runs once the background is in: it frees the revive button, reports the page open and turns
    // on the game-over gamepad buttons.
    auto opened = [self] {
        UIGameOver* page = self.Get();
        if (!page) return;
        if (RewardedVideoButton* revive = page->reviveButton.Get()) SetInteractable(revive->Button(), true);
        UIController::OnPageOpened(page);
        UIGamepadButton::EnableTag(UIGamepadButtonTag::GameOver);
    };
    if (BackgroundUI* background = dotsBackground.BackgroundImage()) {
        background->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
        cases.push_back(GraphicTweenCases::DOFade(background, 1.0f, 0.5f)->OnComplete(opened));
    } else {
        // Without a background the same step still comes after 0.5 s, so the page opens on the
        // same schedule.
        cases.push_back(Tween::DelayedCall(0.5f, opened));
    }
    SetInteractable(continueButton.Get(), false);
    if (RewardedVideoButton* revive = reviveButton.Get()) SetInteractable(revive->Button(), false);
    if (engine::Text* tap = tapToContinueText.Get()) {
        engine::Color color = tap->color();
        color.a = 0.0f;
        tap->SetColor(color);
        // The text waits 3 s and fades in for 0.5 s; continue becomes clickable at 3.5 s, when its
        // prompt is fully visible.
        cases.push_back(GraphicTweenCases::DOFade(tap, 1.0f, 0.5f, 3.0f)->OnComplete([self] {
            if (UIGameOver* page = self.Get()) SetInteractable(page->continueButton.Get(), true);
        }));
    } else {
        // Same 3.5 s as the faded text, so a missing label does not change when continue unlocks.
        cases.push_back(Tween::DelayedCall(3.5f, [self] {
            if (UIGameOver* page = self.Get()) SetInteractable(page->continueButton.Get(), true);
        }));
    }
    UIGamepadButton::DisableTag(UIGamepadButtonTag::Game);
}

void UIGameOver::PlayHideAnimation() {
    // Also drops a pending unlock of the continue button, which could otherwise fire while the
    // page is closing.
    KillCases();
    if (engine::CanvasGroup* content = contentCanvasGroup.Get()) cases.push_back(UITweenCases::DOFade(content, 0.0f, 0.2f));
    const engine::Ref<UIGameOver> self(this);
    auto closed = [self] {
        if (UIGameOver* page = self.Get()) FinishPageHide(page);
    };
    if (BackgroundUI* background = dotsBackground.BackgroundImage()) {
        // The background turns to opaque black in 0.3 s, longer than the 0.2 s content fade, so
        // the content is gone before the page is reported hidden.
        cases.push_back(GraphicTweenCases::DOColor(background, engine::Color(0.0f, 0.0f, 0.0f, 1.0f), 0.3f)->OnComplete(closed));
    } else {
        closed();
    }
}

void UIGameOver::Unload() {
    KillCases();
    UIPage::Unload();
}

void UIGameOver::Replay() {
    if (answered) return;
    // Set before the call out, so a second press or a late video result cannot start another
    // restart.
    answered = true;
    SettingsButtonBase::PlayButtonSound();
    GameController::OnReplayLevel();
}

// A failed revive counts as an answer too and restarts the level, just as Replay does.
void UIGameOver::Revive(bool success) {
    if (answered) return;
    answered = true;
    if (success) {
        GameController::OnRevive();
    } else {
        GameController::OnReplayLevel();
    }
}

}  // namespace Vornay
