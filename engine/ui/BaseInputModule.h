#pragma once
// Turns device input into UI events for the event system on the same object.

#include <vector>

#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class EventSystem;
class GameObject;
class PointerEventData;

class BaseInputModule : public UIBehaviour {
public:
    virtual void Process() = 0;
    [[nodiscard]] virtual bool IsPointerOverGameObject(int pointerId) const = 0;
    [[nodiscard]] EventSystem* eventSystem() const;

protected:
    [[nodiscard]] static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    // Sends exit to the objects the pointer left and enter to the ones it moved onto, up to (not
    // including) the ancestor they share.
    static void HandlePointerExitAndEnter(PointerEventData& eventData, GameObject* newEnterTarget);
    [[nodiscard]] static GameObject* FindCommonRoot(GameObject* a, GameObject* b);
};

}  // namespace engine
