/*
 * Draws one character's panel and handles its selection and upgrades. `Initialise` binds the
 * character and page and draws the locked or unlocked state; `OnPanelOpened` later notices a
 * character unlocked since then and queues its reveal. Clicks arrive in `OnSelectButtonClicked`
 * and `OnUpgradeButtonClicked`, which change the controllers' and the character's data first and
 * then redraw from it. The shared `selectedCharacterPanelUI` links the panels, so that selecting
 * one deselects the one before. Affordability is checked afresh whenever the buy button is redrawn
 * or clicked.
 */
#include "game/Game/Scripts/UI/CharacterPanelUI.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/UI/ScreenObjects.h"
#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "game/ExtraComponents/SettingsPanel/SettingsButtonBase.h"
#include "game/Game/Scripts/Characters/CharactersController.h"
#include "game/Game/Scripts/Player/BaseCharacterGraphics.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/UI/UICharactersPanel.h"
#include "game/Game/Scripts/UI/UIGeneralPowerIndicator.h"
#include "game/Modules/CurrenciesModule/CurrenciesController.h"
#include "game/Modules/CurrenciesModule/CurrenciesHelper.h"
#include "game/Modules/Tween/Cases/GraphicTweenCases.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(CharacterPanelUI);

namespace {

std::string Upper(std::string text) {
    // `std::toupper` is undefined for most negative values, hence the `unsigned char`. It works
    // byte by byte, so a character of several bytes is not handled as one letter.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void SetFocus(const engine::Ref<UIGamepadButton>& button, bool focus) {
    if (UIGamepadButton* b = button.Get()) b->SetFocus(focus);
}
}  // namespace

void CharacterPanelUI::Awake() {
    // The listeners hold a `Ref` instead of `this`, so a click that arrives after the panel is
    // gone finds null and does nothing.
    const engine::Ref<CharacterPanelUI> self(this);
    if (engine::Button* main = mainButton.Get()) {
        mainClickToken = main->onClick().AddListener([self] {
            if (CharacterPanelUI* panel = self.Get()) panel->OnSelectButtonClicked();
        });
    }
    if (engine::Button* buy = upgradesBuyButton.Get()) {
        buyClickToken = buy->onClick().AddListener([self] {
            if (CharacterPanelUI* panel = self.Get()) panel->OnUpgradeButtonClicked();
        });
    }
}

void CharacterPanelUI::OnDestroy() {
    for (auto& c : cases) TweenExtensions::KillActive(c);
    if (selectedCharacterPanelUI.Get() == this) selectedCharacterPanelUI = nullptr;
}

void CharacterPanelUI::Initialise(Vornay::Character* characterData, UICharactersPanel* page) {
    character = characterData;
    charactersPanel = page;
    panelRectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (engine::Button* buy = upgradesBuyButton.Get()) {
        gamepadButton = buy->GetComponent<UIGamepadButton>();
        upgradeButtonTransform = buy->transform();
    }
    if (!character) return;
    if (engine::Image* preview = previewImage.Get()) {
        if (const CharacterStageData* stage = character->GetCurrentStage()) preview->SetSprite(stage->previewSprite);
    }
    // A star under each pip whose following step changes the look.
    for (std::size_t i = 0; i < upgradesStatesImages.size() && page; ++i) {
        // Entry 0 is the starting state and has no pip, so pip i stands for entry i + 1. If entry
        // 4 changes the stage, the star goes on pip 3.
        const std::size_t next = i + 1;
        if (next >= character->Upgrades().size() || !character->Upgrades()[next].changeStage) continue;
        engine::Image* pip = upgradesStatesImages[i].Get();
        engine::GameObject* star = page->GetStageStarObject();
        if (!pip || !star) continue;
        auto* rect = dynamic_cast<engine::RectTransform*>(star->transform());
        // Parented first, because the position, rotation and scale set below are relative to the
        // parent.
        star->transform()->SetParent(pip->transform(), false);
        star->transform()->SetLocalPosition(engine::Vector3::zero);
        star->transform()->SetLocalRotation(engine::Quaternion::identity);
        star->transform()->SetLocalScale(engine::Vector3::one);
        if (rect) {
            rect->SetSizeDelta(engine::Vector2(STAR_SIZE, STAR_SIZE));
            rect->SetAnchoredPosition(engine::Vector2::zero);
        }
    }
    if (character->IsUnlocked()) {
        if (engine::Text* title = titleText.Get()) title->SetText(Upper(character->Name()));
        storedIsLocked = false;
        // Happens before the redraw, so that the focus check in `RedrawUpgradeButton` already sees
        // this panel as the selected one.
        if (CharactersController::SelectedCharacter() == character) Select();
        ShowObject(lockedStateObject, false);
        ShowObject(upgradesStateObject, true);
        ShowObject(powerObject, true);
        RedrawUpgradeElements();
        RedrawPower();
    } else {
        if (engine::Text* title = titleText.Get()) title->SetText(LOCKED_NAME);
        // Remembers the state last shown, not the current one; `OnPanelOpened` compares the two to
        // spot a fresh unlock.
        storedIsLocked = true;
        ShowObject(powerObject, false);
        if (engine::Image* preview = previewImage.Get()) {
            // Replaces the stage sprite set above; the tint stays until `PlayOpenAnimation` fades
            // it to white.
            preview->SetSprite(character->LockedSprite());
            preview->SetColor(lockedPreviewColor);
        }
        SetRequiredLevel(character->RequiredLevel());
    }
}

