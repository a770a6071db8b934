#pragma once
// One object under a pointer, found by a raycaster.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class BaseRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    // From the camera along the ray (0 on overlay canvases).
    float distance = 0.0f;
    // Position in the raycaster's results.
    float index = 0.0f;
    // Drawing order of the graphic hit (higher is on top).
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    int displayIndex = 0;

    [[nodiscard]] bool isValid() const { return gameObject.Get() != nullptr && module.Get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
