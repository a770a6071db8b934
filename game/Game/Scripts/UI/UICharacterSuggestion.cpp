/*
 * Plays the page that shows progress toward a character, as a chain of steps: the panel grows, the
 * fills run from the last to the current progression, then the page is marked opened. SetData must
 * come before PlayShowAnimation, which reads the stored values. The tweens of the chain are kept
 * in one list so that a new show, a hide or an unload can stop them all. A missing panel or fill
 * image shortens the chain but does not break it, since the next step is then called directly.
 */
#include "game/Game/Scripts/UI/UICharacterSuggestion.h"

#include <cmath>

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/UI/ScreenObjects.h"
#include "game/ExtraComponents/ControlSystem/UIGamepadButton.h"
#include "game/ExtraComponents/SettingsPanel/SettingsButtonBase.h"
#include "game/Game/Scripts/Characters/CharactersController.h"
#include "game/Game/Scripts/Controllers/GameController.h"
#include "game/Game/Scripts/UI/UIPageFlow.h"
#include "game/Modules/Tween/Cases/ImageTweenCases.h"
#include "game/Modules/Tween/Cases/RectTransformTweenCases.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"
#include "game/Modules/UIManager/UIController.h"
#include "game/Scripts/UI/SlicedFilledImageExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(UICharacterSuggestion);

namespace {
const engine::Vector2 kPanelSmall(0.0f, 335.0f);
const engine::Vector2 kPanelOpen(0.0f, 915.0f);


// Turns NaN and infinities into 0, because casting such a value to int, as PercentText does, is
// undefined.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }
}  // namespace

std::string UICharacterSuggestion::PercentText(float progression) {
    // In float, as the figure is shown: 0.999 reads 99.
    const float percent = Finite(progression) * 100.0f;
    // The cast drops the fraction and nothing caps the figure: 1.25 gives 125%.
    return std::to_string(static_cast<int>(percent)) + "%";
}

void UICharacterSuggestion::Initialise() {
    const engine::Ref<UICharacterSuggestion> self(this);
    if (engine::Button* button = continueButton.Get()) {
        button->onClick().AddListener([self] {
            if (UICharacterSuggestion* page = self.Get()) page->ContinueButton();
        });
    }
}

// Stores the values without drawing anything; they appear at the next PlayShowAnimation. The
// character may be null, and the images then keep their sprites.
void UICharacterSuggestion::SetData(float last, float current, Character* characterData) {
    lastProgression = Finite(last);
    currentProgression = Finite(current);
    character = characterData;
}

void UICharacterSuggestion::KillCases() {
    for (auto& c : cases) TweenExtensions::KillActive(c);
    cases.clear();
}

