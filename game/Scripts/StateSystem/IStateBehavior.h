#pragma once
// What a state machine asks of each state.

#include "engine/core/Event.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class IStateBehavior {
public:
    virtual ~IStateBehavior() = default;
    virtual void OnUpdate() = 0;
    virtual void OnEnd() = 0;
    virtual void OnStart() = 0;
    // Returns the token that unsubscribes.
    virtual engine::EventToken SubscribeOnFinish(SimpleCallback callback) = 0;
    virtual void UnsubscribeFromFinish(engine::EventToken token) = 0;
};

}  // namespace Vornay
