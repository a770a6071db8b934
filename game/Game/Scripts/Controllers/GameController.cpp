/*
 * Wires up the game scene and then drives the flow around a level through static handlers. Awake
 * stores the instance and caches sibling controllers, and Start initialises them, spawns the
 * player, shows the menu and loads the current level. After that the handlers hide one page and
 * continue from its close callback or from the page-opened event, so unloading and loading follow
 * the UI. They share isGameActive, which makes the end-of-level handlers ignore repeated calls,
 * and two event tokens that keep the page subscriptions one-shot. Reset returns this static state
 * to its starting values.
 */
#include "game/Game/Scripts/Controllers/GameController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Engine.h"
#include "game/ExtraComponents/FloatingText/FloatingTextController.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"
#include "game/ExtraComponents/Upgrades/UpgradesController.h"
#include "game/Game/ExperienceModule/ExperienceController.h"
#include "game/Game/Scripts/Camera/CameraController.h"
#include "game/Game/Scripts/Characters/CharactersController.h"
#include "game/Game/Scripts/Controllers/BalanceController.h"
#include "game/Game/Scripts/Controllers/CustomMusicController.h"
#include "game/Game/Scripts/Enemy/EnemyController.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/Tutorial/TutorialController.h"
#include "game/Game/Scripts/UI/UICharacterSuggestion.h"
#include "game/Game/Scripts/UI/UIComplete.h"
#include "game/Game/Scripts/UI/UIGame.h"
#include "game/Game/Scripts/UI/UIGameOver.h"
#include "game/Game/Scripts/UI/UIMainMenu.h"
#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"
#include "game/Modules/Advertisement/AdsManager.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/CurrenciesModule/CurrenciesController.h"
#include "game/Modules/SaveModule/SaveController.h"

namespace Vornay {

ENGINE_COMPONENT(GameController);

// The bool exists so that its initialiser runs once during static initialisation and hooks Reset
// to the engine reset. Static state outlives any one scene object, so it needs this separate way
// of being cleared.
const bool GameController::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] { GameController::Reset(); });
    return true;
}();

namespace {
// Gives null when no music set is available, and callers pass that null on to
// CustomMusicController.
engine::AudioClip* MenuMusic() {
    const Music* music = AudioController::GetMusic();
    return music ? music->menuMusic : nullptr;
}
}  // namespace

std::string GameController::ShortName(const std::type_info& type) {
    // The name content uses for the type ("WeaponsController").
    return engine::detail::ShortTypeName(engine::DemangledName(type));
}

// Compares the dynamic type of each page, so a page of a derived class does not match its base.
// That exact match is what makes the static_cast in the templated FindPage valid. Empty references
// in the list are skipped.
UIPage* GameController::FindPage(std::type_index pageClass) {
    for (const auto& ref : UIController::Pages()) {
        UIPage* page = ref.Get();
        if (page && std::type_index(typeid(*page)) == pageClass) return page;
    }
    return nullptr;
}

// Null while no controller is registered, that is before Awake and after Reset, as well as when
// the settings field itself is unset.
GameSettings* GameController::Settings() {
    GameController* controller = instance.Get();
    return controller ? controller->settings : nullptr;
}

void GameController::Awake() {
    instance = this;
    // Saves are initialised in Awake, ahead of the controllers, whose Initialise calls wait for
    // Start.
    SaveController::Initialise(false, false, -1.0f);
    // A missing component is logged and its reference left null; InitialiseGame then skips that
    // controller instead of stopping the start-up.
    CacheComponent(currenciesController);
    CacheComponent(upgradesController);
    CacheComponent(particlesController);
    CacheComponent(floatingTextController);
    CacheComponent(experienceController);
    CacheComponent(weaponsController);
    CacheComponent(charactersController);
    CacheComponent(balanceController);
    CacheComponent(enemyController);
    CacheComponent(tutorialController);
}

void GameController::Start() { InitialiseGame(); }

void GameController::OnDestroy() {
    // Only the registered instance may clear the static state. If a newer controller has already
    // taken over in its own Awake, destroying the older one must not wipe the newer one's state.
    if (instance.Get() == this) Reset();
}

void GameController::InitialiseGame() {
    CustomMusicController::Initialise(MenuMusic());
    // The UI is initialised in two phases: the controller here, ahead of the other controllers,
    // and its pages further down, once those controllers are initialised and the player is
    // spawned.
    UIController* ui = uiController.Get();
    if (ui) ui->Initialise();
    if (auto* c = currenciesController.Get()) c->Initialise();
    if (auto* c = tutorialController.Get()) c->Initialise();
    if (auto* c = upgradesController.Get()) c->Initialise();
    if (auto* c = particlesController.Get()) c->Initialise();
    if (auto* c = floatingTextController.Get()) c->Inititalise();
    if (settings) settings->Initialise();
    LevelController::Initialise();
    if (auto* c = experienceController.Get()) c->Initialise();
    if (auto* c = weaponsController.Get()) c->Initialise();
    if (auto* c = charactersController.Get()) c->Initialise();
    if (auto* c = balanceController.Get()) c->Initialise();
    if (auto* c = enemyController.Get()) c->Initialise();
    // The player is spawned after the weapon and character controllers have been initialised; keep
    // this call below them when changing the order.
    LevelController::SpawnPlayer();
    if (ui) ui->InitialisePages();
    ShowPageIfPresent<UIMainMenu>();
    CameraController::SetCameraShiftState(false);
    LevelController::LoadCurrentLevel();
}

void GameController::OnGameStarted() { isGameActive = true; }

