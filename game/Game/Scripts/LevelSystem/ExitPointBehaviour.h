#pragma once
// A room exit: registers with the active room when enabled and hands the player to the next room
// once activated and walked into.

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"

namespace Vornay {

class ExitPointBehaviour : public engine::Behaviour {
public:
    virtual void Initialise() {}
    virtual void OnExitActivated() = 0;
    virtual void OnPlayerEnteredExit() = 0;
    virtual void Unload() {}

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider* other) override { CheckPlayer(other); }
    void OnTriggerStay(engine::Collider* other) override { CheckPlayer(other); }

    [[nodiscard]] bool IsExitActivated() const { return isExitActivated; }

protected:
    bool isExitActivated = false;

private:
    void CheckPlayer(engine::Collider* other);
};

}  // namespace Vornay
