/*
 * Holds the scene references the page works on and the state behind its dots and fades. Callers
 * set the dots up once per level with InitRoomsUI and then mark them by index, while the click
 * handlers are bound in Awake. References may be unset, and the methods check them before use.
 */
#pragma once
// The in-level head-up display: joystick, room dots, coin and area texts, the pause panel.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ExtraComponents/ControlSystem/Joystick.h"
#include "game/Game/Scripts/UI/UIRoomIndicator.h"
#include "game/Modules/PoolManager/PoolGeneric.h"
#include "game/Modules/Tween/Easing/Ease.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Modules/UIManager/UIPage.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

// A forward declaration is enough here, because the header only names a reference to a vector of
// rooms.
struct RoomData;

class UIGame : public UIPage {
public:
    engine::Ref<Joystick> joystick;
    engine::Ref<engine::RectTransform> floatingTextHolder;
    engine::Ref<engine::Text> areaText;
    engine::Ref<engine::Transform> roomsHolder;
    // Source object for the dot pool; the pool can be built only from this.
    engine::Ref<engine::GameObject> roomIndicatorUITemplate;
    // Driven by FadeAnimation alone, which switches it on and, if asked, off again.
    engine::Ref<engine::Image> fadeImage;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::GameObject> pausePanelObject;
    engine::Ref<engine::CanvasGroup> pausePanelCanvasGroup;
    engine::Ref<engine::Button> pauseResumeButton;
    engine::Ref<engine::Button> pauseExitButton;

    void Awake() override;
    void OnDestroy() override;

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    // Uses only the number of records, not their contents.
    void InitRoomsUI(const std::vector<RoomData>& rooms);
    // The room count alone, for callers without room records.
    void InitRoomsUI(int roomsAmount);
    // Takes an index counted from 0. Values outside the row wrap around, and the call is ignored
    // while there are no dots.
    void UpdateReachedRoomUI(int roomReachedIndex);
    void UpdateCoinsText(int newAmount);
    // Sets the alpha to startAlpha at once and moves it to targetAlpha over the given time. A new
    // call stops the fade before it; the callback may be empty.
    void FadeAnimation(float time, float startAlpha, float targetAlpha, Ease::Type easing, SimpleCallback callback,
                       bool disableOnComplete);

    void OnPauseButtonClicked();
    void OnPauseResumeButtonClicked();
    void OnPauseExitButtonClicked();

    // These getters may return null when the reference is unset or its object is gone.
    [[nodiscard]] engine::RectTransform* FloatingTextHolder() const { return floatingTextHolder.Get(); }
    [[nodiscard]] engine::Button* PauseButton() const { return pauseButton.Get(); }
    [[nodiscard]] const std::vector<engine::Ref<UIRoomIndicator>>& RoomIndicators() const { return roomIndicators; }

    // Hands each scene reference to the visitor under its name. Runtime state such as the pool and
    // the running fades is left out.
    template <class V>
    void Fields(V& v) {
        v("joystick", joystick);
        v("floatingTextHolder", floatingTextHolder);
        v("areaText", areaText);
        v("roomsHolder", roomsHolder);
        v("roomIndicatorUITemplate", roomIndicatorUITemplate);
        v("fadeImage", fadeImage);
        v("coinsText", coinsText);
        v("pauseButton", pauseButton);
        v("pausePanelObject", pausePanelObject);
        v("pausePanelCanvasGroup", pausePanelCanvasGroup);
        v("pauseResumeButton", pauseResumeButton);
        v("pauseExitButton", pauseExitButton);
    }

private:
    void BuildPool();

    // In room order, so the position in the list is the room index. The dots belong to the pool;
    // this list only refers to them.
    std::vector<engine::Ref<UIRoomIndicator>> roomIndicators;
    // Null until BuildPool has run.
    std::unique_ptr<PoolGeneric<UIRoomIndicator>> roomIndicatorsPool;
    // Shared by the fade-in on pause and the fade-out on resume, so starting one stops the other.
    std::shared_ptr<TweenCase> pauseFadeCase;
    std::shared_ptr<TweenCase> fadeCase;
    // Exit was pressed for the pause now open; a second press waits for the next pause.
    bool exitRequested = false;
};

}  // namespace Vornay
