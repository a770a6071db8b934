/*
 * Registers the component and exempts its game object from scene unloading.
 */
#include "game/publisher/AdsBreak.h"

#include "engine/assets/Registration.h"

namespace Ostrel {

ENGINE_COMPONENT(Ostrel::AdsBreak);

void AdsBreak::Awake() { DontDestroyOnLoad(gameObject()); }

}  // namespace Ostrel
