/*
 * Registers the text component; its accessors and fields are inline in the header.
 */
#include "engine/render/TextMesh.h"

#include "engine/assets/Registration.h"

namespace engine {

ENGINE_COMPONENT(TextMesh);

}  // namespace engine