void UICharacterSuggestion::PlayShowAnimation() {
    // Stops an earlier run first, so its tweens do not work against the values reset below.
    KillCases();
    isOpened = false;
    continuePressed = false;
    // Game buttons go off at the start of the show, while this page's own tag is enabled at the
    // end of it.
    UIGamepadButton::DisableTag(UIGamepadButtonTag::Game);
    ShowObject(nextCharacterText, true);
    ShowObject(fillbarObject, true);
    ShowObject(characterUnlockedText, false);
    if (engine::Image* beam = lightBeamImage.Get()) beam->gameObject()->SetActive(false);
    ShowObject(unlockedTextObject, false);
    ShowObject(continueText, false);
    engine::RectTransform* panel = panelRectTransform.Get();
    if (panel) panel->SetSizeDelta(kPanelSmall);

    if (character && !character->Stages().empty()) {
        // The preview is the character's last stage, not the first one. The empty check above is
        // needed because back() on an empty list is undefined.
        const CharacterStageData& lastStage = character->Stages().back();
        if (engine::Image* image = characterImage.Get()) image->SetSprite(lastStage.previewSprite);
        if (engine::Image* fill = characterFillImage.Get()) fill->SetSprite(lastStage.lockedSprite);
    }
    // The locked sprite covers what is still missing, so it runs opposite to the bar: at 0.25 the
    // cover is 0.75 and the bar 0.25.
    if (engine::Image* fill = characterFillImage.Get()) fill->SetFillAmount(1.0f - lastProgression);
    if (SlicedFilledImage* bar = fillbarImage.Get()) bar->SetFillAmount(lastProgression);
    // The text shows the new figure at once, while the bar and the cover still start from the last
    // one.
    if (engine::Text* percent = persentageText.Get()) percent->SetText(PercentText(currentProgression));

    const engine::Ref<UICharacterSuggestion> self(this);
    // Last step of the chain. It shows the continue text, swaps the progress parts for the
    // unlocked ones at a progression of 1 or more, and opens the page.
    auto finished = [self] {
        UICharacterSuggestion* page = self.Get();
        if (!page) return;
        ShowObject(page->continueText, true);
        if (page->currentProgression >= 1.0f) {
            ShowObject(page->nextCharacterText, false);
            ShowObject(page->fillbarObject, false);
            ShowObject(page->characterUnlockedText, true);
            ShowObject(page->unlockedTextObject, true);
            if (engine::Image* beam = page->lightBeamImage.Get()) {
                beam->gameObject()->SetActive(true);
                // Starts from nothing, so the beam grows into view with the tween below.
                beam->transform()->SetLocalScale(engine::Vector3::zero);
                page->cases.push_back(TransformTweenCases::DOScale(beam, 1.0f, 0.3f)->SetEasing(Ease::Type::BackOut));
            }
        }
        // Set before the page is reported, so that a press made in response is already accepted.
        page->isOpened = true;
        UIGamepadButton::EnableTag(UIGamepadButtonTag::CharacterSuggestion);
        UIController::OnPageOpened(page);
    };
    auto fill = [self, finished] {
        UICharacterSuggestion* page = self.Get();
        if (!page) return;
        // Holds the fill tween made last. Both run for 0.6 seconds, and hanging the next step on
        // just one of them makes it run once and not twice.
        std::shared_ptr<TweenCase> last;
        if (SlicedFilledImage* bar = page->fillbarImage.Get()) {
            last = SlicedFilledImageExtensions::DOFillAmount(bar, page->currentProgression, 0.6f)->SetEasing(Ease::Type::CubicOut);
            page->cases.push_back(last);
        }
        if (engine::Image* image = page->characterFillImage.Get()) {
            last = ImageTweenCases::DOFillAmount(image, 1.0f - page->currentProgression, 0.6f)->SetEasing(Ease::Type::CubicOut);
            page->cases.push_back(last);
        }
        if (last) {
            last->OnComplete(finished);
        } else {
            // With neither fill present there is no tween to wait for, so the page opens right
            // away.
            finished();
        }
    };
    if (panel) {
        cases.push_back(RectTransformTweenCases::DOSize(panel, kPanelOpen, 0.4f)->SetEasing(Ease::Type::BackOut)->OnComplete(fill));
    } else {
        fill();
    }
}

void UICharacterSuggestion::PlayHideAnimation() {
    KillCases();
    isOpened = false;
    // Read before FinishPageHide, so that it tells the state on entry. The controller hears of the
    // closing only if the page was hiding then.
    const bool reported = IsHiding();
    FinishPageHide(this);
    if (reported) GameController::OnCharacterSugessionClosed();
}

// Stops the chain as well, so that a page unloaded during its show is not opened afterwards.
void UICharacterSuggestion::Unload() {
    KillCases();
    isOpened = false;
    UIPage::Unload();
}

void UICharacterSuggestion::ContinueButton() {
    // Only an opened page leaves, and only once.
    if (!isOpened || continuePressed) return;
    // Set before the hide is asked for, so a second press is refused even if the page still counts
    // as opened. The next show resets it.
    continuePressed = true;
    UIController::HidePage<UICharacterSuggestion>();
    SettingsButtonBase::PlayButtonSound();
}

}  // namespace Vornay
