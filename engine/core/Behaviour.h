#pragma once
// A component with an `enabled` switch, routines and delayed calls by method name.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour : public Component {
public:
    [[nodiscard]] bool enabled() const { return enabled_; }
    // Gates Start, Update, FixedUpdate and LateUpdate; not trigger messages or routines.
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsEnabledSelf() const override { return enabled_; }

    // Runs the routine at once up to its first suspension. Routines stop when this object is
    // deactivated or destroyed, not when it is merely disabled.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Calls a method registered by name (ENGINE_METHOD) after `delay` seconds of scaled time; a
    // delay of 0 runs on a later frame. Duplicates are kept and run in scheduling order.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeatRate);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    [[nodiscard]] bool IsInvoking(std::string_view method) const;
    [[nodiscard]] bool IsInvoking() const;

private:
    bool enabled_ = true;
};

}  // namespace engine
