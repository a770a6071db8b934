#pragma once
// Receives pointer events: a press began on something this object may drag.

namespace engine {

class PointerEventData;

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
