/*
 * Applies the component registration macro to HorizontalLayoutGroup and does nothing else.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/assets/Registration.h"

namespace engine {

ENGINE_COMPONENT(HorizontalLayoutGroup);

}  // namespace engine
