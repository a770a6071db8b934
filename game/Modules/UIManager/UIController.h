#pragma once
// The main canvas of the game scene: every direct child with a page component is one screen.
// Pages are registered by their exact run-time class, shown and hidden through their own
// animations, and report when they have opened and closed. The controller also owns the overlay,
// the currency flights and the safe-area fitter, and picks the canvas scaling for tablets.
// Its state is class-wide: the rest of the game reaches it through the static operations.

#include <map>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/Modules/UIManager/FloatingCloud.h"
#include "game/Modules/UIManager/IPopupWindow.h"
#include "game/Modules/UIManager/NotchSaveArea.h"
#include "game/Modules/UIManager/UIPage.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class UIGame;

class UIController : public engine::Behaviour {
public:
    // (page, its run-time class)
    using PageCallback = engine::Event<UIPage*, std::type_index>;
    // (window, true when opened)
    using PopupWindowCallback = engine::Event<IPopupWindow*, bool>;

    // The in-game page is the one registered under this class name.
    static constexpr const char* GAME_PAGE_CLASS_NAME = "UIGame";

    FloatingCloud currencyCloud;
    NotchSaveArea notchSaveArea;

    // Registers the child pages and sets up the canvas. Throws when two pages share a class or
    // no in-game page exists.
    void Initialise();
    // Each page's Initialise then DisableCanvas, then the currency flights and the safe area.
    void InitialisePages();

    void OnDestroy() override;

    template <class T>
    static void ShowPage() {
        ShowPage(std::type_index(typeid(T)));
    }
    template <class T>
    static void HidePage(SimpleCallback onPageClosed = nullptr) {
        HidePage(std::type_index(typeid(T)), std::move(onPageClosed));
    }
    template <class T>
    [[nodiscard]] static T* GetPage() {
        return static_cast<T*>(GetPage(std::type_index(typeid(T))));
    }
    // No page of that exact class: std::out_of_range.
    static void ShowPage(std::type_index pageClass);
    static void HidePage(std::type_index pageClass, SimpleCallback onPageClosed);
    [[nodiscard]] static UIPage* GetPage(std::type_index pageClass);

    // Called by a page when its show animation has finished.
    static void OnPageOpened(UIPage* page);
    // Called by a page when its hide animation has finished: canvas off, event, the page's
    // pending close callback.
    static void OnPageClosed(UIPage* page);
    static void OnPopupWindowOpened(IPopupWindow* popupWindow);
    static void OnPopupWindowClosed(IPopupWindow* popupWindow);

    // Switches the in-game page's raycaster.
    static void SetGameUIInputState(bool state);
    // Unloads every displayed page.
    static void ResetPages();
    // The screen position of a world point; points behind the camera are first moved onto the
    // plane one unit in front of it.
    [[nodiscard]] static engine::Vector3 FixUIElementToWorld(const engine::Transform* target,
                                                             const engine::Vector3& offset);

    [[nodiscard]] static bool IsTablet() { return isTablet; }
    [[nodiscard]] static engine::Canvas* MainCanvas() { return mainCanvas.Get(); }
    [[nodiscard]] static engine::CanvasScaler* CanvasScaler() { return canvasScaler.Get(); }
    static void SetCanvasScaler(engine::CanvasScaler* scaler) { canvasScaler = scaler; }
    // The in-game page, typed where its class is known.
    template <class T = UIGame>
    [[nodiscard]] static T* GamePage() {
        return static_cast<T*>(gamePage.Get());
    }
    [[nodiscard]] static UIController* Instance() { return uiController.Get(); }
    [[nodiscard]] static const std::vector<engine::Ref<UIPage>>& Pages() { return pages; }

    static PageCallback& OnPageOpenedEvent() { return onPageOpenedEvent; }
    static PageCallback& OnPageClosedEvent() { return onPageClosedEvent; }
    static PopupWindowCallback& OnPoupWindowStateChanged() { return onPoupWindowStateChanged; }

    // A scene whose in-game page is of another class names it here (tests); unset, the class
    // registered as GAME_PAGE_CLASS_NAME is used.
    static void SetGamePageClass(std::optional<std::type_index> pageClass) { gamePageClass = pageClass; }

    template <class V>
    void Fields(V& v) {
        v("currencyCloud", currencyCloud);
        v("notchSaveArea", notchSaveArea);
    }

private:
    [[nodiscard]] static UIPage* Find(std::type_index pageClass);
    // Forgets the registry and the scene references (the controller is gone).
    static void ResetStatics();

    static inline engine::Ref<UIController> uiController;
    static inline std::vector<engine::Ref<UIPage>> pages;
    static inline std::map<std::type_index, engine::Ref<UIPage>> pagesLink;
    static inline bool isTablet = false;
    static inline engine::Ref<engine::Canvas> mainCanvas;
    static inline engine::Ref<engine::CanvasScaler> canvasScaler;
    static inline engine::Ref<UIPage> gamePage;
    static inline engine::Ref<engine::Camera> mainCamera;
    static inline PageCallback onPageOpenedEvent;
    static inline PageCallback onPageClosedEvent;
    static inline PopupWindowCallback onPoupWindowStateChanged;
    static inline std::optional<std::type_index> gamePageClass;
    static const bool resetHookRegistered;
};

}  // namespace Vornay
