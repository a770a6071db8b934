/*
 * Builds a tutorial's save key from its id.
 */
#include "game/Game/Scripts/Tutorial/ITutorial.h"

#include "engine/text/Format.h"

namespace Vornay {

std::string ITutorial::SaveName(Vornay::TutorialID id) { return engine::Format(SAVE_IDENTIFIER, id); }

}  // namespace Vornay
