#pragma once
// Fits registered rects to the device's safe area (notches, rounded corners, system bars), once
// when the page controller initialises its pages, whenever a rect registers, and whenever the
// screen reports a change of size, safe area or orientation.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2Int.h"
#include "engine/ui/RectTransform.h"

namespace Vornay {

class NotchSaveArea {
public:
    std::vector<engine::Ref<engine::RectTransform>> safePanels;
    // Off: that axis keeps the whole screen.
    bool conformX = true;
    bool conformY = true;

    // Becomes the instance, registers the authored panels and applies the safe area if it changed.
    void Initialise();

    static void RegisterRectTransform(engine::RectTransform* rectTransform);
    // Applies when the safe area, screen size or orientation changed since the last time, or when
    // forced.
    static void Refresh(bool forceRefresh = false);
    // Forgets the instance, the registered rects and what was last applied (scene end).
    static void Clear();

    [[nodiscard]] static NotchSaveArea* Instance() { return notchSaveArea; }
    [[nodiscard]] static const engine::Rect& LastSafeArea() { return lastSafeArea; }

    template <class V>
    void Fields(V& v) {
        v("safePanels", safePanels);
        v("conformX", conformX);
        v("conformY", conformY);
    }

private:
    void ApplySafeArea(engine::Rect area);

    static inline NotchSaveArea* notchSaveArea = nullptr;
    static inline std::vector<engine::Ref<engine::RectTransform>> registeredTransforms;
    static inline engine::Rect lastSafeArea{0.0f, 0.0f, 0.0f, 0.0f};
    static inline engine::Vector2Int lastScreenSize{0, 0};
    static inline engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::AutoRotation;
    static inline engine::EventToken screenChangedToken = 0;
    static const bool resetHookRegistered;
};

}  // namespace Vornay
