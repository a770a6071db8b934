#pragma once
// The full-screen cover that hides scene changes: shown, the thing behind swapped, then hidden.
// One panel: the first child of the page controller that carries one, else a plain black fade
// built at run time. All its animations run in unscaled time, so it works while paused.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Modules/UIManager/DummyOverlayPanel.h"
#include "game/Modules/UIManager/IOverlayPanel.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class UIController;

class Overlay {
public:
    static constexpr const char* TEMP_OVERLAY_NAME = "[TEMP OVERLAY]";
    static constexpr int TEMP_OVERLAY_SORTING_ORDER = 999;

    // Finds or builds the panel, initialises it and switches it off.
    static void Initialise(UIController* uiController);
    // Switches the panel on and animates it to covering.
    static void Show(float duration, SimpleCallback onCompleted = nullptr);
    // Animates it to uncovered, then switches it off and calls back.
    static void Hide(float duration, SimpleCallback onCompleted = nullptr);
    // Stops the panel and forgets it.
    static void Clear();

    // The current panel; null before Initialise and after Clear.
    [[nodiscard]] static IOverlayPanel* Panel();
    // The instance id of the controller that set the panel up (0 when none).
    [[nodiscard]] static int OwnerId() { return ownerId; }

private:
    static void SetPanel(engine::Component* authored, std::shared_ptr<DummyOverlayPanel> built);

    static inline engine::Ref<engine::Component> authoredPanel;
    static inline std::shared_ptr<DummyOverlayPanel> builtPanel;
    static inline int ownerId = 0;
    static const bool resetHookRegistered;
};

}  // namespace Vornay
