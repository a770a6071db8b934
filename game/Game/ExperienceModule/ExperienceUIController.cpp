/*
 * Shows the controller's points as a fill and as text, by two routes. During a star flight,
 * PlayXpGainedAnimation notes where the front bar stands and where it should end, and each landing
 * moves the back bar part of the way. UpdateUI brings the front bar and the texts to the current
 * values, at once or through RunFillAnimation. Each bar and the points text has its own tween,
 * which is stopped before a new one takes over.
 */
#include "game/Game/ExperienceModule/ExperienceUIController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/Registration.h"
#include "game/Game/ExperienceModule/ExperienceController.h"
#include "game/Modules/Tween/Cases/ImageTweenCases.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(ExperienceUIController);

namespace {
struct Progress {
    int points = 0;  // X - L
    int range = 0;   // N - L
};
// X is the total, L the current level's threshold and N the next one's. A total of 130 between 100
// and 150 gives 30 of 50, a fill of 0.6; missing level data counts as 0.
Progress CurrentProgress() {
    const ExperienceLevelData* current = ExperienceController::CurrentLevelData();
    const ExperienceLevelData* next = ExperienceController::NextLevelData();
    const int l = current ? current->experienceRequired : 0;
    const int n = next ? next->experienceRequired : 0;
    return {ExperienceController::ExperiencePoints() - l, n - l};
}
}  // namespace

float ExperienceUIController::CurrentFill() {
    const Progress p = CurrentProgress();
    if (p.range == 0) return 0.0f;
    return std::clamp(static_cast<float>(p.points) / static_cast<float>(p.range), 0.0f, 1.0f);
}

void ExperienceUIController::Init(ExperienceController* controller) {
    expController = controller;
    // Passing this lets each landing star call back into OnStarHitted.
    if (ExperienceStarsManager* stars = starsManager.Get()) stars->Initialise(this);
}

void ExperienceUIController::SetTexts(int points, int range) {
    if (engine::Text* level = expLevelText.Get()) level->SetText(std::to_string(ExperienceController::CurrentLevel()));
    if (engine::Text* progress = expProgressText.Get()) {
        progress->SetText(std::to_string(points) + "/" + std::to_string(range));
    }
}

void ExperienceUIController::UpdateUI(bool instantly, SimpleCallback onComplete) {
    const float fill = CurrentFill();
    const Progress p = CurrentProgress();
    if (engine::Text* level = expLevelText.Get()) level->SetText(std::to_string(ExperienceController::CurrentLevel()));
    if (!instantly) {
        RunFillAnimation(fill, p.points, p.range, std::move(onComplete));
        return;
    }
    // A tween left running would write over the values set below.
    TweenExtensions::KillActive(whiteFillbarCase);
    TweenExtensions::KillActive(fillCase);
    TweenExtensions::KillActive(textCase);
    if (engine::Image* front = expProgressFillImage.Get()) front->SetFillAmount(fill);
    if (engine::Image* back = expProgressBackFillImage.Get()) {
        back->SetFillAmount(fill);
        back->SetEnabled(false);
    }
    SetTexts(p.points, p.range);
    displayedExpPoints = p.points;
    if (onComplete) onComplete();
}

void ExperienceUIController::RunFillAnimation(float newFill, int points, int range, SimpleCallback onComplete) {
    TweenExtensions::KillActive(fillCase);
    TweenExtensions::KillActive(textCase);
    const int from = displayedExpPoints;
    // Stored at the start, so the next call counts on from this target.
    displayedExpPoints = points;
    // The tweens may outlive the widget, so their callbacks go through a Ref and check it.
    engine::Ref<ExperienceUIController> self(this);
    if (engine::Image* front = expProgressFillImage.Get()) {
        fillCase = ImageTweenCases::DOFillAmount(front, newFill, FILL_TIME, FILL_DELAY);
        fillCase->SetEasing(Ease::Type::SineIn);
    } else {
        // With no front image, an empty call of the same 0.8 seconds still carries the completion
        // below.
        fillCase = Tween::DelayedCall(FILL_DELAY + FILL_TIME, [] {});
    }
    textCase = Tween::DoFloat(static_cast<float>(from), static_cast<float>(points), FILL_TIME,
                              [self, range](float value) {
                                  if (ExperienceUIController* ui = self.Get()) {
                                      if (engine::Text* text = ui->expProgressText.Get()) {
                                          text->SetText(std::to_string(static_cast<int>(std::lround(value))) + "/" +
                                                        std::to_string(range));
                                      }
                                  }
                              },
                              FILL_DELAY);
    textCase->SetEasing(Ease::Type::SineIn);
    fillCase->OnComplete([self, points, range, onComplete] {
        // Writes the exact final numbers; the caller's callback runs even if the widget is gone.
        if (ExperienceUIController* ui = self.Get()) ui->SetTexts(points, range);
        if (onComplete) onComplete();
    });
}

void ExperienceUIController::PlayXpGainedAnimation(int starsAmount, const engine::Vector3& worldPos,
                                                   SimpleCallback onComplete) {
    hittedStarsAmount = 0;
    fixedStarsAmount = starsAmount;
    const engine::Image* front = expProgressFillImage.Get();
    currentFillAmount = front ? front->fillAmount() : 0.0f;
    // CurrentFill reads the controller now, so the points must have been added before this call
    // for the back bar to have anywhere to go.
    targetFillAmount = CurrentFill();
    if (ExperienceStarsManager* stars = starsManager.Get()) {
        stars->PlayXpGainedAnimation(starsAmount, worldPos, std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

void ExperienceUIController::OnStarHitted() {
    ++hittedStarsAmount;
    engine::Image* back = expProgressBackFillImage.Get();
    if (!back) return;
    back->SetEnabled(true);
    const float share = fixedStarsAmount > 0
                            ? std::clamp(static_cast<float>(hittedStarsAmount) / static_cast<float>(fixedStarsAmount),
                                         0.0f, 1.0f)
                            : 1.0f;
    TweenExtensions::KillActive(whiteFillbarCase);
    // With 5 stars the second landing has a share of 0.4, so a fill going from 0.2 to 0.7 aims at
    // 0.2 + 0.5 * 0.4 = 0.4.
    whiteFillbarCase = ImageTweenCases::DOFillAmount(
        back, currentFillAmount + (targetFillAmount - currentFillAmount) * share, STAR_FILL_TIME);
    whiteFillbarCase->SetEasing(Ease::Type::SineIn);
}

}  // namespace Vornay
