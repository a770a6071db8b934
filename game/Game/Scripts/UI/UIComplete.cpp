/*
 * Runs the level results page from its show to the one exit, Leave, that hands over to
 * GameController. SetData stores the results, and PlayShowAnimation resets the page, starts the
 * counting texts and card fades, and schedules the call that marks it opened. Until that call both
 * buttons ignore presses. Continue and claim each lock the page with SetLeaving and take a new
 * leave generation, which lets their callbacks reach Leave at most once and stops those of an
 * earlier press.
 */
#include "game/Game/Scripts/UI/UIComplete.h"

#include <algorithm>
#include <string>

#include "engine/assets/Registration.h"
#include "engine/text/Format.h"
#include "game/ExtraComponents/ControlSystem/UIGamepadButton.h"
#include "game/ExtraComponents/SettingsPanel/SettingsButtonBase.h"
#include "game/Game/Scripts/Controllers/GameController.h"
#include "game/Game/Scripts/UI/UIPageFlow.h"
#include "game/Game/Scripts/WeaponSystem/WeaponType.h"
#include "game/Modules/Tween/Cases/GraphicTweenCases.h"
#include "game/Modules/Tween/Cases/RectTransformTweenCases.h"
#include "game/Modules/Tween/Cases/UITweenCases.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"
#include "game/Modules/UIManager/Overlay.h"
#include "game/Modules/UIManager/UIController.h"
#include "game/publisher/AdsManager.h"
#include "game/publisher/LoyaltyPointsManager.h"
#include "game/publisher/RewardedVideoManager.h"
#include "game/publisher/TambleDataManager.h"
#include "game/publisher/TouchManager.h"

