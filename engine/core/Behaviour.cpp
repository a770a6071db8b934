/*
 * Forwards a component's enabled switch, routines and named calls to the Engine, Routines and
 * Invoker, passing itself as the owner so that they can be stopped together.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Invoker.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    // Setting the current value again ends here, so the engine hears of real changes only.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Engine::Get().OnComponentEnabledChanged(this);
}

Coroutine Behaviour::StartCoroutine(Routine routine) { return Routines::Start(std::move(routine), this); }

void Behaviour::StopCoroutine(const Coroutine& routine) { Routines::Stop(routine); }

void Behaviour::StopAllCoroutines() { Routines::StopAll(this); }

// Shares Schedule with InvokeRepeating; a single call passes 0 as the repeat interval.
void Behaviour::Invoke(std::string_view method, float delay) { Invoker::Schedule(this, method, delay, 0.0f); }

void Behaviour::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    Invoker::Schedule(this, method, delay, repeatRate);
}

void Behaviour::CancelInvoke(std::string_view method) { Invoker::Cancel(this, method); }

void Behaviour::CancelInvoke() { Invoker::CancelAll(this); }

bool Behaviour::IsInvoking(std::string_view method) const { return Invoker::IsScheduled(this, method); }

bool Behaviour::IsInvoking() const { return Invoker::IsScheduled(this); }

}  // namespace engine