bool CharacterPanelUI::IsUnlocked() const { return character && character->IsUnlocked(); }

bool CharacterPanelUI::IsSelected() const { return character && CharactersController::SelectedCharacter() == character; }

void CharacterPanelUI::RedrawUpgradeElements() {
    if (!character) return;
    const int level = character->GetCurrentUpgradeIndex();
    // Pips stand for the steps after the starting one. With 9 pips, level 9 lights them all
    // without a warning and level 10 is the first to warn.
    if (static_cast<std::size_t>(level) >= upgradesStatesImages.size() + 1 && !upgradesStatesImages.empty()) {
        engine::Debug::LogWarning("[Characters]: " + character->Name() + " has more steps than pips; the extra ones are not shown");
    }
    if (character->IsMaxUpgrade()) {
        for (auto& pip : upgradesStatesImages) {
            if (engine::Image* p = pip.Get()) p->SetColor(upgradeStateActiveColor);
        }
        ShowObject(upgradesMaxObject, true);
        if (engine::Button* buy = upgradesBuyButton.Get()) buy->gameObject()->SetActive(false);
        SetFocus(gamepadButton, false);
        return;
    }
    // Pips below the level are lit: level 3 lights 0, 1 and 2. The rest keep the colour they have.
    for (std::size_t i = 0; i < upgradesStatesImages.size() && static_cast<int>(i) < level; ++i) {
        if (engine::Image* p = upgradesStatesImages[i].Get()) p->SetColor(upgradeStateActiveColor);
    }
    ShowObject(upgradesMaxObject, false);
    if (engine::Button* buy = upgradesBuyButton.Get()) buy->gameObject()->SetActive(true);
    RedrawUpgradeButton();
}

void CharacterPanelUI::RedrawUpgradeButton() {
    if (!character || character->IsMaxUpgrade()) return;
    const CharacterUpgrade* next = character->GetNextUpgrade();
    if (!next) return;
    const bool affordable = CurrenciesController::HasAmount(next->currencyType, next->price);
    if (engine::Image* image = upgradesBuyButtonImage.Get()) {
        image->SetSprite(affordable ? upgradesBuyButtonActiveSprite : upgradesBuyButtonDisableSprite);
    }
    // An unaffordable upgrade or an unselected panel gives up focus, which keeps the gamepad on
    // the selected character's button.
    SetFocus(gamepadButton, affordable && selectedCharacterPanelUI.Get() == this);
    if (engine::Image* icon = upgradesBuyCurrencyImage.Get()) {
        if (Currency* currency = CurrenciesController::GetCurrency(next->currencyType)) icon->SetSprite(currency->Icon());
    }
    if (engine::Text* price = upgradesBuyButtonText.Get()) price->SetText(CurrenciesHelper::Format(next->price));
    if (engine::Text* label = upgradesText.Get()) label->SetText(next->changeStage ? EVOLVE_TEXT : UPGRADE_TEXT);
}

