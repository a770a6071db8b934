/*
 * Starts a coroutine on each enable that waits out the delay and then deactivates the object, so
 * each activation begins a fresh countdown.
 */
#include "game/Scripts/Utils/DelayedObjectDisabler.h"

#include "engine/assets/Registration.h"
#include "engine/core/GameObject.h"

namespace Vornay {

ENGINE_COMPONENT(DelayedObjectDisabler);

void DelayedObjectDisabler::OnEnable() { StartCoroutine(DisableAfterDelay()); }

engine::Routine DelayedObjectDisabler::DisableAfterDelay() {
    co_await engine::WaitForSeconds(delay);
    gameObject()->SetActive(false);
}

}  // namespace Vornay
