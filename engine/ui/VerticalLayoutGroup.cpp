/*
 * Registers VerticalLayoutGroup as an engine component; the class comes from its header.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/assets/Registration.h"

namespace engine {

ENGINE_COMPONENT(VerticalLayoutGroup);

}  // namespace engine
