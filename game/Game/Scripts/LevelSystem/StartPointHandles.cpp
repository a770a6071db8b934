/*
 * Registers StartPointHandles as an engine component; the class has no other out-of-line code.
 */
#include "game/Game/Scripts/LevelSystem/StartPointHandles.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_COMPONENT(StartPointHandles);

}  // namespace Vornay
