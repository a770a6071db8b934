/*
 * Drives the visuals of one level cell through linked UI parts, skipping those left unset, and
 * closes the in-game page after a click. InitGridItem is empty, so the index passed by the grid is
 * not used: number, selection and lock state have to be set through the setters.
 */
#include "game/Scripts/UI/GridScrollView/LevelCellBehavior.h"

#include <string>
#include <typeindex>

#include "engine/assets/Registration.h"
#include "engine/core/MethodRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/UIManager/UIController.h"

namespace Vornay {

ENGINE_COMPONENT(LevelCellBehavior);
ENGINE_METHOD(LevelCellBehavior, OnClick);

void LevelCellBehavior::Awake() { rectTransform = dynamic_cast<engine::RectTransform*>(transform()); }

void LevelCellBehavior::SetLevelNumber(int value) {
    if (auto* text = levelNumber.Get()) text->SetText(std::to_string(value + 1));
    levelId = value;
}

void LevelCellBehavior::SetIsSelected(bool value) {
    if (auto* indicator = currentLevelIndicator.Get()) indicator->SetEnabled(value);
}

// The lock is shown exactly when the number is hidden and the button disabled.
void LevelCellBehavior::SetIsOpened(bool value) {
    if (auto* lock = lockImage.Get()) lock->SetEnabled(!value);
    if (auto* text = levelNumber.Get()) text->SetEnabled(value);
    if (auto* b = button.Get()) b->SetEnabled(value);
}

void LevelCellBehavior::OnClick() {
    // The callback captures nothing from the cell, so it does not depend on the cell still
    // existing, and it looks the page up only when the delay ends.
    Tween::DelayedCall(CLICK_DELAY, [] {
        if (UIPage* page = UIController::GamePage<UIPage>()) {
            UIController::HidePage(std::type_index(typeid(*page)), nullptr);
        }
    });
}

}  // namespace Vornay
