#pragma once
// The UI input module for the touchscreen (the window front end feeds the mouse as a finger):
// each touch is a pointer that presses, drags and releases. A click goes to the object that took
// the press when the release happens over it and no drag of another object took over.

#include <map>
#include <vector>

#include "engine/ui/BaseInputModule.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

struct Touch;

class InputSystemUIInputModule : public BaseInputModule {
public:
    void Process() override;
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId) const override;

protected:
    void OnDisable() override;

private:
    void ProcessTouch(const Touch& touch);
    void ProcessPress(PointerEventData& pointer);
    void ProcessRelease(PointerEventData& pointer, bool canceled);
    void ProcessMove(PointerEventData& pointer);
    void ProcessDrag(PointerEventData& pointer);
    void Raycast(PointerEventData& pointer);

    std::map<int, PointerEventData> pointers_;
    std::vector<RaycastResult> raycastResults_;
};

}  // namespace engine
