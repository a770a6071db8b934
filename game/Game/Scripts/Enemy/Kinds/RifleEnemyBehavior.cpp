/*
 * Registers the rifle enemy as a component; its behaviour stands in the header.
 */
#include "game/Game/Scripts/Enemy/Kinds/RifleEnemyBehavior.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_COMPONENT(RifleEnemyBehavior);

}  // namespace Vornay
