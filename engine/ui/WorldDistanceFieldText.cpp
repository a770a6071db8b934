/*
 * Registers WorldDistanceFieldText as an engine component; the class comes from its header.
 */
#include "engine/ui/WorldDistanceFieldText.h"

#include "engine/assets/Registration.h"

namespace engine {

ENGINE_COMPONENT(WorldDistanceFieldText);

}  // namespace engine
