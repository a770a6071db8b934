#pragma once
// The registry of distance-toggled objects and the routine that tests them against the player
// once a frame. The list always exists; nothing starts the routine unless Initialise is called.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/Game/Scripts/Tutorial/IDistanceToggle.h"

namespace Vornay {

class DistanceToggle {
public:
    static void AddObject(IDistanceToggle* toggle);
    // Unknown objects leave the list and its count as they were.
    static void RemoveObject(IDistanceToggle* toggle);
    static void Initialise(engine::Transform* player);
    static void Enable() { isActive = true; }
    static void Disable() { isActive = false; }
    static void Unload();
    [[nodiscard]] static bool IsActive() { return isActive; }
    [[nodiscard]] static int Count() { return distanceTogglesCount; }
    [[nodiscard]] static bool Contains(const IDistanceToggle* toggle);
    // One pass of the range test (the routine runs it every frame while active).
    static void UpdateToggles();

private:
    static engine::Routine UpdateRoutine();

    static inline std::vector<IDistanceToggle*> distanceToggles;
    static inline int distanceTogglesCount = 0;
    static inline bool isActive = false;
    static inline engine::Ref<engine::Transform> playerTransform;
    static inline engine::Coroutine updateCoroutine;
};

}  // namespace Vornay
