/*
 * Turns the safe area into anchors, as fractions of the screen, and sets them on a shared list of
 * rects. Initialise makes an object the instance and subscribes to screen changes; each change
 * goes through Refresh, which compares with the recorded values before ApplySafeArea touches a
 * rect.
 */
#include "game/Modules/UIManager/NotchSaveArea.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace Vornay {

const bool NotchSaveArea::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] { Clear(); });
    return true;
}();

void NotchSaveArea::Initialise() {
    // Clear also resets the recorded values, so the Refresh below sees a change even if the screen
    // has stayed the same.
    if (notchSaveArea && notchSaveArea != this) Clear();
    notchSaveArea = this;
    for (const auto& panel : safePanels) {
        if (panel) registeredTransforms.push_back(panel);
    }
    // Token 0 means not subscribed, so a repeated Initialise adds no second handler.
    if (screenChangedToken == 0) screenChangedToken = engine::Screen::changed().Add([] { Refresh(false); });
    Refresh(false);
}

void NotchSaveArea::RegisterRectTransform(engine::RectTransform* rectTransform) {
    if (!rectTransform) return;
    registeredTransforms.emplace_back(rectTransform);
    if (notchSaveArea) notchSaveArea->ApplySafeArea(engine::Screen::safeArea());
}

void NotchSaveArea::Refresh(bool forceRefresh) {
    if (!notchSaveArea) return;
    const engine::Rect area = engine::Screen::safeArea();
    const engine::Vector2Int size{engine::Screen::width(), engine::Screen::height()};
    if (forceRefresh || area != lastSafeArea || size != lastScreenSize ||
        engine::Screen::orientation() != lastOrientation) {
        notchSaveArea->ApplySafeArea(area);
    }
}

void NotchSaveArea::Clear() {
    if (screenChangedToken != 0) engine::Screen::changed().Remove(screenChangedToken);
    screenChangedToken = 0;
    notchSaveArea = nullptr;
    registeredTransforms.clear();
    lastSafeArea = engine::Rect(0.0f, 0.0f, 0.0f, 0.0f);
    lastScreenSize = {0, 0};
    lastOrientation = engine::ScreenOrientation::AutoRotation;
}

void NotchSaveArea::ApplySafeArea(engine::Rect area) {
    lastSafeArea = area;
    lastScreenSize = {engine::Screen::width(), engine::Screen::height()};
    lastOrientation = engine::Screen::orientation();

    const float screenWidth = static_cast<float>(lastScreenSize.x);
    const float screenHeight = static_cast<float>(lastScreenSize.y);
    // An axis that does not conform gets the full span, so its anchors come out as 0 and 1.
    if (!conformX) {
        area.x = 0.0f;
        area.width = screenWidth;
    }
    if (!conformY) {
        area.y = 0.0f;
        area.height = screenHeight;
    }
    if (screenWidth <= 0.0f || screenHeight <= 0.0f) return;

    // On a 1000 x 2000 screen, an area at y 60 with height 1900 gives anchors 0.03 and 0.98 on y.
    const engine::Vector2 anchorMin{area.x / screenWidth, area.y / screenHeight};
    const engine::Vector2 anchorMax{(area.x + area.width) / screenWidth, (area.y + area.height) / screenHeight};
    if (anchorMin.x < 0.0f || anchorMin.y < 0.0f || anchorMax.x < 0.0f || anchorMax.y < 0.0f) return;

    // Rects destroyed since they registered are dropped first, so the loop can use each pointer
    // unchecked.
    std::erase_if(registeredTransforms, [](const engine::Ref<engine::RectTransform>& r) { return !r; });
    for (const auto& ref : registeredTransforms) {
        engine::RectTransform* rect = ref.Get();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
    }
}

}  // namespace Vornay
