/*
 * Schedules one delayed call on Awake that activates the listed objects, and kills it on
 * destruction.
 */
#include "game/Game/Scripts/LevelSystem/ObjectEnabler.h"

#include "engine/assets/Registration.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(ObjectEnabler);

void ObjectEnabler::Awake() {
    // Holds a handle instead of a bare this, so a call that outlives the component finds null and
    // does nothing.
    auto enable = [self = engine::Ref<ObjectEnabler>(this)] {
        ObjectEnabler* enabler = self.Get();
        if (!enabler) return;
        for (const auto& object : enabler->objects) {
            if (engine::GameObject* go = object.Get()) go->SetActive(true);
        }
    };
    enableTween = Tween::DelayedCall(delay, enable);
}

void ObjectEnabler::OnDestroy() {
    TweenExtensions::KillActive(enableTween);
}

}  // namespace Vornay