void CharacterPanelUI::RedrawPower() {
    if (!character) return;
    if (engine::Text* power = powerText.Get()) {
        if (const CharacterUpgrade* current = character->GetCurrentUpgrade()) power->SetText(std::to_string(current->stats.power));
    }
}

void CharacterPanelUI::SetRequiredLevel(int level) {
    ShowObject(lockedStateObject, true);
    if (engine::Text* text = lockedStateText.Get()) text->SetText(std::to_string(level));
}

void CharacterPanelUI::Deselect() {
    ShowObject(selectionImage, false);
    SetFocus(gamepadButton, false);
}

void CharacterPanelUI::UnselectCharacter() { Deselect(); }

void CharacterPanelUI::Select() {
    if (CharacterPanelUI* previous = selectedCharacterPanelUI.Get(); previous && previous != this) previous->Deselect();
    ShowObject(selectionImage, true);
    // Set before `RedrawUpgradeButton`, which compares it with this panel to decide on focus.
    selectedCharacterPanelUI = this;
    UIGeneralPowerIndicator::UpdateText(false);
    RedrawUpgradeButton();
}

void CharacterPanelUI::OnSelectButtonClicked() {
    if (UICharactersPanel::IsControlBlocked() || IsSelected() || !character) return;
    SettingsButtonBase::PlayButtonSound();
    // A locked character still gives the click sound, but the selection stays where it was.
    if (!character->IsUnlocked()) return;
    CharactersController::SelectCharacter(character->Type());
    Select();
}

bool CharacterPanelUI::IsNewCharacterOpened() const { return storedIsLocked && IsUnlocked(); }

bool CharacterPanelUI::IsNextUpgradeCanBePurchased() const {
    if (!character || !character->IsUnlocked() || character->IsMaxUpgrade()) return false;
    const CharacterUpgrade* next = character->GetNextUpgrade();
    return next && CurrenciesController::HasAmount(next->currencyType, next->price);
}

void CharacterPanelUI::OnPanelOpened() {
    if (storedIsLocked && IsUnlocked()) {
        // Cleared before queueing, so opening the page again while the reveal waits does not queue
        // it twice.
        storedIsLocked = false;
        const engine::Ref<CharacterPanelUI> self(this);
        UICharactersPanel::AddAnimations({CharacterDynamicAnimation{self, 0.5f,
                                                                    [self] {
                                                                        if (CharacterPanelUI* p = self.Get()) p->PlayOpenAnimation();
                                                                    }}},
                                         IsSelected());
    }
    RedrawUpgradeElements();
    RedrawPower();
}

void CharacterPanelUI::ShowUnlockedView() {
    ShowObject(lockedStateObject, false);
    ShowObject(powerObject, true);
    ShowObject(upgradesStateObject, true);
    if (character) {
        if (engine::Text* title = titleText.Get()) title->SetText(Upper(character->Name()));
    }
}

void CharacterPanelUI::PlayOpenAnimation() {
    ShowUnlockedView();
    if (engine::Image* preview = previewImage.Get(); preview && character && !character->Stages().empty()) {
        // The sprite changes at once, while the colour fades from the locked tint to white over
        // 0.6.
        preview->SetSprite(character->Stages().front().previewSprite);
        cases.push_back(GraphicTweenCases::DOColor(preview, engine::Color(1.0f, 1.0f, 1.0f, 1.0f), 0.6f));
    }
    RedrawUpgradeElements();
    RedrawPower();
}