void GameController::LevelComplete() {
    // The flag is cleared at the end of this method, so a second completion report for the same
    // level does nothing.
    if (!isGameActive) return;
    if (UIComplete* complete = FindPage<UIComplete>()) {
        const LevelData* level = LevelController::CurrentLevelData();
        // World and level indices are raised by one for display, so indices 0 and 2 appear as 1
        // and 3. Without level data the page gets zero coins, zero experience and an empty card
        // list.
        complete->SetData(ActiveRoom::CurrentWorldIndex() + 1, ActiveRoom::CurrentLevelIndex() + 1,
                          level ? level->GetCoinsReward() : 0, level ? level->xpAmount : 0,
                          level ? level->GetCardsReward() : std::vector<WeaponType>{});
    }
    // Dropping the previous token first keeps at most one handler subscribed. The subscription has
    // to precede ShowPage, or the opening it waits for could be missed.
    UIController::OnPageOpenedEvent().Remove(completePageToken);
    completePageToken = UIController::OnPageOpenedEvent().Add(&GameController::OnCompletePageOpened);
    WeaponsController::CheckWeaponUpdateState();
    HidePageIfPresent<UIGame>();
    if (FindPage<UIComplete>()) {
        UIController::ShowPage<UIComplete>();
    } else {
        // Without a complete page the level is still torn down.
        OnCompletePageOpened(nullptr, std::type_index(typeid(UIComplete)));
    }
    isGameActive = false;
}

// Unloads the level once the complete page is open, so the level stays in place until then. The
// event reports other pages too, hence the type check; the handler unsubscribes itself after its
// one run. The page pointer is not used, which lets LevelComplete pass null.
void GameController::OnCompletePageOpened(UIPage* page, std::type_index pageType) {
    if (pageType != std::type_index(typeid(UIComplete))) return;
    LevelController::UnloadLevel();
    UIController::OnPageOpenedEvent().Remove(completePageToken);
    completePageToken = 0;
}

// Same one-shot pattern as OnCompletePageOpened, but the level is kept loaded here because the
// player may still revive.
void GameController::OnFailedPageOpened(UIPage* page, std::type_index pageType) {
    if (pageType != std::type_index(typeid(UIGameOver))) return;
    AdsManager::ShowInterstitial(nullptr, false);
    UIController::OnPageOpenedEvent().Remove(failedPageToken);
    failedPageToken = 0;
}

void GameController::OnLevelCompleteClosed() {
    // The next page is chosen in the close callback, after the complete page has gone. When the
    // scene has no such page, HidePageIfPresent runs the callback at once and the flow still
    // continues.
    HidePageIfPresent<UIComplete>([] {
        if (LevelController::NeedCharacterSugession() &&
            FindPage<UICharacterSuggestion>()) {
            UIController::ShowPage<UICharacterSuggestion>();
        } else {
            ShowMainMenuAfterLevelComplete();
        }
    });
}

void GameController::OnCharacterSugessionClosed() { ShowMainMenuAfterLevelComplete(); }

void GameController::ShowMenuCamera() {
    CameraController::SetCameraShiftState(false);
    CameraController::EnableCamera(CameraType::Menu);
}

// Common end of the completion flow, reached directly or through the character suggestion.
// Experience is granted before Save and before LoadCurrentLevel, so the amount is read from the
// level data current at that point and the save follows the grant.
void GameController::ShowMainMenuAfterLevelComplete() {
    AdsManager::ShowInterstitial(nullptr, false);
    CustomMusicController::ToggleMusic(MenuMusic(), MUSIC_FADE_TIME);
    ShowMenuCamera();
    ShowPageIfPresent<UIMainMenu>();
    if (const LevelData* level = LevelController::CurrentLevelData()) {
        ExperienceController::GainXPPoints(level->xpAmount);
    }
    SaveController::Save(true);
    LevelController::LoadCurrentLevel();
}

void GameController::OnLevelFailded() {
    if (!isGameActive) return;
    // The game over page is shown only after the game page has closed, and its handler is
    // subscribed just before that. With no game page the callback runs immediately, ahead of
    // LevelController::OnLevelFailed below.
    HidePageIfPresent<UIGame>([] {
        UIController::OnPageOpenedEvent().Remove(failedPageToken);
        failedPageToken = UIController::OnPageOpenedEvent().Add(&GameController::OnFailedPageOpened);
        ShowPageIfPresent<UIGameOver>();
    });
    LevelController::OnLevelFailed();
    isGameActive = false;
}

void GameController::OnReplayLevel() {
    isGameActive = true;
    CustomMusicController::ToggleMusic(MenuMusic(), MUSIC_FADE_TIME);
    ShowMenuCamera();
    // The old level is unloaded at once, while the new one is loaded only when the game over page
    // has closed.
    LevelController::UnloadLevel();
    HidePageIfPresent<UIGameOver>([] {
        LevelController::LoadCurrentLevel();
        // A level that starts its own play on loading (the first level's tutorial) is not covered
        // by the menu: it would stand over the running level, and Play would start it twice.
        if (!LevelController::IsGameplayActive()) ShowPageIfPresent<UIMainMenu>();
    });
}

// Continues the same level: nothing is unloaded or reloaded, and the character is revived before
// the game page returns.
void GameController::OnRevive() {
    isGameActive = true;
    HidePageIfPresent<UIGameOver>([] {
        LevelController::ReviveCharacter();
        ShowPageIfPresent<UIGame>();
    });
}

void GameController::OnLevelExit() { isGameActive = false; }

void GameController::Reset() {
    instance = nullptr;
    isGameActive = false;
    // Both handlers are removed before their tokens are zeroed, since the token is the only handle
    // for unsubscribing. Zero stands for no subscription.
    UIController::OnPageOpenedEvent().Remove(completePageToken);
    UIController::OnPageOpenedEvent().Remove(failedPageToken);
    completePageToken = 0;
    failedPageToken = 0;
}

}  // namespace Vornay
