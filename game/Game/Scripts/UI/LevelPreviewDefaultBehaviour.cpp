#include "game/Game/Scripts/UI/LevelPreviewDefaultBehaviour.h"

#include "engine/assets/Registration.h"
#include "game/Game/Scripts/UI/LevelPreviewBossBehaviour.h"
#include "game/Game/Scripts/UI/LevelPreviewSimpleBehaviour.h"

namespace Vornay {

ENGINE_COMPONENT(LevelPreviewDefaultBehaviour);
ENGINE_COMPONENT(LevelPreviewBossBehaviour);
ENGINE_COMPONENT(LevelPreviewSimpleBehaviour);

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}
}  // namespace

void LevelPreviewDefaultBehaviour::Activate(bool) {
    Show(selectedImage, true);
    Show(circleDefaultImage, true);
    Show(circleLockedImage, false);
}

void LevelPreviewDefaultBehaviour::Lock() {
    Show(circleLockedImage, true);
    Show(circleDefaultImage, false);
    Show(selectedImage, false);
}

void LevelPreviewDefaultBehaviour::Complete() {
    Show(circleDefaultImage, true);
    Show(selectedImage, false);
    Show(circleLockedImage, false);
}

}  // namespace Vornay
