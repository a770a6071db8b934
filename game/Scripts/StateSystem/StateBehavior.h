#pragma once
// Base of concrete states; T is the owner (an enemy).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/Scripts/StateSystem/IStateBehavior.h"

namespace Vornay {

template <class T>
class StateBehavior : public IStateBehavior {
public:
    explicit StateBehavior(T* target) : Target(target) {}

    void OnStart() override {}
    void OnEnd() override {}
    void OnUpdate() override {}

    engine::EventToken SubscribeOnFinish(SimpleCallback callback) override { return OnFinished.Add(std::move(callback)); }
    void UnsubscribeFromFinish(engine::EventToken token) override { OnFinished.Remove(token); }

    // The owner's world position.
    [[nodiscard]] engine::Vector3 Position() const { return Target->transform()->position(); }

    T* Target;
    SimpleEvent OnFinished;

protected:
    // A state calls this when its work is done.
    void InvokeOnFinished() { OnFinished.Invoke(); }
};

}  // namespace Vornay
