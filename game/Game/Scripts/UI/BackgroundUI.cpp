/*
 * Registers `BackgroundUI` as a component, with no behaviour of its own.
 */
#include "game/Game/Scripts/UI/BackgroundUI.h"

#include "engine/assets/Registration.h"
#include "engine/render/Sprite.h"

namespace Vornay {

ENGINE_COMPONENT(BackgroundUI);

}  // namespace Vornay
