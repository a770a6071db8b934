/*
 * Switches a level preview between current, locked and completed by toggling three objects. Each
 * method sets all three, so a reused preview keeps nothing from its previous state.
 */
#include "game/Game/Scripts/UI/LevelPreviewDefaultBehaviour.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/UI/ScreenObjects.h"
#include "game/Game/Scripts/UI/LevelPreviewBossBehaviour.h"
#include "game/Game/Scripts/UI/LevelPreviewSimpleBehaviour.h"

namespace Vornay {

ENGINE_COMPONENT(LevelPreviewDefaultBehaviour);
// These two types have only headers, so their registration is placed here.
ENGINE_COMPONENT(LevelPreviewBossBehaviour);
ENGINE_COMPONENT(LevelPreviewSimpleBehaviour);

void LevelPreviewDefaultBehaviour::Activate(bool) {
    ShowObject(selectedImage, true);
    ShowObject(circleDefaultImage, true);
    ShowObject(circleLockedImage, false);
}

void LevelPreviewDefaultBehaviour::Lock() {
    ShowObject(circleLockedImage, true);
    ShowObject(circleDefaultImage, false);
    ShowObject(selectedImage, false);
}

void LevelPreviewDefaultBehaviour::Complete() {
    ShowObject(circleDefaultImage, true);
    ShowObject(selectedImage, false);
    ShowObject(circleLockedImage, false);
}

}  // namespace Vornay
