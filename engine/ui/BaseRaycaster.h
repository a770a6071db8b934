#pragma once
// Finds what lies under a pointer for the event system; every enabled raycaster is asked.

#include <climits>
#include <vector>

#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class PointerEventData;

class BaseRaycaster : public UIBehaviour {
public:
    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    // The camera pointer rays come from; null for screen-space overlay.
    [[nodiscard]] virtual Camera* eventCamera() const = 0;
    // Between raycasters: the higher priority's results come first.
    [[nodiscard]] virtual int sortOrderPriority() const { return INT_MIN; }
    [[nodiscard]] virtual int renderOrderPriority() const { return INT_MIN; }
    // The top-most raycaster above this one (itself when none).
    [[nodiscard]] BaseRaycaster* rootRaycaster() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
