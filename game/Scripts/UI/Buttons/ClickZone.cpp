/*
 * Keeps one zone in a static reference, which the static Open and Close show or hide. Each acts
 * only on a real change of state, then reports it to the callback.
 */
#include "game/Scripts/UI/Buttons/ClickZone.h"

#include "engine/assets/Registration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Vornay {

ENGINE_COMPONENT(ClickZone);

// The statics outlive any one zone, so a hook clears them on an engine reset.
const bool ClickZone::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] {
        instance = nullptr;
        onZoneClick = nullptr;
        isOpened = false;
    });
    return true;
}();

void ClickZone::Awake() {
    instance = this;
    isOpened = false;
    gameObject()->SetActive(false);
}

void ClickZone::OnDestroy() {
    if (!instance) isOpened = false;
}

void ClickZone::Open() {
    ClickZone* zone = instance.Get();
    if (!zone || isOpened) return;
    zone->gameObject()->SetActive(true);
    // Set before the callback runs, so an Open from inside it does nothing.
    isOpened = true;
    if (onZoneClick) onZoneClick(true);
}

void ClickZone::Close() {
    ClickZone* zone = instance.Get();
    if (!zone || !isOpened) return;
    zone->gameObject()->SetActive(false);
    isOpened = false;
    if (onZoneClick) onZoneClick(false);
}

}  // namespace Vornay
