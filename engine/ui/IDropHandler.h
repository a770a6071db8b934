#pragma once
// Receives pointer events: a drag ended over this object.

namespace engine {

class PointerEventData;

class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace engine
