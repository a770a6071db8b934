/*
 * Registers the abstract floating text behaviour as an engine component.
 */
#include "game/ExtraComponents/FloatingText/FloatingTextBaseBehaviour.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_COMPONENT(FloatingTextBaseBehaviour);

}  // namespace Vornay
