#pragma once
// Presses world-space buttons from pointer events: the nearest enabled button (to the camera)
// whose collider the main camera's ray through the pointer hits.

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class PointerEventData;
}

namespace Vornay {

class WorldSpaceButton;

class WorldSpaceRaycaster {
public:
    // A button already listed is ignored.
    static void AddWorldSpaceButton(WorldSpaceButton* button);
    static void RemoveWorldSpaceButton(WorldSpaceButton* button);

    // True when a button was hit; it gets pointer-down and is held until OnPointerUp.
    static bool Raycast(engine::PointerEventData& eventData);
    // Releases the held button (pointer-up, then click).
    static void OnPointerUp(engine::PointerEventData& eventData);

    [[nodiscard]] static const std::vector<engine::Ref<WorldSpaceButton>>& Buttons() { return buttons; }
    [[nodiscard]] static WorldSpaceButton* PressedButton() { return pressedButton.Get(); }

private:
    static inline std::vector<engine::Ref<WorldSpaceButton>> buttons;
    static inline engine::Ref<WorldSpaceButton> pressedButton;
    static const bool resetHookRegistered;
};

}  // namespace Vornay
