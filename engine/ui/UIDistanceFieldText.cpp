/*
 * Applies ENGINE_COMPONENT to UIDistanceFieldText, which adds nothing to its base.
 */
#include "engine/ui/UIDistanceFieldText.h"

#include "engine/assets/Registration.h"

namespace engine {

ENGINE_COMPONENT(UIDistanceFieldText);

}  // namespace engine
