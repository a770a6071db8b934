/*
 * Registers the invisible pointer target as an engine component.
 */
#include "game/Scripts/UI/Buttons/RaycastGraphics.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_COMPONENT(RaycastGraphics);

}  // namespace Vornay
