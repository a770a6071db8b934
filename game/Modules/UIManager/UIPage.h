#pragma once
// Base of every screen of the main canvas: its own canvas and raycaster, the displayed flag, and
// the show / hide animations a page defines. A page ends its show animation with
// UIController::OnPageOpened(this) and its hide animation with UIController::OnPageClosed(this).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class UIPage : public engine::Behaviour {
public:
    // The page's one-time set-up.
    virtual void Initialise() = 0;
    // Must end with UIController::OnPageOpened(this).
    virtual void PlayShowAnimation() = 0;
    // Must end with UIController::OnPageClosed(this).
    virtual void PlayHideAnimation() = 0;
    // Called just before the show animation.
    virtual void OnShowPage() {}
    // Hidden at once: no event, no callback.
    virtual void Unload();

    void CacheComponents();
    void EnableCanvas();
    void DisableCanvas();

    [[nodiscard]] bool IsPageDisplayed() const { return isPageDisplayed; }
    void SetIsPageDisplayed(bool value) { isPageDisplayed = value; }
    [[nodiscard]] engine::Canvas* Canvas() const { return canvas.Get(); }
    [[nodiscard]] engine::GraphicRaycaster* GraphicRaycaster() const { return graphicRaycaster.Get(); }
    // Between HidePage and the page's OnPageClosed.
    [[nodiscard]] bool IsHiding() const { return isHiding; }

protected:
    bool isPageDisplayed = false;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;

private:
    friend class UIController;
    // The hide in progress and the callback that waits for it; each page has its own, so hiding
    // two pages at once loses neither callback.
    bool isHiding = false;
    SimpleCallback pendingCloseCallback;
};

}  // namespace Vornay
