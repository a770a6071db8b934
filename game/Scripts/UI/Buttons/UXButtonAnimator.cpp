/*
 * Registers the animator-authored button as its own component type.
 */
#include "game/Scripts/UI/Buttons/UXButtonAnimator.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_COMPONENT(UXButtonAnimator);

}  // namespace Vornay
