/*
 * Keeps a single throttle alive across scene loads and lets any caller ask it, through a static
 * call, whether a touch may be accepted.
 */
#include "game/publisher/TouchManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Clock.h"

namespace Ostrel {

ENGINE_COMPONENT(Ostrel::TouchManager);

void TouchManager::Awake() {
    if (!instance) {
        instance = this;
    } else if (instance.Get() != this) {
        // The newcomer goes with its whole game object, and returning here keeps it from being
        // marked as persistent.
        Destroy(gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
}

bool TouchManager::isTouchAllowed() {
    TouchManager* throttle = instance.Get();
    return throttle ? throttle->IsTouchAllowedHere() : true;
}

bool TouchManager::IsTouchAllowedHere() {
    const double now = engine::Clock::RealtimeSinceStartup();
    // A refused touch does not move the time.
    if (lastClickDateTime && now - *lastClickDateTime <= AllowedClickDelaySeconds) return false;
    lastClickDateTime = now;
    return true;
}

}  // namespace Ostrel
