/*
 * Looks up the tutorial's save object by the key SaveName builds.
 */
#include "game/Game/Scripts/Tutorial/SavedTutorial.h"

#include "game/Modules/SaveModule/SaveController.h"

namespace Vornay {

void SavedTutorial::LoadSave() { saveData = SaveController::GetSaveObject<TutorialBaseSave>(SaveName(TutorialID())); }

}  // namespace Vornay
