#pragma once
// A running state machine as its owner sees it.

namespace Vornay {

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual void StartMachine() = 0;
    virtual void StopMachine() = 0;
    // The current state as a plain enumeration value.
    virtual int GetCurentState() const = 0;
};

}  // namespace Vornay
