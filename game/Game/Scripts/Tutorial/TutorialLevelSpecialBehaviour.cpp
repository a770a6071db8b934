/*
 * Drives the first-level tutorial as a chain of level callbacks and events. `OnLevelInitialised`
 * has the controller activate it, `OnLevelLoaded` remembers the exit and starts the game, and
 * `OnLevelStarted` puts the arrow and label on an enemy and begins listening for deaths. The death
 * of that enemy moves the arrow to the exit and starts listening for the player leaving, which
 * finishes the tutorial. `isInitialised` and the save's `isFinished` gate the steps, and
 * `UnsubscribeAll` undoes both subscriptions.
 */
#include "game/Game/Scripts/Tutorial/TutorialLevelSpecialBehaviour.h"

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/ExitPointBehaviour.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/Tutorial/NavigationArrowController.h"
#include "game/Game/Scripts/Tutorial/TutorialController.h"
#include "game/Game/Scripts/Tutorial/TutorialLabelBehaviour.h"
#include "game/Game/Scripts/UI/UIGame.h"
#include "game/Modules/UIManager/UIController.h"

namespace Vornay {

ENGINE_ASSET(TutorialLevelSpecialBehaviour);

namespace {
const engine::Vector3 kLabelOffset(0.0f, 3.0f, 0.0f);

void ShowPauseButton(UIGame* game, bool shown) {
    if (!game) return;
    if (engine::Button* pause = game->PauseButton()) pause->gameObject()->SetActive(shown);
}
}  // namespace

void TutorialLevelSpecialBehaviour::Initialise() {
    if (isInitialised) return;
    isInitialised = true;
    LoadSave();
    gameUI = UIController::GamePage<UIGame>();
}

void TutorialLevelSpecialBehaviour::OnLevelInitialised() {
    // `Initialise` returns early while the flag is set, so it is cleared to let a new level reload
    // the save and the game page.
    isInitialised = false;
    TutorialController::ActivateTutorial(this);
}

void TutorialLevelSpecialBehaviour::OnLevelLoaded() {
    const std::vector<ExitPointBehaviour*> exits = ActiveRoom::ExitPoints();
    // With several exits the arrow will lead to the first; with none, the null makes
    // `OnLevelStarted` finish the tutorial.
    finishPointTransform = exits.empty() ? nullptr : exits.front()->transform();
    if (isInitialised) StartTutorial();
}

void TutorialLevelSpecialBehaviour::StartTutorial() {
    if (!saveData || saveData->isFinished) return;
    saveData->isActive = true;
    characterBehaviour = CharacterBehaviour::GetBehaviour();
    LevelController::OnGameStarted(true);
}

void TutorialLevelSpecialBehaviour::OnLevelStarted() {
    if (!saveData || saveData->isFinished || !isInitialised) return;
    const std::vector<BaseEnemyBehavior*> enemies = ActiveRoom::Enemies();
    BaseEnemyBehavior* enemy = enemies.empty() ? nullptr : enemies.front();
    engine::Transform* finish = finishPointTransform.Get();
    // Without an enemy to kill or an exit to reach the tutorial cannot lead anywhere: the level
    // plays as any other, so the player is never stuck behind a closed exit.
    if (!enemy || !finish) {
        engine::Debug::LogWarning("[Tutorial]: the first room has no enemy or no exit, the first level tutorial is finished");
        FinishTutorial();
        return;
    }
    LevelController::EnableManualExitActivation();
    tutorialEnemyDead = false;
    enemyBehavior = enemy;
    if (!characterBehaviour) characterBehaviour = CharacterBehaviour::GetBehaviour();
    engine::Transform* player = characterBehaviour ? characterBehaviour->transform() : nullptr;
    // Dropping the pointer alone would not call `DisableArrow`, so an earlier arrow is switched
    // off before its handle is replaced.
    DisableCurrentArrow();
    arrowCase = NavigationArrowController::RegisterLineArrow(player, enemy->transform()->position());
    if (arrowCase) arrowCase->FixArrowToTarget(enemy->transform());
    tutorialLabelBehaviour = TutorialController::CreateTutorialLabel(KILL_LABEL_TEXT, enemy->transform(), kLabelOffset);
    ShowPauseButton(gameUI.Get(), false);
    SubscribeToEnemyDeaths();
}

void TutorialLevelSpecialBehaviour::SubscribeToEnemyDeaths() {
    // A second `Add` would overwrite the token and leave the first listener with no way to be
    // removed.
    if (subscribedToDeaths) return;
    subscribedToDeaths = true;
    enemyDiedToken = BaseEnemyBehavior::OnDiedEvent.Add([this](BaseEnemyBehavior* enemy) { OnEnemyDied(enemy); });
}

void TutorialLevelSpecialBehaviour::SubscribeToExit() {
    if (subscribedToExit) return;
    subscribedToExit = true;
    exitToken = LevelController::AddPlayerExitLevelListener([this] { OnPlayerExitLevel(); });
}

void TutorialLevelSpecialBehaviour::UnsubscribeAll() {
    if (subscribedToDeaths) BaseEnemyBehavior::OnDiedEvent.Remove(enemyDiedToken);
    if (subscribedToExit) LevelController::RemovePlayerExitLevelListener(exitToken);
    subscribedToDeaths = false;
    subscribedToExit = false;
}

void TutorialLevelSpecialBehaviour::DisableCurrentArrow() {
    if (arrowCase) arrowCase->DisableArrow();
    arrowCase.reset();
}

void TutorialLevelSpecialBehaviour::TryOpenExit() {
    if (!LevelController::IsAnyExitOpen()) LevelController::ActivateExit();
}

// Works in two phases around the marked enemy. With A marked among A, B and C, B dying first does
// nothing; A's death moves the arrow to the exit and tries to open it; C's death after that just
// tries the exit again.
void TutorialLevelSpecialBehaviour::OnEnemyDied(BaseEnemyBehavior* enemy) {
    if (!enemy) return;
    if (!tutorialEnemyDead && enemyBehavior.Get() == enemy) {
        // Kept as a flag because the reference is cleared next, and a null reference alone could
        // also mean that the enemy object was destroyed.
        tutorialEnemyDead = true;
        enemyBehavior = nullptr;
        DisableCurrentArrow();
        if (TutorialLabelBehaviour* label = tutorialLabelBehaviour.Get()) label->Disable();
        tutorialLabelBehaviour = nullptr;
        engine::Transform* player = characterBehaviour ? characterBehaviour->transform() : nullptr;
        if (engine::Transform* finish = finishPointTransform.Get()) {
            arrowCase = NavigationArrowController::RegisterLineArrow(player, finish->position());
        }
        // The exit event first, so the opening cannot be missed.
        SubscribeToExit();
        TryOpenExit();
        return;
    }
    // The exit opens by hand only: each later death tries again until it is open, so the player is
    // never locked in.
    if (tutorialEnemyDead) TryOpenExit();
}

void TutorialLevelSpecialBehaviour::OnPlayerExitLevel() {
    UnsubscribeAll();
    DisableCurrentArrow();
    FinishTutorial();
}

void TutorialLevelSpecialBehaviour::FinishTutorial() {
    // Stops `OnLevelStarted` from setting the tutorial up again, while `isFinished` does the same
    // for later loads through the save.
    isInitialised = false;
    if (saveData) saveData->isFinished = true;
    ShowPauseButton(gameUI.Get(), true);
}

// Drops the listeners, arrow and label without marking the save finished, so a level left early
// does not count as taught.
void TutorialLevelSpecialBehaviour::Unload() {
    UnsubscribeAll();
    DisableCurrentArrow();
    if (TutorialLabelBehaviour* label = tutorialLabelBehaviour.Get()) label->Disable();
    tutorialLabelBehaviour = nullptr;
    enemyBehavior = nullptr;
}

}  // namespace Vornay
