/*
 * Runs the in-level page: room dots, the full-screen fade, and the pause flow that freezes time,
 * resumes it or leaves for the main menu. InitRoomsUI must run before UpdateReachedRoomUI, since
 * it fills the dot list that the latter indexes. The pause handlers share the game-active flag,
 * the time scale and exitRequested, which together decide which presses count. Leaving is split in
 * two: the page is hidden at once, and the level is swapped in the callback given to the overlay.
 */
#include "game/Game/Scripts/UI/UIGame.h"

#include "engine/assets/Registration.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Time.h"
#include "game/Game/Scripts/Camera/CameraController.h"
#include "game/Game/Scripts/Controllers/CustomMusicController.h"
#include "game/Game/Scripts/Controllers/GameController.h"
#include "game/Game/Scripts/DropAndChests/ItemDropBehaviour.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/LevelSystem/RoomData.h"
#include "game/Game/Scripts/UI/OverlayUI.h"
#include "game/Game/Scripts/UI/UIMainMenu.h"
#include "game/Game/Scripts/UI/UIPageFlow.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/CurrenciesModule/CurrenciesHelper.h"
#include "game/Modules/Tween/Cases/GraphicTweenCases.h"
#include "game/Modules/Tween/Cases/UITweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"
#include "game/Modules/UIManager/Overlay.h"
#include "game/Modules/UIManager/UIController.h"

