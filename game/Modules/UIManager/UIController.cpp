/*
 * Collects the pages among the controller's direct children, keyed by class, and runs their
 * opening and closing. Initialise must come before InitialisePages and any lookup, because it
 * fills the page list and map. Closing takes two steps: HidePage marks the page and starts its
 * animation, and OnPageClosed completes the close, with the page's isHiding flag and pending
 * callback carrying the state between them. The pages and the canvas and camera handles are
 * static, so they belong to whichever controller was initialised last.
 */
#include "game/Modules/UIManager/UIController.h"

#include <stdexcept>
#include <string>

#include "engine/assets/Registration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "game/Modules/UIManager/Overlay.h"
#include "game/Scripts/UI/UIUtils.h"

namespace Vornay {

ENGINE_COMPONENT(UIController);

const bool UIController::resetHookRegistered = [] {
    // An engine reset also drops the event listeners and the chosen game page class, which
    // ResetStatics alone, as used by OnDestroy, leaves in place.
    engine::Engine::onReset().Add([] {
        ResetStatics();
        onPageOpenedEvent.Clear();
        onPageClosedEvent.Clear();
        onPoupWindowStateChanged.Clear();
        gamePageClass.reset();
    });
    return true;
}();

namespace {

std::string ClassName(std::type_index type) {
    if (const engine::TypeInfo* info = engine::TypeRegistry::Find(type)) return info->name;
    return type.name();
}

}  // namespace

void UIController::Initialise() {
    uiController = this;
    mainCanvas = gameObject()->GetComponent<engine::Canvas>();
    canvasScaler = gameObject()->GetComponent<engine::CanvasScaler>();
    engine::Camera* camera = engine::Camera::main();
    isTablet = UIUtils::IsWideScreen(camera);
    mainCamera = camera;
    // 1 matches height, for wide screens, and 0 matches width; SwapOverlayPanel sizes its strip by
    // the same choice.
    if (auto* scaler = canvasScaler.Get()) scaler->SetMatchWidthOrHeight(isTablet ? 1.0f : 0.0f);

    // The containers are static, so entries from an earlier controller would otherwise collide
    // with this one's pages.
    pages.clear();
    pagesLink.clear();
    for (engine::Transform* child : transform()->children()) {
        auto* page = child->gameObject()->GetComponent<UIPage>();
        if (!page) continue;
        page->CacheComponents();
        // Dereferencing gives the page's concrete class rather than UIPage, so two children of the
        // same class collide and throw.
        const std::type_index pageClass(typeid(*page));
        if (!pagesLink.emplace(pageClass, page).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        ClassName(pageClass));
        }
        pages.emplace_back(page);
    }

    // A class set in gamePageClass wins; otherwise the registry is asked by name. Set-up throws if
    // no child page has that class.
    std::optional<std::type_index> gameClass = gamePageClass;
    if (!gameClass) {
        if (const engine::TypeInfo* info = engine::TypeRegistry::Find(GAME_PAGE_CLASS_NAME)) gameClass = info->type;
    }
    const auto game = gameClass ? pagesLink.find(*gameClass) : pagesLink.end();
    if (game == pagesLink.end()) {
        throw std::out_of_range(std::string("The given key '") + GAME_PAGE_CLASS_NAME +
                                "' was not present in the dictionary.");
    }
    gamePage = game->second;

    // Comes last because a panel's own set-up may read the canvas scaler and the tablet flag set
    // above.
    Overlay::Initialise(this);
}

void UIController::InitialisePages() {
    // A page's set-up may touch the list, so walk a copy.
    const std::vector<engine::Ref<UIPage>> snapshot = pages;
    for (const auto& ref : snapshot) {
        if (UIPage* page = ref.Get()) {
            page->Initialise();
            page->DisableCanvas();
        }
    }
    currencyCloud.Initialise();
    // Rects registered while there was no instance get their anchors here.
    notchSaveArea.Initialise();
}

void UIController::OnDestroy() {
    // A newer controller may already have taken over these statics, so each is cleared only if it
    // still belongs to this one.
    if (FloatingCloud::Instance() == &currencyCloud) FloatingCloud::Clear();
    if (Overlay::OwnerId() == GetInstanceID()) Overlay::Clear();
    if (NotchSaveArea::Instance() == &notchSaveArea) NotchSaveArea::Clear();
    // Handles to a destroyed object read as empty, so an empty one is this controller.
    if (!uiController || uiController.Get() == this) ResetStatics();
}

void UIController::ResetStatics() {
    uiController = nullptr;
    pages.clear();
    pagesLink.clear();
    isTablet = false;
    mainCanvas = nullptr;
    canvasScaler = nullptr;
    gamePage = nullptr;
    mainCamera = nullptr;
}

