/*
 * Runs a rewarded ad in two asynchronous steps: the ad's details and a fresh code are posted
 * first, and the ad follows only if a reply comes back. The page's content is locked before the
 * post and unlocked on both ways out of it. Each exit ends in `finish`, which hands control back
 * to the caller.
 */
#include "game/publisher/RewardedVideoManager.h"

#include <memory>

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/publisher/AdsManager.h"
#include "game/publisher/LoyaltyPointsManager.h"
#include "game/publisher/TambleDataManager.h"

namespace Ostrel {

ENGINE_COMPONENT(Ostrel::RewardedVideoManager);

namespace {

// Locks or unlocks the level-complete page's content; a missing content object leaves it alone.
void SetContentLocked(const engine::Ref<engine::CanvasGroup>& group, bool locked) {
    if (engine::CanvasGroup* g = group.Get()) {
        g->SetInteractable(!locked);
        g->SetBlocksRaycasts(!locked);
    }
}

}  // namespace

void RewardedVideoManager::ShowRewardedVideoAd(std::function<void()> callback) {
    engine::Debug::Log("--> ShowRewardedVideoAd");
    // The callback sits in shared storage because the lambdas below copy `finish`: clearing it
    // through one copy clears it for all, so a second call does nothing.
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    auto finish = [done] {
        if (*done) (*done)();
        *done = nullptr;
    };

    AdsManager* ads = AdsManager::instance.Get();
    if (!ads || !ads->loadedRewardedAdInfo || ads->loadedRewardedAdInfo->adUnitIdentifier.empty() ||
        !AdsManager::IsRewardedVideoAdReady()) {
        finish();
        return;
    }

    engine::Ref<engine::CanvasGroup> content;
    if (engine::GameObject* go = engine::GameObject::Find(CompleteContentName)) content = go->GetComponent<engine::CanvasGroup>();
    // Locked before the post, because UpdateCounterWithAdInfo can answer before it returns, for
    // example without a network; locking afterwards would then leave the page locked.
    SetContentLocked(content, true);

    const std::string code = TambleDataManager::GenerateRandomStringUsingMD5(16);
    TambleDataManager::UpdateCounterWithAdInfo(
        LoyaltyPointsManager::LevelCompletedAction, ads->loadedRewardedAdInfo->adUnitIdentifier, code,
        [content, code, finish](std::optional<std::string> reply) {
            if (!reply) {
                SetContentLocked(content, false);
                finish();
                return;
            }
            // The reward flag is not passed on: the page continues either way.
            AdsManager::ShowRewardedVideoAdAfterDelay(code, 0.5f, [content, finish](bool) {
                SetContentLocked(content, false);
                finish();
            });
        });
}

}  // namespace Ostrel
