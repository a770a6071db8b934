/*
 * Enabling and disabling the component form a matching pair of register and remove calls.
 */
#include "game/Game/Scripts/Tutorial/BaseTutorial.h"

#include "game/Game/Scripts/Tutorial/TutorialController.h"

namespace Vornay {

void BaseTutorial::OnEnable() { TutorialController::RegisterTutorial(this); }

void BaseTutorial::OnDisable() { TutorialController::RemoveTutorial(this); }

}  // namespace Vornay
