/*
 * Rates how far the player's power lags behind what the current level asks for and keeps the
 * result as the current difficulty. Initialise subscribes to character and weapon changes, and
 * these lead to UpdateDifficulty, which stores the requirement, the difference and the difficulty
 * in static fields. GetActiveDifficultySettings then turns the difficulty into a preset. The
 * optional on-screen text shows the same stored values, so it is refreshed after they change.
 */
#include "game/Game/Scripts/Controllers/BalanceController.h"

#include <cmath>
#include <string>

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/text/StringUtil.h"
#include "engine/ui/RectTransform.h"
#include "game/Game/Scripts/Characters/CharactersController.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"
#include "game/ExtraComponents/Upgrades/BaseUpgrade.h"
#include "game/Modules/UIManager/UIController.h"

namespace Vornay {

ENGINE_COMPONENT(BalanceController);

const bool BalanceController::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] { BalanceController::Reset(); });
    return true;
}();

// Adds the power of the selected character's current step to that of the current weapon's stage. A
// part that is absent counts as 0, so a character step of 30 without a weapon gives 30.
int BalanceController::CurrentGeneralPower() {
    int power = 0;
    if (const Character* character = CharactersController::SelectedCharacter()) {
        if (const CharacterUpgrade* upgrade = character->GetCurrentUpgrade()) power += upgrade->stats.power;
    }
    if (BaseWeaponUpgrade* weapon = WeaponsController::GetCurrentWeaponUpgrade()) {
        if (const BaseWeaponUpgradeStage* stage = weapon->GetCurrentStage()) power += stage->Power();
    }
    return power;
}

int BalanceController::BaseCreaturePower() { return CharactersController::BasePower(); }

int BalanceController::BaseWeaponPower() { return WeaponsController::BasePower(); }

void BalanceController::Initialise() {
    instance = this;
    // Looks the instance up at call time instead of capturing this, so an event that arrives after
    // the controller is gone does nothing.
    const auto onCharacter = [](CharacterType, Character*) {
        if (BalanceController* balance = instance.Get()) balance->OnCharacterSelectedOrUpgraded();
    };
    CharactersController::OnCharacterUpgradedEvent.Add(onCharacter);
    CharactersController::OnCharacterSelectedEvent.Add(onCharacter);
    WeaponsController::OnWeaponUpgraded.Add(&BalanceController::UpdateDifficulty);
    WeaponsController::OnNewWeaponSelected.Add(&BalanceController::UpdateDifficulty);
    // The subscriptions above are needed in every case; only the text object below depends on the
    // flag.
    if (!showDevText) return;
    engine::Canvas* canvas = UIController::MainCanvas();
    engine::GameObject* textObject = engine::GameObject::CreateWith<engine::RectTransform>(
        DEV_TEXT_NAME, canvas ? canvas->transform() : nullptr);
    auto* rect = static_cast<engine::RectTransform*>(textObject->transform());
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetSizeDelta({300.0f, 145.0f});
    rect->SetAnchoredPosition({35.0f, -325.0f});
    engine::Text* text = textObject->AddComponent<engine::Text>();
    text->SetFontSize(28);
    devText = text;
}

void BalanceController::OnDestroy() {
    // A controller that is no longer the registered one must not wipe the state of its successor.
    if (instance.Get() == this) Reset();
}

Difficulty BalanceController::DifficultyFor(int requirement, int power, int* difference) {
    // Single precision, halves to the even integer.
    const float quotient = static_cast<float>(requirement - power) / 6.0f;
    // A gap of 15 gives 2.5, which rounds to 2 and is still Easy, while 16 gives 3 and is Normal.
    // By the same rounding Normal runs up to a gap of 39, Medium covers 40 to 75, and Hard starts
    // at 76. A player stronger than required gives a negative value and so Easy.
    const int rounded = static_cast<int>(std::nearbyint(quotient));
    if (difference) *difference = rounded;
    if (rounded <= 2) return Difficulty::Easy;
    if (rounded <= 6) return Difficulty::Normal;
    if (rounded <= 12) return Difficulty::Medium;
    return Difficulty::Hard;
}

void BalanceController::UpdateDifficulty() {
    const LevelData* level = LevelController::CurrentLevelData();
    const BalanceController* balance = instance.Get();
    // Without a level there is no requirement to compare with, so the difficulty becomes Default,
    // as it does when the controller switches the feature off.
    if (!level || (balance && balance->disableDifficulty)) {
        currentDifficulty = Difficulty::Default;
        UpdateDevText();
        powerRequirement = 1;
        return;
    }
    // A controller the scene lacks adds nothing to the requirement.
    powerRequirement = (WeaponsController::Instance() ? WeaponsController::GetCeilingKeyPower(level->requiredUpg) : 0) +
                       (CharactersController::Instance() ? CharactersController::GetCeilingUpgradePower(level->requiredUpg)
                                                         : 0);
    // Also writes the rounded difference into upgradesDifference, which the text refreshed on the
    // next line displays.
    currentDifficulty = DifficultyFor(powerRequirement, CurrentGeneralPower(), &upgradesDifference);
    UpdateDevText();
}

void BalanceController::OnCharacterSelectedOrUpgraded() { UpdateDifficulty(); }

void BalanceController::OnWeaponUpgraded(BaseUpgrade* upgrade) {
    if (!upgrade) return;
    const UpgradeType type = upgrade->GetUpgradeType();
    // Only these four weapon types lead to a recalculation; other upgrades and null are ignored.
    if (type == UpgradeType::Minigun || type == UpgradeType::Shotgun || type == UpgradeType::Tesla ||
        type == UpgradeType::LavaLauncher) {
        UpdateDifficulty();
    }
}

const DifficultySettings* BalanceController::GetActiveDifficultySettings() {
    const BalanceController* balance = instance.Get();
    if (!balance || balance->difficultyPresets.empty()) return nullptr;
    // Default is searched for like any other value, so a preset list without a Default entry logs
    // the error and yields its first preset while Default is active.
    for (const DifficultySettings& preset : balance->difficultyPresets) {
        if (preset.difficulty == currentDifficulty) return &preset;
    }
    engine::Debug::LogError("[Balance Controller] Difficulty preset not found for: " +
                            engine::EnumToString(currentDifficulty));
    return &balance->difficultyPresets.front();
}

void BalanceController::UpdateDevText() {
    BalanceController* balance = instance.Get();
    if (!balance || !balance->showDevText || !LevelController::CurrentLevelData()) return;
    engine::Text* text = balance->devText.Get();
    if (!text) return;
    std::string difficulty = engine::EnumToString(currentDifficulty);
    // tolower needs a value in the unsigned char range, hence the cast before the call.
    for (char& c : difficulty) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // World and level indices count from 0 and are shown from 1. World index 1, level index 4,
    // power 40 and requirement 52 read as lvl: 2-5, pwr: 40/52, upg: 2 and dif: easy, since 12 / 6
    // is 2.
    text->SetText("lvl: " + std::to_string(ActiveRoom::CurrentWorldIndex() + 1) + "-" +
                  std::to_string(ActiveRoom::CurrentLevelIndex() + 1) + "\npwr: " +
                  std::to_string(CurrentGeneralPower()) + "/" + std::to_string(powerRequirement) +
                  "\nupg: " + std::to_string(upgradesDifference) + "\ndif: " + difficulty);
}

// Shared by the engine reset and OnDestroy; it puts the static fields back to their declared
// starting values.
void BalanceController::Reset() {
    instance = nullptr;
    currentDifficulty = Difficulty::Default;
    powerRequirement = 1;
    upgradesDifference = 0;
}

}  // namespace Vornay
