/*
 * Registers the button that raises its own click event.
 */
#include "game/Scripts/UI/Buttons/UXButton.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_COMPONENT(UXButton);

}  // namespace Vornay
