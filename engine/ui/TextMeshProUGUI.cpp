/*
 * Applies ENGINE_COMPONENT to TextMeshProUGUI, which adds nothing to its base.
 */
#include "engine/ui/TextMeshProUGUI.h"

#include "engine/assets/Registration.h"

namespace engine {

ENGINE_COMPONENT(TextMeshProUGUI);

}  // namespace engine
