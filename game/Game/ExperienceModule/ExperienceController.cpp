/*
 * Holds the player's experience in a save object that static accessors reach through the current
 * instance. Points and display are separate steps: AddExperiencePoints only changes the total,
 * ShowGainedExperience only presents a gain and checks the level, and GainExperience does both in
 * that order. Initialise must run first; without an instance the level reads as 1, the points as
 * 0, and writes are dropped.
 */
#include "game/Game/ExperienceModule/ExperienceController.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Registration.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/text/Format.h"
#include "game/ExtraComponents/FloatingText/FloatingTextController.h"
#include "game/Game/ExperienceModule/ExperienceUIController.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "game/Scripts/Utils/StringHash.h"

namespace Vornay {

ENGINE_COMPONENT(ExperienceController);

const bool ExperienceController::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] { ExperienceController::Reset(); });
    return true;
}();

namespace {
// The single route from the static accessors to the save; null when there is no instance, which
// each caller checks.
ExperienceSave* Save() {
    ExperienceController* controller = ExperienceController::Instance();
    return controller ? controller->SaveObject() : nullptr;
}
}  // namespace

std::int32_t ExperienceController::SaveHash() { return StringHash::Of(SAVE_NAME); }
std::int32_t ExperienceController::FloatingTextHash() { return StringHash::Of(FLOATING_TEXT_STYLE); }

void ExperienceController::Initialise() {
    instance = this;
    save = SaveController::GetSaveObject<ExperienceSave>(SaveHash());
    // A fallback object keeps the accessors working for the session when the save system returns
    // none.
    if (!save) save = std::make_shared<ExperienceSave>();
    if (database) database->Init();
    // The main menu's widget, wherever the menu holds it.
    expUI = engine::FindObjectOfType<ExperienceUIController>(true);
    if (ExperienceUIController* ui = expUI.Get()) {
        // The widget gets its controller before the first update, which may then read from it.
        ui->Init(this);
        ui->UpdateUI(true);
    }
}

void ExperienceController::OnDestroy() {
    // Only the current instance may reset, or destroying an old component would detach its
    // replacement and drop its listeners.
    if (instance.Get() == this) Reset();
}

int ExperienceController::CurrentLevel() {
    const ExperienceSave* s = Save();
    return s ? s->currentLevel : 1;
}

void ExperienceController::SetCurrentLevel(int level) {
    if (ExperienceSave* s = Save()) s->currentLevel = level;
}

int ExperienceController::ExperiencePoints() {
    const ExperienceSave* s = Save();
    return s ? s->currentExperiencePoints : 0;
}

void ExperienceController::SetExperiencePoints(int points) {
    if (ExperienceSave* s = Save()) s->currentExperiencePoints = points;
}

const ExperienceLevelData* ExperienceController::CurrentLevelData() {
    ExperienceController* controller = instance.Get();
    return controller && controller->database ? controller->database->GetDataForLevel(CurrentLevel()) : nullptr;
}

const ExperienceLevelData* ExperienceController::NextLevelData() {
    ExperienceController* controller = instance.Get();
    return controller && controller->database ? controller->database->GetDataForLevel(CurrentLevel() + 1) : nullptr;
}

int ExperienceController::GetXpPointsRequiredForLevel(int level) {
    ExperienceController* controller = instance.Get();
    const ExperienceLevelData* data =
        controller && controller->database ? controller->database->GetDataForLevel(level) : nullptr;
    // A level without data gives 0, the same as a level that needs no points.
    return data ? data->experienceRequired : 0;
}

// The amount is not added here. Calling this for points that haven't been through
// AddExperiencePoints shows a gain that the total lacks.
void ExperienceController::GainXPPoints(int amount) {
    if (ExperienceController* controller = instance.Get()) controller->ShowGainedExperience(amount);
}

void ExperienceController::AddExperiencePoints(int amount) {
    // The sum is made in long long so that it can't overflow before the clamp: 2147483647 plus 10
    // stays at 2147483647. A negative amount lowers the total and is clamped at the other end.
    const long long points = static_cast<long long>(ExperiencePoints()) + amount;
    SetExperiencePoints(static_cast<int>(std::clamp<long long>(points, std::numeric_limits<int>::min(),
                                                                std::numeric_limits<int>::max())));
}

void ExperienceController::GainExperience(int amount) {
    AddExperiencePoints(amount);
    ShowGainedExperience(amount);
}

void ExperienceController::ShowGainedExperience(int amount) {
    engine::GameObject* player = LevelController::PlayerObject();
    const engine::Vector3 position = player ? player->transform()->position() : engine::Vector3::zero;
    // The floating text needs both a player to stand over and a registered style. The stars below
    // still fly without a player, starting from the world origin.
    if (player && FloatingTextController::GetCase(FloatingTextHash())) {
        FloatingTextController::SpawnFloatingText(FloatingTextHash(), engine::Format("+{0}", amount),
                                                  position + engine::Vector3(3.0f, 6.0f, 0.0f),
                                                  engine::Quaternion::identity, 1.0f);
    }
    if (ExperienceUIController* ui = expUI.Get()) {
        // The callback may run after the widget is gone, so it holds a Ref and looks the widget up
        // again instead of keeping the raw pointer.
        engine::Ref<ExperienceUIController> widget(ui);
        ui->PlayXpGainedAnimation(amount, position, [widget] {
            if (ExperienceUIController* w = widget.Get()) w->UpdateUI(false);
        });
    }
    // The level is checked before the event fires, so onExperienceGained listeners already see the
    // new level, and onLevelIncreased comes first when both fire.
    CheckLevel();
    onExperienceGained.Invoke();
}

void ExperienceController::CheckLevel() {
    // One level per gain at most, and never past the last authored level.
    if (!database || CurrentLevel() >= database->LevelsCount()) return;
    const ExperienceLevelData* next = NextLevelData();
    // The requirement is compared with the running total and nothing is spent. If level 2 needs
    // 100 and level 3 needs 250, a player at level 1 with 300 points reaches level 2 now and level
    // 3 at the next gain.
    if (next && ExperiencePoints() >= next->experienceRequired) {
        SetCurrentLevel(CurrentLevel() + 1);
        onLevelIncreased.Invoke();
    }
}

#if GAME_DEVELOPMENT
// Sets the points to the level's own requirement so that the two agree, and fires the level event
// even when the level goes down.
void ExperienceController::SetLevelDev(int level) {
    SetCurrentLevel(level);
    SetExperiencePoints(GetXpPointsRequiredForLevel(level));
    onLevelIncreased.Invoke();
}
#endif

// The listener lists are static and outlive the component, so they are cleared here along with the
// instance.
void ExperienceController::Reset() {
    instance = nullptr;
    onExperienceGained.Clear();
    onLevelIncreased.Clear();
}

}  // namespace Vornay
