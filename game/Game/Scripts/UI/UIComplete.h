#pragma once
// The level-complete page: the finished level, the coins and experience gained, the weapon cards
// dropped, Continue and the claim button.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Game/Scripts/UI/DotsBackground.h"
#include "game/Game/Scripts/UI/DroppedCardPanel.h"
#include "game/Modules/PoolManager/PoolGeneric.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Modules/UIManager/UIPage.h"

namespace Ostrel {
class LoyaltyPointsManager;
class RewardedVideoManager;
}  // namespace Ostrel

namespace Vornay {

class UIComplete : public UIPage {
public:
    static constexpr const char* LEVEL_TEXT = "LEVEL {0}-{1}";
    static constexpr const char* PLUS_TEXT = "+{0}";
    static constexpr const char* CLAIM_BUTTON_NAME = "Claim Multiplied Button";
    // How long Continue waits for the loyalty reply before it goes on.
    static constexpr float LEAVE_TIMEOUT = 2.0f;

    DotsBackground dotsBackground;
    engine::Ref<engine::RectTransform> panelRectTransform;
    engine::Ref<engine::CanvasGroup> panelContentCanvasGroup;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> dropCardTemplate;
    engine::Ref<engine::Transform> cardsContainerTransform;
    engine::Ref<engine::Text> experienceGainedText;
    engine::Ref<engine::Text> moneyGainedText;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<Ostrel::LoyaltyPointsManager> loyaltyPointsManager;
    engine::Ref<Ostrel::RewardedVideoManager> rewardedVideoManager;

    void OnDestroy() override;

    void Initialise() override;
    void OnShowPage() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void Unload() override;

    // World and level counted from 1; a card type may repeat.
    void SetData(int currentWorld, int currentLevel, int collectedMoney, int collectedExperience,
                 std::vector<WeaponType> collectedCards);
    void UpdateExperienceLabel(int experienceGained);
    void ContinueButton();
    void MultiplyRewardButton();

    [[nodiscard]] engine::GameObject* ClaimButtonObject() const { return claimButton.Get(); }
    [[nodiscard]] const std::vector<engine::Ref<DroppedCardPanel>>& ShownCards() const { return shownCards; }
    [[nodiscard]] bool IsLeaving() const { return isLeaving; }

    template <class V>
    void Fields(V& v) {
        v("dotsBackground", dotsBackground);
        v("panelRectTransform", panelRectTransform);
        v("panelContentCanvasGroup", panelContentCanvasGroup);
        v("levelText", levelText);
        v("dropCardTemplate", dropCardTemplate);
        v("cardsContainerTransform", cardsContainerTransform);
        v("experienceGainedText", experienceGainedText);
        v("moneyGainedText", moneyGainedText);
        v("continueButton", continueButton);
        v("loyaltyPointsManager", loyaltyPointsManager);
        v("rewardedVideoManager", rewardedVideoManager);
    }

private:
    void SetLeaving(bool leaving);
    void Leave();
    void KillShowCases();

    int currentWorld = 0;
    int currentLevel = 0;
    int collectedMoney = 0;
    int collectedExperience = 0;
    std::vector<WeaponType> collectedCards;
    std::unique_ptr<PoolGeneric<DroppedCardPanel>> cardsUIPool;
    std::vector<engine::Ref<DroppedCardPanel>> shownCards;
    engine::Ref<engine::GameObject> claimButton;
    std::vector<std::shared_ptr<TweenCase>> showCases;
    std::shared_ptr<TweenCase> openedCase;
    std::shared_ptr<TweenCase> leaveTimeoutCase;
    bool isOpened = false;
    bool isLeaving = false;
    // The current leave went on already; a late answer finds it set.
    bool leaveDone = false;
    // Counts the leaves, so a late answer of an earlier one is ignored.
    int leaveGeneration = 0;
};

}  // namespace Vornay
