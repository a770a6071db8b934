/*
 * Applies ENGINE_COMPONENT to TextMeshPro, whose class sits in its header.
 */
#include "engine/ui/TextMeshPro.h"

#include "engine/assets/Registration.h"

namespace engine {

ENGINE_COMPONENT(TextMeshPro);

}  // namespace engine