// Never returns null: an unknown class and a page that has been destroyed both throw.
UIPage* UIController::Find(std::type_index pageClass) {
    const auto it = pagesLink.find(pageClass);
    UIPage* page = it != pagesLink.end() ? it->second.Get() : nullptr;
    if (!page) {
        throw std::out_of_range("The given key '" + ClassName(pageClass) + "' was not present in the dictionary.");
    }
    return page;
}

void UIController::ShowPage(std::type_index pageClass) {
    UIPage* page = Find(pageClass);
    if (page->isPageDisplayed) {
        if (!page->isHiding) return;
        // Shown again while its hide runs: the hide is called off and its callback dropped.
        page->isHiding = false;
        page->pendingCloseCallback = nullptr;
    }
    page->OnShowPage();
    page->PlayShowAnimation();
    page->EnableCanvas();
    // HidePage turned the raycaster off, so a page shown again needs its input back.
    if (auto* raycaster = page->graphicRaycaster.Get()) raycaster->SetEnabled(true);
}

void UIController::HidePage(std::type_index pageClass, SimpleCallback onPageClosed) {
    UIPage* page = Find(pageClass);
    // Nothing to close, so the callback runs at once and no closed event is sent.
    if (!page->isPageDisplayed) {
        if (onPageClosed) onPageClosed();
        return;
    }
    page->pendingCloseCallback = std::move(onPageClosed);
    // A second hide of the same page only replaces the callback.
    if (page->isHiding) return;
    // Flag and callback are both set before the animation starts, so a page that reports itself
    // closed from inside PlayHideAnimation finds them ready.
    page->isHiding = true;
    if (auto* raycaster = page->graphicRaycaster.Get()) raycaster->SetEnabled(false);
    page->PlayHideAnimation();
}

UIPage* UIController::GetPage(std::type_index pageClass) { return Find(pageClass); }

void UIController::OnPageOpened(UIPage* page) {
    if (!page) return;
    onPageOpenedEvent.Invoke(page, std::type_index(typeid(*page)));
}

void UIController::OnPageClosed(UIPage* page) {
    // A hide that ShowPage called off (or that never was asked for) closes nothing.
    if (!page || !page->isHiding) return;
    page->isHiding = false;
    // The callback is taken off the page before any listener runs, so a listener that shows or
    // hides the page again cannot lose or overwrite it. With the flag already cleared, a second
    // report of the same close does nothing.
    SimpleCallback callback = std::move(page->pendingCloseCallback);
    page->pendingCloseCallback = nullptr;
    page->DisableCanvas();
    onPageClosedEvent.Invoke(page, std::type_index(typeid(*page)));
    if (callback) callback();
}

void UIController::OnPopupWindowOpened(IPopupWindow* popupWindow) { onPoupWindowStateChanged.Invoke(popupWindow, true); }

void UIController::OnPopupWindowClosed(IPopupWindow* popupWindow) {
    onPoupWindowStateChanged.Invoke(popupWindow, false);
}

void UIController::SetGameUIInputState(bool state) {
    // Only the raycaster is switched, so the game page stays visible while it ignores input.
    UIPage* page = gamePage.Get();
    if (!page) return;
    if (auto* raycaster = page->graphicRaycaster.Get()) raycaster->SetEnabled(state);
}

void UIController::ResetPages() {
    if (!uiController) return;
    const std::vector<engine::Ref<UIPage>> snapshot = pages;
    for (const auto& ref : snapshot) {
        // Read afresh on each turn, since unloading one page may destroy another.
        UIPage* page = ref.Get();
        if (page && page->isPageDisplayed) page->Unload();
    }
}

engine::Vector3 UIController::FixUIElementToWorld(const engine::Transform* target, const engine::Vector3& offset) {
    engine::Camera* camera = mainCamera.Get();
    if (!camera || !target) return engine::Vector3::zero;
    engine::Vector3 p = target->position() + offset;
    const engine::Vector3 f = camera->transform()->forward();
    const engine::Vector3 c = camera->transform()->position();
    // A point behind the plane one unit in front of the camera is moved onto it, because points
    // behind a camera project mirrored. With the camera at the origin facing +z, (2, 0, -3) gives
    // d = -4 and becomes (2, 0, 1).
    const float d = engine::Vector3::Dot(f, p - (c + f));
    if (d < 0.0f) p = p - f * d;
    const engine::Vector3 s = camera->WorldToScreenPoint(p);
    return {s.x, s.y, 0.0f};
}

}  // namespace Vornay