// Out-of-range stages are ignored: with 3 stages, 0 to 2 pass, while -1 and 3 return. The preview
// jumps to scale 1.3 and eases back to 1.
void CharacterPanelUI::PlayUpgradeAnimation(int stage) {
    engine::Image* preview = previewImage.Get();
    if (!preview || !character || stage < 0 || static_cast<std::size_t>(stage) >= character->Stages().size()) return;
    preview->SetSprite(character->Stages()[static_cast<std::size_t>(stage)].previewSprite);
    preview->transform()->SetLocalScale(engine::Vector3::one * 1.3f);
    cases.push_back(TransformTweenCases::DOScale(preview, 1.0f, 0.2f, 0.03f)->SetEasing(Ease::Type::SineIn));
}

void CharacterPanelUI::PlayUpgradeAnimation() {
    if (!character) return;
    // Runs after the purchase, so the index is already the new one: going from step 2 to step 3
    // gives 3 - 1 = 2, the pip that has just been earned.
    const int pipIndex = character->GetCurrentUpgradeIndex() - 1;
    const engine::Ref<CharacterPanelUI> self(this);
    // Shared by both paths below, so the playing flag is cleared even when there is no pip to
    // colour. The `Ref` covers a panel destroyed before the tween ends.
    auto done = [self] {
        CharacterPanelUI* panel = self.Get();
        if (!panel) return;
        panel->isUpgradeAnimationPlaying = false;
        panel->RedrawUpgradeButton();
    };
    if (pipIndex >= 0 && static_cast<std::size_t>(pipIndex) < upgradesStatesImages.size() && upgradesStatesImages[static_cast<std::size_t>(pipIndex)]) {
        cases.push_back(GraphicTweenCases::DOColor(upgradesStatesImages[static_cast<std::size_t>(pipIndex)].Get(),
                                                   upgradeStateActiveColor, 0.3f)
                            ->OnComplete(done));
    } else {
        if (pipIndex >= 0) engine::Debug::LogWarning("[Characters]: no pip for step " + std::to_string(pipIndex + 1));
        done();
    }
    // At the last step the button goes and the max marker shows; `RedrawUpgradeButton` returns
    // early in that case and would not do it.
    const bool maxed = character->IsMaxUpgrade();
    ShowObject(upgradesMaxObject, maxed);
    if (engine::Button* buy = upgradesBuyButton.Get()) buy->gameObject()->SetActive(!maxed);
}

void CharacterPanelUI::OnUpgradeButtonClicked() {
    if (UICharactersPanel::IsControlBlocked() || !character || character->IsMaxUpgrade()) return;
    // Selects the character first, so that the purchase also shows on the player below; for one
    // already selected it returns at once.
    OnSelectButtonClicked();
    // Fetched before the upgrade, because `GetNextUpgrade` would afterwards give the following
    // step and its price.
    const CharacterUpgrade* next = character->GetNextUpgrade();
    if (next && CurrenciesController::HasAmount(next->currencyType, next->price)) {
        isUpgradeAnimationPlaying = true;
        CurrenciesController::Substract(next->currencyType, next->price);
        character->UpgradeCharacter();
        if (IsSelected()) {
            if (CharacterBehaviour* player = CharacterBehaviour::GetBehaviour()) {
                // Read after `UpgradeCharacter`, so this is the step just bought.
                const CharacterUpgrade* current = character->GetCurrentUpgrade();
                // A step that changes the stage swaps the player's model; otherwise the model
                // stays and plays a particle and a bounce. The new stats follow in both cases.
                if (current && current->changeStage) {
                    PlayUpgradeAnimation(current->stageIndex);
                    if (const CharacterStageData* stage = character->GetCurrentStage()) player->SetGraphics(stage->prefab.Get(), true, true);
                } else {
                    if (BaseCharacterGraphics* graphics = player->Graphics()) {
                        graphics->PlayUpgradeParticle();
                        graphics->PlayBounceAnimation();
                    }
                }
                if (current) player->SetStats(current->stats);
            }
        }
        PlayUpgradeAnimation();
        RedrawUpgradeButton();
        RedrawPower();
        UIGeneralPowerIndicator::UpdateText(true);
    }
    // Outside the purchase check, so a click that could not be paid for is heard as well.
    SettingsButtonBase::PlayButtonSound();
}

}  // namespace Vornay
