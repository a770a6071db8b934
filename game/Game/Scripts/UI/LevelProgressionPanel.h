#pragma once
// The main menu's strip of the current world's levels: completed, current (with the arrow) and
// locked, between the current world's and the next world's pictures.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Game/Scripts/UI/PreviewCase.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class GameSettings;
class LevelsDatabase;
class LevelTypeSettings;

class LevelProgressionPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> levelPreviewContainer;
    engine::Ref<engine::GameObject> currentWorldObject;
    engine::Ref<engine::Image> currentWorldImage;
    engine::Ref<engine::GameObject> nextWorldObject;
    engine::Ref<engine::Image> nextWorldImage;
    engine::Ref<engine::RectTransform> arrowRectTransform;

    void Initialise();
    void LoadPanel();
    void Show();
    void Hide();

    [[nodiscard]] const std::vector<PreviewCase>& PreviewCases() const { return previewCases; }

    template <class V>
    void Fields(V& v) {
        v("levelPreviewContainer", levelPreviewContainer);
        v("currentWorldObject", currentWorldObject);
        v("currentWorldImage", currentWorldImage);
        v("nextWorldObject", nextWorldObject);
        v("nextWorldImage", nextWorldImage);
        v("arrowRectTransform", arrowRectTransform);
    }

private:
    void Fade(float target);

    LevelsDatabase* levelsDatabase = nullptr;
    GameSettings* levelSettings = nullptr;
    std::vector<PreviewCase> previewCases;
    // Scratch of LoadPanel, kept so that rebuilding the row allocates nothing.
    std::vector<const LevelTypeSettings*> rowSettings;
    std::vector<bool> keptPreviews;
    std::vector<PreviewCase> builtCases;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::shared_ptr<TweenCase> fadeTweenCase;
};

}  // namespace Vornay
