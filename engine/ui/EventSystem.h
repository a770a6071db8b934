#pragma once
// Dispatches pointer input to the UI: the current event system (the first enabled one) runs its
// input module once per frame, before Update.

#include <vector>

#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class BaseInputModule;
class PointerEventData;

class EventSystem : public UIBehaviour {
public:
    [[nodiscard]] static EventSystem* current();
    static void SetCurrent(EventSystem* eventSystem);

    // Pixels a pointer must move from its press before a drag begins.
    [[nodiscard]] int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int value) { pixelDragThreshold_ = value; }

    // Asks every enabled raycaster and orders the results top-most first.
    void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Whether the pointer (any pointer for a negative id) is over a UI object.
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId = -1) const;

    // The first active input module on this object.
    [[nodiscard]] BaseInputModule* currentInputModule() const;
    // Runs the input module (the UI step calls it).
    void Process();

    template <class V>
    void Fields(V& v) {
        v("pixelDragThreshold", pixelDragThreshold_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int pixelDragThreshold_ = 10;
};

}  // namespace engine
