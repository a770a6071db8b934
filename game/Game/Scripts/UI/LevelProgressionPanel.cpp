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

    if (!world) {
        for (PreviewCase& preview : previewCases) preview.Reset();
        previewCases.clear();
        if (engine::RectTransform* arrow = arrowRectTransform.Get()) arrow->SetParent(transform(), false);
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

    // Each level's type settings, null for a type without them (it has no preview).
    rowSettings.clear();
    for (const LevelData& level : world->levels) {
        const LevelTypeSettings* settings = levelSettings ? levelSettings->GetLevelSettings(level.type) : nullptr;
        rowSettings.push_back(settings && settings->PreviewPool() ? settings : nullptr);
    }
    // A preview of the last row that stands where the new row wants one of its level type stays
    // shown: hiding it and taking it back from the pool would only switch the same object off and
    // on. Every other one goes back to its pool first, so that the new row can take it again.
    keptPreviews.assign(previewCases.size(), false);
    std::size_t slot = 0;
    for (const LevelTypeSettings* settings : rowSettings) {
        if (!settings || slot >= previewCases.size()) continue;
        const engine::GameObject* object = previewCases[slot].CaseObject();
        keptPreviews[slot] = previewCases[slot].LevelTypeSettings() == settings && object && object->activeSelf();
        ++slot;
    }
    for (std::size_t k = 0; k < previewCases.size(); ++k) {
        if (!keptPreviews[k]) previewCases[k].Reset();
    }

    engine::Transform* container = levelPreviewContainer.Get();
    engine::Transform* arrowParent = transform();
    int lastSibling = -1;
    slot = 0;
    builtCases.clear();
    for (std::size_t i = 0; i < world->levels.size(); ++i) {
        const LevelTypeSettings* settings = rowSettings[i];
        if (!settings) continue;
        const std::size_t k = slot++;
        const bool kept = k < keptPreviews.size() && keptPreviews[k];
        engine::GameObject* previewObject =
            kept ? previewCases[k].CaseObject() : settings->PreviewPool()->GetPooledObject(true);
        if (!previewObject) continue;
        engine::Transform* t = previewObject->transform();
        t->SetParent(container, false);
        t->SetLocalPosition(engine::Vector3::zero);
        t->SetLocalRotation(engine::Quaternion::identity);
        t->SetLocalScale(engine::Vector3::one);
        // Already after the previous preview: the row's order holds without a move.
        if (!kept || t->GetSiblingIndex() <= lastSibling) t->SetAsLastSibling();
        lastSibling = t->GetSiblingIndex();
        if (kept) {
            builtCases.push_back(previewCases[k]);
        } else {
            builtCases.emplace_back(previewObject, settings);
        }
        LevelPreviewBaseBehaviour* behaviour = builtCases.back().PreviewBehaviour();
        const int index = static_cast<int>(i);
        if (index < c) {
            if (behaviour) behaviour->Complete();
        } else if (index == c) {
            if (behaviour) behaviour->Activate(true);
            arrowParent = t;
        } else if (behaviour) {
            behaviour->Lock();
        }
    }
    previewCases.swap(builtCases);
    // The arrow under the current level's preview, or back under the panel when there is none.
    if (engine::RectTransform* arrow = arrowRectTransform.Get()) {
        arrow->SetParent(arrowParent, false);
        if (arrowParent != transform()) {
            arrow->SetLocalPosition(engine::Vector3::zero);
            arrow->SetLocalRotation(engine::Quaternion::identity);
            arrow->SetLocalScale(engine::Vector3::one);
        }
    }
    if (engine::GameObject* next = nextWorldObject.Get()) {
        engine::Transform* nt = next->transform();
        if (nt->parent() && nt->GetSiblingIndex() != static_cast<int>(nt->parent()->childCount()) - 1) {
            nt->SetAsLastSibling();
        }
    }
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