namespace Vornay {

ENGINE_COMPONENT(UIGame);

namespace {
constexpr float kPauseFadeTime = 0.3f;
constexpr float kOverlayTime = 0.3f;

// A button left unassigned is skipped, so a page without it still wakes up.
void Bind(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
    if (engine::Button* b = button.Get()) b->onClick().AddListener(std::move(handler));
}
}  // namespace

void UIGame::Awake() {
    if (roomIndicatorUITemplate) BuildPool();
    // The listeners hold a Ref and look the page up on each click, so a click that comes after the
    // page is gone does nothing.
    const engine::Ref<UIGame> self(this);
    Bind(pauseButton, [self] {
        if (UIGame* page = self.Get()) page->OnPauseButtonClicked();
    });
    Bind(pauseExitButton, [self] {
        if (UIGame* page = self.Get()) page->OnPauseExitButtonClicked();
    });
    Bind(pauseResumeButton, [self] {
        if (UIGame* page = self.Get()) page->OnPauseResumeButtonClicked();
    });
}

// Both fades are stopped here so that neither goes on driving its image or group after the page is
// destroyed.
void UIGame::OnDestroy() {
    TweenExtensions::KillActive(pauseFadeCase);
    TweenExtensions::KillActive(fadeCase);
}

void UIGame::BuildPool() {
    engine::GameObject* dot = roomIndicatorUITemplate.Get();
    roomIndicatorsPool = std::make_unique<PoolGeneric<UIRoomIndicator>>(
        PoolSettings(dot, 3, true, roomsHolder.Get()));
}

void UIGame::Initialise() {
    if (Joystick* stick = joystick.Get()) stick->Initialise(UIController::MainCanvas());
}

void UIGame::PlayShowAnimation() {
    OverlayUI::HideOverlay();
    if (engine::Button* pause = pauseButton.Get()) pause->gameObject()->SetActive(true);
    // There is no opening tween, so the page reports itself open within the same call.
    UIController::OnPageOpened(this);
    if (engine::Canvas* dots = UIMainMenu::DotsBackground()) dots->SetEnabled(false);
}

void UIGame::PlayHideAnimation() {
    OverlayUI::HideOverlay();
    FinishPageHide(this);
}

void UIGame::InitRoomsUI(const std::vector<RoomData>& rooms) { InitRoomsUI(static_cast<int>(rooms.size())); }

// Returns the old dots to the pool before taking new ones, so calling it again for the next level
// replaces the row. With 3 rooms it shows three dots, the first already marked because play starts
// in room 0. With 0 rooms the list stays empty and only the area text is written.
void UIGame::InitRoomsUI(int roomsAmount) {
    // Covers a call that comes before Awake, or a template assigned after it.
    if (!roomIndicatorsPool) BuildPool();
    if (roomIndicatorsPool) roomIndicatorsPool->ReturnToPoolEverything();
    roomIndicators.clear();
    for (int i = 0; i < roomsAmount && roomIndicatorsPool; ++i) {
        UIRoomIndicator* dot = roomIndicatorsPool->GetPooledComponent(true);
        if (!dot) continue;
        roomIndicators.emplace_back(dot);
        dot->Init();
        if (i == 0) dot->SetAsReached();
    }
    if (engine::Text* area = areaText.Get()) area->SetText(LevelController::GetCurrentAreaText());
}

void UIGame::UpdateReachedRoomUI(int roomReachedIndex) {
    // A level without dots has nothing to mark.
    const int count = static_cast<int>(roomIndicators.size());
    if (count == 0) return;
    // Wraps the index into the list from either side. C++ keeps the sign of the dividend in %,
    // hence the added count: with 4 dots, 5 gives 1, and -1 gives (-1 + 4) % 4 = 3.
    const int index = ((roomReachedIndex % count) + count) % count;
    if (UIRoomIndicator* dot = roomIndicators[static_cast<std::size_t>(index)].Get()) dot->SetAsReached();
}

void UIGame::UpdateCoinsText(int newAmount) {
    if (engine::Text* coins = coinsText.Get()) coins->SetText(CurrenciesHelper::Format(newAmount));
}

void UIGame::FadeAnimation(float time, float startAlpha, float targetAlpha, Ease::Type easing, SimpleCallback callback,
                           bool disableOnComplete) {
    engine::Image* image = fadeImage.Get();
    // Without an image the callback still runs, at once, so a caller that waits for the fade is
    // not left hanging.
    if (!image) {
        if (callback) callback();
        return;
    }
    // One fade at a time: two running together would both write the alpha of the same image.
    TweenExtensions::KillActive(fadeCase);
    image->gameObject()->SetActive(true);
    engine::Color color = image->color();
    color.a = startAlpha;
    image->SetColor(color);
    const engine::Ref<engine::Image> fade(image);
    fadeCase = GraphicTweenCases::DOFade(image, targetAlpha, time)->SetEasing(easing)->OnComplete(
        [fade, callback = std::move(callback), disableOnComplete] {
            // The callback runs before the image is switched off. The image is looked up again
            // through its Ref because it may be gone by the end of the fade.
            if (callback) callback();
            if (engine::Image* f = fade.Get(); f && disableOnComplete) f->gameObject()->SetActive(false);
        });
}

void UIGame::OnPauseButtonClicked() {
    // Pausing outside play would leave time stopped with no way back.
    if (!GameController::IsGameActive()) return;
    // A new pause clears the exit flag of the last one; otherwise resume and exit would stay
    // blocked.
    exitRequested = false;
    engine::Time::SetTimeScale(0.0f);
    if (engine::GameObject* panel = pausePanelObject.Get()) panel->SetActive(true);
    if (engine::CanvasGroup* group = pausePanelCanvasGroup.Get()) {
        TweenExtensions::KillActive(pauseFadeCase);
        group->SetAlpha(0.0f);
        pauseFadeCase = UITweenCases::DOFade(group, 1.0f, kPauseFadeTime, 0.0f, true);
    }
}

// Time runs again at once, while the panel is still fading out. The panel object is switched off
// only when the fade ends, or immediately if there is no group to fade.
void UIGame::OnPauseResumeButtonClicked() {
    if (!GameController::IsGameActive() || exitRequested) return;
    engine::Time::SetTimeScale(1.0f);
    engine::CanvasGroup* group = pausePanelCanvasGroup.Get();
    if (!group) {
        if (engine::GameObject* panel = pausePanelObject.Get()) panel->SetActive(false);
        return;
    }
    // Pause and resume share this one case, so a quick resume stops the fade-in before the
    // fade-out starts.
    TweenExtensions::KillActive(pauseFadeCase);
    group->SetAlpha(1.0f);
    const engine::Ref<engine::GameObject> panel = pausePanelObject;
    pauseFadeCase = UITweenCases::DOFade(group, 0.0f, kPauseFadeTime, 0.0f, true)->OnComplete([panel] {
        if (engine::GameObject* p = panel.Get()) p->SetActive(false);
    });
}

void UIGame::OnPauseExitButtonClicked() {
    if (exitRequested) return;
    exitRequested = true;
    // With the game inactive, the pause and resume handlers return early, so neither can touch the
    // time scale during the exit.
    GameController::SetGameActive(false);
    UIController::HidePage<UIGame>();
    for (ItemDropBehaviour* item : engine::FindObjectsOfType<ItemDropBehaviour>()) item->ItemDisable();
    const engine::Ref<UIGame> self(this);
    // Time stays stopped until this callback runs. The old level is unloaded before the menu is
    // shown and the current level is loaded again, and the overlay is hidden last.
    Overlay::Show(kOverlayTime, [self] {
        LevelController::UnloadLevel();
        engine::Time::SetTimeScale(1.0f);
        // Only the panel clean-up needs the page; the switch to the menu goes on even if the page
        // is gone.
        if (UIGame* page = self.Get()) {
            TweenExtensions::KillActive(page->pauseFadeCase);
            if (engine::GameObject* panel = page->pausePanelObject.Get()) panel->SetActive(false);
        }
        if (const Music* music = AudioController::GetMusic()) CustomMusicController::ToggleMusic(music->menuMusic, 0.3f);
        CameraController::SetCameraShiftState(false);
        CameraController::EnableCamera(CameraType::Menu);
        UIController::ShowPage<UIMainMenu>();
        LevelController::LoadCurrentLevel();
        Overlay::Hide(kOverlayTime);
    });
}

}  // namespace Vornay
