/*
 * Fills a page with one panel per character and plays a queue of entries that scroll to a panel
 * and start its animation. The queue and the blocked flag are static, so entries can be added
 * without the page, but playing them needs the instance and its coroutine. PlayShowAnimation
 * resets the old state, runs the base show and then starts whatever is queued. While the queue
 * plays, controls are blocked and the scroll view is off; EndAnimations lifts both, whether the
 * queue ran out or was reset.
 */
#include "game/Game/Scripts/UI/UICharactersPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Registration.h"
#include "engine/core/Time.h"
#include "game/Game/Scripts/Characters/CharactersController.h"
#include "game/Game/Scripts/Characters/CharactersDatabase.h"
#include "game/Game/Scripts/UI/UIPageFlow.h"
#include "game/Modules/Tween/Cases/RectTransformTweenCases.h"
#include "game/Modules/Tween/Easing/Ease.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"
#include "game/Modules/UIManager/UIController.h"

namespace Vornay {

ENGINE_COMPONENT(UICharactersPanel);

void UICharactersPanel::Initialise() {
    UIUpgradesPageBase::Initialise();
    // Made before the panels, so GetStageStarObject already has a pool when a panel is
    // initialised.
    stageStarPool = std::make_unique<Pool>(PoolSettings(stageStarTemplate.Get(), 1, true));
    // Emptied first, so a repeated Initialise does not keep references to earlier panels.
    itemPanels.clear();
    CharactersDatabase* charactersDatabase = CharactersController::GetDatabase();
    if (!charactersDatabase) return;
    for (Character& characterEntry : charactersDatabase->characters) {
        // Points at the database's own entry, not a copy, so the list must not be reallocated
        // while this address is in use.
        Character* character = &characterEntry;
        if (CharacterPanelUI* panel = AddNewPanel()) panel->Initialise(character, this);
    }
}

void UICharactersPanel::OnDestroy() {
    UIUpgradesPageBase::OnDestroy();
    if (animationRoutine) StopCoroutine(animationRoutine);
    // The flag and the queue are static and would outlive the page. The entries are dropped here
    // without running their callbacks.
    isControlBlocked = false;
    characterDynamicAnimations.clear();
}

int UICharactersPanel::SelectedIndex() const {
    Character* selected = CharactersController::SelectedCharacter();
    const int index = selected ? CharactersController::GetCharacterIndex(selected->Type()) : 0;
    // With nobody selected, or a negative index from the lookup, the first panel counts as
    // selected.
    return std::max(index, 0);
}

CharacterPanelUI* UICharactersPanel::GetPanel(CharacterType type) const {
    for (const auto& ref : itemPanels) {
        CharacterPanelUI* panel = ref.Get();
        // Empty references and panels without a character are passed over; if no panel matches,
        // the result is null.
        if (panel && panel->Character() && panel->Character()->Type() == type) return panel;
    }
    return nullptr;
}

engine::GameObject* UICharactersPanel::GetStageStarObject() {
    return stageStarPool ? stageStarPool->GetPooledObject(true) : nullptr;
}

// One panel with a newly opened character or a purchasable upgrade is enough; the search stops
// there.
bool UICharactersPanel::IsAnyActionAvailable() const {
    for (const auto& ref : itemPanels) {
        CharacterPanelUI* panel = ref.Get();
        if (panel && (panel->IsNewCharacterOpened() || panel->IsNextUpgradeCanBePurchased())) return true;
    }
    return false;
}

void UICharactersPanel::AddAnimations(std::vector<CharacterDynamicAnimation> animations, bool isPrioritize) {
    if (isPrioritize) {
        // The new group goes to the front in its own order: adding A, B to a queue of C gives A,
        // B, C.
        characterDynamicAnimations.insert(characterDynamicAnimations.begin(), animations.begin(), animations.end());
    } else {
        characterDynamicAnimations.insert(characterDynamicAnimations.end(), animations.begin(), animations.end());
    }
}

void UICharactersPanel::EndAnimations() {
    isAnimationPlaying = false;
    isControlBlocked = false;
    if (engine::ScrollRect* scroll = scrollView.Get()) scroll->SetEnabled(true);
}

void UICharactersPanel::ResetAnimations() {
    if (animationRoutine) StopCoroutine(animationRoutine);
    animationRoutine = {};
    // What the queue held back is let go, so a reopened page is never left blocked or half drawn.
    std::vector<CharacterDynamicAnimation> pending;
    // Moved out before the callbacks run, so a callback that queues new entries adds them to the
    // now empty queue and does not disturb the loop below.
    pending.swap(characterDynamicAnimations);
    EndAnimations();
    for (auto& animation : pending) {
        if (animation.OnAnimationStarted) animation.OnAnimationStarted();
    }
}

void UICharactersPanel::StartAnimations() {
    // Refuses a second start while one queue plays; entries added meanwhile are picked up by the
    // running loop.
    if (isAnimationPlaying || characterDynamicAnimations.empty()) return;
    // The flags go up before the coroutine starts, so controls are already blocked during its
    // opening delay.
    isAnimationPlaying = true;
    isControlBlocked = true;
    if (engine::ScrollRect* scroll = scrollView.Get()) scroll->SetEnabled(false);
    animationRoutine = StartCoroutine(AnimationsRoutine());
}

engine::Routine UICharactersPanel::AnimationsRoutine() {
    co_await engine::WaitForSeconds(QUEUE_START_DELAY);
    while (!characterDynamicAnimations.empty()) {
        // Copied and removed before the first wait. Entries can be added at the front while the
        // coroutine is suspended, so a reference, or a later removal of the front, could hit the
        // wrong one.
        CharacterDynamicAnimation animation = characterDynamicAnimations.front();
        characterDynamicAnimations.erase(characterDynamicAnimations.begin());
        // Awaited in full, so the panel is in place before its animation starts. An entry whose
        // panel is gone skips the scroll but still runs its callback.
        if (CharacterPanelUI* panel = animation.CharacterPanel.Get()) co_await ScrollToPanel(panel);
        if (animation.OnAnimationStarted) animation.OnAnimationStarted();
        if (animation.Delay > 0.0f) co_await engine::WaitForSeconds(animation.Delay);
    }
    co_await engine::NextFrame();
    // Emptied before the end, so a later reset does not try to stop a coroutine that has run out.
    animationRoutine = {};
    EndAnimations();
}

engine::Routine UICharactersPanel::ScrollToPanel(CharacterPanelUI* panel) {
    engine::ScrollRect* scroll = scrollView.Get();
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    engine::RectTransform* rect = panel ? panel->RectTransform() : nullptr;
    if (!content || !rect) co_return;
    const float targetX = ScrollTargetX(rect->anchoredPosition().x);
    const engine::Vector2 start = content->anchoredPosition();
    const float distance = std::fabs(targetX - start.x);
    // Short moves are skipped, which also keeps the duration below above zero.
    if (distance <= SCROLL_MIN_DISTANCE) co_return;
    // Speed is constant, so time follows distance: 500 units at 2500 a second take 0.2 seconds.
    const float duration = distance / SCROLL_SPEED;
    const auto easing = Ease::GetFunction(Ease::Type::CubicOut);
    // The content can be destroyed between frames, so it is looked up again after each wait.
    const engine::Ref<engine::RectTransform> contentRef(content);
    float s = 0.0f;
    while (s < 1.0f) {
        // Capped at 1 so that the last step is taken at the end of the easing. For a 0.2 second
        // scroll, a frame of 0.02 seconds adds 0.1.
        s = std::min(1.0f, s + engine::Time::deltaTime() / duration);
        engine::RectTransform* c = contentRef.Get();
        if (!c) co_return;
        c->SetAnchoredPosition(engine::Vector2::LerpUnclamped(start, engine::Vector2(targetX, 0.0f), easing->Interpolate(s)));
        // No wait after the final step, so the caller goes on in the same frame.
        if (s < 1.0f) co_await engine::NextFrame();
    }
}

void UICharactersPanel::PlayShowAnimation() {
    // Comes before the base show because it empties the queue: StartAnimations then plays just
    // what was added from here on.
    ResetAnimations();
    UIUpgradesPageBase::PlayShowAnimation();
    StartAnimations();
}

void UICharactersPanel::HidePage(SimpleCallback onFinish) { UIController::HidePage<UICharactersPanel>(std::move(onFinish)); }

void UICharactersPanel::FinishHide() {
    engine::RectTransform* background = backgroundPanelRectTransform.Get();
    // Stops an earlier slide, so two tweens do not move the background at once.
    TweenExtensions::KillActive(backgroundCase);
    if (!background) {
        FinishPageHide(this);
        return;
    }
    const engine::Ref<UICharactersPanel> self(this);
    backgroundCase = RectTransformTweenCases::DOAnchoredPosition(background, engine::Vector2(0.0f, HIDDEN_Y), 0.3f)
                         ->SetEasing(Ease::Type::CubicIn)
                         ->OnComplete([self] {
                             // The hide is finished when the slide ends, not when it starts.
                             // Without a background it is finished at once, above.
                             if (UICharactersPanel* page = self.Get()) FinishPageHide(page);
                         });
}

}  // namespace Vornay
