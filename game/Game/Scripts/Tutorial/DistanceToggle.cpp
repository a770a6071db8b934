/*
 * Keeps a static list of non-owned toggles and, once a frame, tells those whose side of the range
 * has changed that the player entered or left. Initialise must come before AddObject, because it
 * empties the list. Disable pauses the test while the coroutine keeps running; Unload stops the
 * coroutine but leaves the list as it is.
 */
#include "game/Game/Scripts/Tutorial/DistanceToggle.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/Modules/Tween/Tween.h"

namespace Vornay {

namespace {
// The bool exists so that its initialiser runs at static initialisation and adds the reset
// callback.
const bool resetHook = [] {
    engine::Engine::onReset().Add([] { DistanceToggle::Unload(); });
    return true;
}();
}  // namespace

void DistanceToggle::AddObject(IDistanceToggle* toggle) {
    if (!toggle) return;
    distanceToggles.push_back(toggle);
    distanceTogglesCount = static_cast<int>(distanceToggles.size());
}

void DistanceToggle::RemoveObject(IDistanceToggle* toggle) {
    auto it = std::find(distanceToggles.begin(), distanceToggles.end(), toggle);
    if (it != distanceToggles.end()) distanceToggles.erase(it);
    distanceTogglesCount = static_cast<int>(distanceToggles.size());
}

bool DistanceToggle::Contains(const IDistanceToggle* toggle) {
    return std::find(distanceToggles.begin(), distanceToggles.end(), toggle) != distanceToggles.end();
}

void DistanceToggle::Initialise(engine::Transform* player) {
    // Stops a coroutine left from an earlier call, so that two never test the same list.
    Unload();
    playerTransform = player;
    distanceToggles.clear();
    distanceTogglesCount = 0;
    isActive = true;
    updateCoroutine = Tween::InvokeCoroutine(UpdateRoutine());
}

void DistanceToggle::Unload() {
    if (updateCoroutine) Tween::StopCustomCoroutine(updateCoroutine);
    updateCoroutine = {};
    isActive = false;
}

void DistanceToggle::UpdateToggles() {
    engine::Transform* player = playerTransform.Get();
    if (!player) return;
    const engine::Vector3 p = player->position();
    // A toggle may leave the registry from its own callback.
    const std::vector<IDistanceToggle*> snapshot = distanceToggles;
    for (IDistanceToggle* toggle : snapshot) {
        // Contains compares pointers without dereferencing them, so a toggle removed by an earlier
        // callback in this pass is skipped before it is touched.
        if (!Contains(toggle) || !toggle->IsShowing()) continue;
        const engine::Vector3 point = toggle->DistancePointPosition();
        const float dx = point.x - p.x;
        const float dz = point.z - p.z;
        // Squared lengths avoid a root, and height is ignored. With dx 3, dz 4 and a showing
        // distance of 5, 25 <= 25 counts as in range.
        const bool inRange = dx * dx + dz * dz <= toggle->ShowingDistance() * toggle->ShowingDistance();
        // IsVisible serves as the memory of the last side, so a callback comes on a crossing and
        // not on each frame.
        if (inRange && !toggle->IsVisible()) {
            toggle->PlayerEnteredZone();
        } else if (!inRange && toggle->IsVisible()) {
            toggle->PlayerLeavedZone();
        }
    }
}

engine::Routine DistanceToggle::UpdateRoutine() {
    while (true) {
        if (isActive) UpdateToggles();
        co_await engine::NextFrame();
    }
}

}  // namespace Vornay
