/*
 * Registers the particle settings class with the engine's asset system.
 */
#include "game/Scripts/UI/Particles/UIParticleSettings.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_ASSET(UIParticleSettings);

}  // namespace Vornay
