#include "game/Game/Scripts/UI/LevelProgressionPanel.h"

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/GameSettings.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/LevelSystem/LevelsDatabase.h"
#include "game/Game/Scripts/UI/LevelTypeSettings.h"
#include "game/Modules/Tween/Cases/UITweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(LevelProgressionPanel);

namespace {
constexpr float kFadeTime = 0.3f;

void SetWorldSprite(engine::Image* image, const WorldData* world, engine::Sprite* fallback) {
    if (!image || !world) return;
    image->SetSprite(world->previewSprite ? world->previewSprite : fallback);
}
}  // namespace

void LevelProgressionPanel::Initialise() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    levelsDatabase = LevelController::LevelsDatabase();
    levelSettings = LevelController::LevelSettings();
}

void LevelProgressionPanel::LoadPanel() {
    if (!levelsDatabase) levelsDatabase = LevelController::LevelsDatabase();
    if (!levelSettings) levelSettings = LevelController::LevelSettings();
    const int w = ActiveRoom::CurrentWorldIndex();
    const int c = ActiveRoom::CurrentLevelIndex();
    const int n = levelsDatabase ? static_cast<int>(levelsDatabase->worlds.size()) : 0;
    WorldData* world = n > 0 ? levelsDatabase->GetWorld(w) : nullptr;
    // The catalogue wraps its worlds, so the last one has no next.
    const int position = n > 0 ? ((w % n) + n) % n : 0;
    WorldData* nextWorld = world && position < n - 1 ? levelsDatabase->GetWorld(w + 1) : nullptr;

    for (PreviewCase& preview : previewCases) preview.Reset();
    if (engine::RectTransform* arrow = arrowRectTransform.Get()) arrow->SetParent(transform(), false);

    if (!world) {
        previewCases.clear();
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    engine::Sprite* fallback = levelSettings ? levelSettings->defaultWorldSprite : nullptr;
    SetWorldSprite(currentWorldImage.Get(), world, fallback);
    if (engine::GameObject* next = nextWorldObject.Get()) {
        if (nextWorld) SetWorldSprite(nextWorldImage.Get(), nextWorld, fallback);
        next->SetActive(nextWorld != nullptr);
    }

    previewCases.clear();
    previewCases.reserve(world->levels.size());
    engine::Transform* container = levelPreviewContainer.Get();
    for (std::size_t i = 0; i < world->levels.size(); ++i) {
        const LevelData& level = world->levels[i];
        const LevelTypeSettings* settings = levelSettings ? levelSettings->GetLevelSettings(level.type) : nullptr;
        Pool* pool = settings ? settings->PreviewPool() : nullptr;
        // A level type without settings has no preview.
        if (!pool) continue;
        engine::GameObject* previewObject = pool->GetPooledObject(true);
        if (!previewObject) continue;
        engine::Transform* t = previewObject->transform();
        t->SetParent(container, false);
        t->SetLocalPosition(engine::Vector3::zero);
        t->SetLocalRotation(engine::Quaternion::identity);
        t->SetLocalScale(engine::Vector3::one);
        t->SetAsLastSibling();
        previewCases.emplace_back(previewObject, settings);
        LevelPreviewBaseBehaviour* behaviour = previewCases.back().PreviewBehaviour();
        const int index = static_cast<int>(i);
        if (index < c) {
            if (behaviour) behaviour->Complete();
        } else if (index == c) {
            if (behaviour) behaviour->Activate(true);
            if (engine::RectTransform* arrow = arrowRectTransform.Get()) {
                arrow->SetParent(t, false);
                arrow->SetLocalPosition(engine::Vector3::zero);
                arrow->SetLocalRotation(engine::Quaternion::identity);
                arrow->SetLocalScale(engine::Vector3::one);
            }
        } else if (behaviour) {
            behaviour->Lock();
        }
    }
    if (engine::GameObject* next = nextWorldObject.Get()) next->transform()->SetAsLastSibling();
}

void LevelProgressionPanel::Fade(float target) {
    TweenExtensions::KillActive(fadeTweenCase);
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        fadeTweenCase = UITweenCases::DOFade(group, target, kFadeTime)->SetEasing(Ease::Type::CircIn);
    }
}

void LevelProgressionPanel::Show() { Fade(1.0f); }

void LevelProgressionPanel::Hide() { Fade(0.0f); }

}  // namespace Vornay