namespace Vornay {

ENGINE_COMPONENT(UIComplete);

namespace {
const engine::Vector2 kPanelSmall(0.0f, 335.0f);
const engine::Vector2 kPanelWithCards(0.0f, 815.0f);
constexpr float kOpenedDelayNoCards = 0.7f;
// Longer than the delay without cards, since the card fades and the panel's growth come on top.
constexpr float kOpenedDelayCards = 1.1f;


std::string PlusText(float value) { return engine::Format(UIComplete::PLUS_TEXT, engine::Format("{0:00}", value)); }
}  // namespace

// The timeout is kept apart from the show tweens and has to be stopped separately.
void UIComplete::OnDestroy() {
    KillShowCases();
    TweenExtensions::KillActive(leaveTimeoutCase);
}

void UIComplete::Initialise() {
    cardsUIPool = std::make_unique<PoolGeneric<DroppedCardPanel>>(
        PoolSettings(dropCardTemplate.Get(), 1, true, cardsContainerTransform.Get()));
    // Looked up once while shown at start: once hidden, a lookup by name no longer finds it.
    claimButton = engine::GameObject::Find(CLAIM_BUTTON_NAME);
    const engine::Ref<UIComplete> self(this);
    // The claim button is optional; continue is hooked up below either way.
    if (engine::GameObject* claim = claimButton.Get()) {
        if (auto* button = claim->GetComponent<engine::Button>()) {
            button->onClick().AddListener([self] {
                if (UIComplete* page = self.Get()) page->MultiplyRewardButton();
            });
        }
    }
    if (engine::Button* button = continueButton.Get()) {
        button->onClick().AddListener([self] {
            if (UIComplete* page = self.Get()) page->ContinueButton();
        });
    }
}

// Call before PlayShowAnimation, which reads these values; nothing on the page changes here.
void UIComplete::SetData(int world, int level, int money, int experience, std::vector<WeaponType> cards) {
    currentWorld = world;
    currentLevel = level;
    collectedMoney = money;
    collectedExperience = experience;
    collectedCards = std::move(cards);
}

void UIComplete::OnShowPage() {
    engine::GameObject* claim = claimButton.Get();
    if (!claim) return;
    // Claiming needs the video manager, an ad that is ready and a known user ID. If one is missing
    // the button is hidden, not just disabled.
    const bool canClaim = rewardedVideoManager && Ostrel::AdsManager::IsRewardedVideoAdReady() &&
                          Ostrel::TambleDataManager::GetUserID().has_value();
    claim->SetActive(canClaim);
}

void UIComplete::KillShowCases() {
    for (auto& c : showCases) TweenExtensions::KillActive(c);
    showCases.clear();
    // The pending opened call is stopped with the tweens; otherwise it could mark a page opened
    // whose show was cut short.
    TweenExtensions::KillActive(openedCase);
}

// Sets the flag that the press handlers test, and makes both buttons match it on screen.
void UIComplete::SetLeaving(bool leaving) {
    isLeaving = leaving;
    if (engine::Button* button = continueButton.Get()) button->SetInteractable(!leaving);
    if (engine::GameObject* claim = claimButton.Get()) {
        if (auto* button = claim->GetComponent<engine::Button>()) button->SetInteractable(!leaving);
    }
}

void UIComplete::PlayShowAnimation() {
    KillShowCases();
    isOpened = false;
    // Unlocks the buttons that a previous leave disabled; this also makes late callbacks of that
    // leave stop at their isLeaving check.
    SetLeaving(false);
    TweenExtensions::KillActive(leaveTimeoutCase);

    dotsBackground.ApplyParams();
    // All cards go back before new ones are taken, so a second show does not add to the cards of
    // the first.
    if (cardsUIPool) cardsUIPool->ReturnToPoolEverything();
    shownCards.clear();

    engine::RectTransform* panel = panelRectTransform.Get();
    if (panel) panel->SetSizeDelta(kPanelSmall);
    if (BackgroundUI* background = dotsBackground.BackgroundImage()) {
        // Starts fully transparent, so that the tween below has something to fade in.
        background->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
        showCases.push_back(GraphicTweenCases::DOColor(background, engine::Color(1.0f, 1.0f, 1.0f, 1.0f), 0.3f));
    }
    if (engine::CanvasGroup* content = panelContentCanvasGroup.Get()) {
        content->SetAlpha(0.0f);
        showCases.push_back(UITweenCases::DOFade(content, 1.0f, 0.3f, 0.1f));
    }
    if (engine::Text* label = levelText.Get()) label->SetText(engine::Format(LEVEL_TEXT, currentWorld, currentLevel));

    // The counting callbacks capture the labels and not the page, so each needs just its own label
    // to be alive.
    const engine::Ref<engine::Text> money = moneyGainedText;
    const engine::Ref<engine::Text> experience = experienceGainedText;
    // Overwrites the figure left from the last show until the count below begins to write.
    if (engine::Text* m = money.Get()) m->SetText("0");
    showCases.push_back(Tween::DoFloat(0.0f, static_cast<float>(collectedMoney), 0.4f,
                                       [money](float v) {
                                           if (engine::Text* m = money.Get()) m->SetText(PlusText(v));
                                       },
                                       0.2f));
    showCases.push_back(Tween::DoFloat(0.0f, static_cast<float>(collectedExperience), 0.4f,
                                       [experience](float v) {
                                           if (engine::Text* e = experience.Get()) e->SetText(PlusText(v));
                                       },
                                       0.3f));

    float openedDelay = kOpenedDelayNoCards;
    // One panel per weapon type, in order of first appearance: cards A, A, B show A and B.
    std::vector<WeaponType> distinct;
    for (WeaponType type : collectedCards) {
        if (std::find(distinct.begin(), distinct.end(), type) == distinct.end()) distinct.push_back(type);
    }
    if (!distinct.empty() && cardsUIPool) {
        for (std::size_t i = 0; i < distinct.size(); ++i) {
            DroppedCardPanel* card = cardsUIPool->GetPooledComponent(true);
            if (!card) continue;
            card->Initialise(distinct[i]);
            // Kept as a list of this show's cards, in the order they were taken from the pool.
            shownCards.emplace_back(card);
            engine::CanvasGroup* group = card->CanvasGroup();
            if (!group) {
                // With no canvas group there is no fade to wait for, so the card is told right
                // away that it is displayed.
                card->OnDisplayed();
                continue;
            }
            group->SetAlpha(0.0f);
            const engine::Ref<DroppedCardPanel> cardRef(card);
            // The last argument grows with the index to stagger the fades: 0.45 for the first
            // card, 0.55 for the second, 0.65 for the third.
            showCases.push_back(UITweenCases::DOFade(group, 1.0f, 0.5f, 0.45f + 0.1f * static_cast<float>(i))
                                    ->OnComplete([cardRef] {
                                        if (DroppedCardPanel* c = cardRef.Get()) c->OnDisplayed();
                                    }));
        }
        // The panel grows just when there are cards to make room for.
        if (panel) showCases.push_back(RectTransformTweenCases::DOSize(panel, kPanelWithCards, 0.4f)->SetEasing(Ease::Type::BackOut));
        openedDelay = kOpenedDelayCards;
    }

    const engine::Ref<UIComplete> self(this);
    openedCase = Tween::DelayedCall(openedDelay, [self] {
        UIComplete* page = self.Get();
        if (!page) return;
        // Set before the page is reported, so the buttons already respond to whatever that call
        // sets off.
        page->isOpened = true;
        UIController::OnPageOpened(page);
        UIGamepadButton::EnableTag(UIGamepadButtonTag::Complete);
    });
    UIGamepadButton::DisableTag(UIGamepadButtonTag::Game);
}

void UIComplete::PlayHideAnimation() {
    // A show still running must not report this page opened after it went.
    KillShowCases();
    // Refuses presses from here on, while the overlay still covers the page's going.
    isOpened = false;
    // A page that is not on display needs no cover and finishes straight away.
    if (!IsPageDisplayed()) {
        FinishPageHide(this);
        return;
    }
    const engine::Ref<UIComplete> self(this);
    // The page goes in the overlay's callback, so the change happens behind it. Hiding the overlay
    // again does not depend on the page still existing, or the screen could stay covered.
    Overlay::Show(0.3f, [self] {
        if (UIComplete* page = self.Get()) FinishPageHide(page);
        Overlay::Hide(0.3f);
    });
}

void UIComplete::Unload() {
    KillShowCases();
    // A leave still waiting for its reply ends here too, so its timeout does not close a level
    // after the unload.
    TweenExtensions::KillActive(leaveTimeoutCase);
    isOpened = false;
    UIPage::Unload();
}

void UIComplete::UpdateExperienceLabel(int experienceGained) {
    // Writes the bare number, without the plus text that the counting uses.
    if (engine::Text* label = experienceGainedText.Get()) label->SetText(std::to_string(experienceGained));
}

// Shared end of both buttons. It stops the timeout first, because the reply may have come before
// it.
void UIComplete::Leave() {
    TweenExtensions::KillActive(leaveTimeoutCase);
    SettingsButtonBase::PlayButtonSound();
    GameController::OnLevelCompleteClosed();
}

void UIComplete::ContinueButton() {
    if (!isOpened || isLeaving) return;
    // Tested before the page is locked, so a refused touch leaves the buttons usable.
    if (!Ostrel::TouchManager::isTouchAllowed()) return;
    SetLeaving(true);
    // Marks this press. If the page is shown again and pressed, the number goes from 1 to 2, and a
    // late reply that captured 1 no longer matches.
    const int generation = ++leaveGeneration;
    Ostrel::LoyaltyPointsManager* loyalty = loyaltyPointsManager.Get();
    // With no manager there is no reply to wait for, so the page leaves at once.
    if (!loyalty) {
        Leave();
        return;
    }
    const engine::Ref<UIComplete> self(this);
    // Whichever comes first, the reply or the wait, goes on; the other finds the leave done.
    auto goOn = [self, generation] {
        UIComplete* page = self.Get();
        if (!page || page->leaveGeneration != generation || !page->isLeaving || page->leaveDone) return;
        // Set before Leave, so that anything Leave sets off cannot run this a second time.
        page->leaveDone = true;
        page->Leave();
    };
    // Has to be cleared before the timeout and the request exist, since a reply that came at once
    // would otherwise be overwritten as not done.
    leaveDone = false;
    // Started before the request, so that an immediate reply finds a timeout to stop.
    leaveTimeoutCase = Tween::DelayedCall(LEAVE_TIMEOUT, goOn, true);
    // The value in the reply is ignored: any reply lets the player go on.
    loyalty->UpdateLoyaltyPoints([goOn](std::optional<std::string>) { goOn(); });
}

void UIComplete::MultiplyRewardButton() {
    if (!isOpened || isLeaving) return;
    Ostrel::RewardedVideoManager* rewarded = rewardedVideoManager.Get();
    // Returns before locking the page, so continue still works when there is no video manager.
    if (!rewarded) return;
    if (!Ostrel::TouchManager::isTouchAllowed()) return;
    SetLeaving(true);
    const int generation = ++leaveGeneration;
    leaveDone = false;
    const engine::Ref<UIComplete> self(this);
    // The callback changes no reward itself; it leaves the page through the same checks as the
    // continue button.
    rewarded->ShowRewardedVideoAd([self, generation] {
        UIComplete* page = self.Get();
        if (!page || page->leaveGeneration != generation || !page->isLeaving || page->leaveDone) return;
        page->leaveDone = true;
        page->Leave();
    });
}

}  // namespace Vornay
