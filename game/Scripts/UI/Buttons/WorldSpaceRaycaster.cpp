/*
 * Keeps static state shared by the whole scene: the listed world-space buttons and the one being
 * held. Raycast picks the nearest listed button under the pointer, presses it and stores it in
 * pressedButton; OnPointerUp later releases that same button, wherever the pointer is by then.
 */
#include "game/Scripts/UI/Buttons/WorldSpaceRaycaster.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "game/Scripts/UI/Buttons/WorldSpaceButton.h"

namespace Vornay {

// The value itself is only a vehicle: its initializer registers a reset handler at static
// initialization, so that neither the list nor the held button survives an engine reset.
const bool WorldSpaceRaycaster::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] {
        buttons.clear();
        pressedButton = nullptr;
    });
    return true;
}();

void WorldSpaceRaycaster::AddWorldSpaceButton(WorldSpaceButton* button) {
    if (!button) return;
    // Entries whose button is gone are pruned here and on removal, which keeps the list from
    // growing with empty refs.
    std::erase_if(buttons, [](const engine::Ref<WorldSpaceButton>& r) { return !r; });
    if (std::find(buttons.begin(), buttons.end(), engine::Ref<WorldSpaceButton>(button)) != buttons.end()) return;
    buttons.emplace_back(button);
}

void WorldSpaceRaycaster::RemoveWorldSpaceButton(WorldSpaceButton* button) {
    std::erase_if(buttons, [button](const engine::Ref<WorldSpaceButton>& r) { return !r || r.Get() == button; });
}

bool WorldSpaceRaycaster::Raycast(engine::PointerEventData& eventData) {
    if (buttons.empty()) return false;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Debug::LogError("[WorldSpaceRaycaster] No main camera to cast pointer rays from.");
        return false;
    }
    const engine::Ray ray = camera->ScreenPointToRay({eventData.position.x, eventData.position.y, 0.0f});
    const engine::Vector3 eye = camera->transform()->position();
    // Cleared before the search, so a ray that hits nothing leaves no button held.
    pressedButton = nullptr;
    float best = std::numeric_limits<float>::max();
    // A button may go away while another is pressed; walk a copy.
    const std::vector<engine::Ref<WorldSpaceButton>> listed = buttons;
    for (const auto& ref : listed) {
        WorldSpaceButton* button = ref.Get();
        if (!button || !button->Raycast(ray)) continue;
        // Distance is taken to the button's own position, not to the hit point; on a tie the
        // button listed first wins.
        const float d = engine::Vector3::Distance(button->transform()->position(), eye);
        if (d < best) {
            best = d;
            pressedButton = button;
        }
    }
    WorldSpaceButton* pressed = pressedButton.Get();
    if (!pressed) return false;
    pressed->Press(eventData);
    return true;
}

void WorldSpaceRaycaster::OnPointerUp(engine::PointerEventData& eventData) {
    WorldSpaceButton* pressed = pressedButton.Get();
    if (!pressed) return;
    // Cleared before Release, so code run by the click already sees no held button, and a second
    // pointer-up does nothing.
    pressedButton = nullptr;
    pressed->Release(eventData);
}

}  // namespace Vornay
