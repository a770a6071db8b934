/*
 * Looks up the rect and the preview behaviour of a strip object once, at construction, and
 * initialises that behaviour. With no object both stay empty, and Reset, which just deactivates
 * the object, does nothing.
 */
#include "game/Game/Scripts/UI/PreviewCase.h"

namespace Vornay {

PreviewCase::PreviewCase(engine::GameObject* object, const Vornay::LevelTypeSettings* settings)
    : caseObject(object), levelTypeSettings(settings) {
    if (!object) return;
    rectTransform = dynamic_cast<engine::RectTransform*>(object->transform());
    previewBehaviour = object->GetComponent<LevelPreviewBaseBehaviour>();
    if (LevelPreviewBaseBehaviour* preview = previewBehaviour.Get()) preview->Initialise();
}

void PreviewCase::Reset() {
    if (engine::GameObject* object = caseObject.Get()) object->SetActive(false);
}

}  // namespace Vornay
