/*
 * Ties a preview object to the settings it was made from, with its components looked up in
 * advance.
 */
#pragma once
// One preview on the level strip and the level type it came from.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/Game/Scripts/UI/LevelPreviewBaseBehaviour.h"

namespace Vornay {

class LevelTypeSettings;

class PreviewCase {
public:
    PreviewCase(engine::GameObject* caseObject, const LevelTypeSettings* levelTypeSettings);

    void Reset();

    [[nodiscard]] engine::GameObject* CaseObject() const { return caseObject.Get(); }
    [[nodiscard]] engine::RectTransform* RectTransform() const { return rectTransform.Get(); }
    [[nodiscard]] LevelPreviewBaseBehaviour* PreviewBehaviour() const { return previewBehaviour.Get(); }
    // Both this type and the member's are written with the namespace because the accessor's own
    // name hides the class name in this scope.
    [[nodiscard]] const Vornay::LevelTypeSettings* LevelTypeSettings() const { return levelTypeSettings; }

private:
    engine::Ref<engine::GameObject> caseObject;
    // Not owned: the settings must outlive this case.
    const Vornay::LevelTypeSettings* levelTypeSettings = nullptr;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<LevelPreviewBaseBehaviour> previewBehaviour;
};

}  // namespace Vornay
