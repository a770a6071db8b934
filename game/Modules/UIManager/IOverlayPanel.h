#pragma once
// The cover the overlay shows: animated to covering and back, switched on and off as a whole.

#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class IOverlayPanel {
public:
    virtual ~IOverlayPanel() = default;
    virtual void Initialise() = 0;
    // Stops the running animation and releases what the panel built.
    virtual void Clear() = 0;
    virtual void Show(float duration, SimpleCallback onCompleted) = 0;
    virtual void Hide(float duration, SimpleCallback onCompleted) = 0;
    // Off: draws nothing and blocks no input.
    virtual void SetState(bool state) = 0;
};

}  // namespace Vornay
