/*
 * Splits the work between a star flight, which moves the back bar landing by landing, and
 * UpdateUI, which settles the front bar and texts. Init has to run before a flight, because it
 * gives the stars manager the link through which landings are reported. Levels and points are read
 * from ExperienceController; the private numbers remember what was last shown and where the back
 * bar is heading.
 */
#pragma once
// The main menu's experience widget: level, progress bar (a white bar fills first as stars land,
// then the front bar) and the points text.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Game/ExperienceModule/ExperienceStarsManager.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class ExperienceController;

class ExperienceUIController : public engine::Behaviour {
public:
    // Seconds; the front bar and the points text share this delay and the time below, so they end
    // together.
    static constexpr float FILL_DELAY = 0.5f;
    static constexpr float FILL_TIME = 0.3f;
    static constexpr float STAR_FILL_TIME = 0.1f;

    engine::Ref<engine::Image> expProgressFillImage;
    engine::Ref<engine::Image> expProgressBackFillImage;
    engine::Ref<engine::Text> expLevelText;
    engine::Ref<engine::Text> expProgressText;
    engine::Ref<engine::RectTransform> starsHolder;
    engine::Ref<ExperienceStarsManager> starsManager;

    void Init(ExperienceController* controller);
    void PlayXpGainedAnimation(int starsAmount, const engine::Vector3& worldPos, SimpleCallback onComplete);
    void OnStarHitted();
    void UpdateUI(bool instantly, SimpleCallback onComplete = nullptr);
    void RunFillAnimation(float newFill, int points, int range, SimpleCallback onComplete);
    // (X - L) / (N - L) clamped to 0..1; 0 when N = L.
    [[nodiscard]] static float CurrentFill();

    [[nodiscard]] int DisplayedExpPoints() const { return displayedExpPoints; }

    template <class V>
    void Fields(V& v) {
        v("expProgressFillImage", expProgressFillImage);
        v("expProgressBackFillImage", expProgressBackFillImage);
        v("expLevelText", expLevelText);
        v("expProgressText", expProgressText);
        v("starsHolder", starsHolder);
        v("starsManager", starsManager);
    }

private:
    void SetTexts(int points, int range);

    engine::Ref<ExperienceController> expController;
    // Points within the level, not the total; the next count starts here.
    int displayedExpPoints = 0;
    int hittedStarsAmount = 0;
    int fixedStarsAmount = 0;
    // Fixed when a flight starts, so that each landing's share is measured from the same two ends.
    float currentFillAmount = 0.0f;
    float targetFillAmount = 0.0f;
    std::shared_ptr<TweenCase> whiteFillbarCase;
    std::shared_ptr<TweenCase> fillCase;
    std::shared_ptr<TweenCase> textCase;
};

}  // namespace Vornay
