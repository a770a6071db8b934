/*
 * Plays the part of an ad network with panels on a local overlay. Initialise creates the overlay
 * from the init module's template, and the Show and Hide methods pass their calls to its
 * controller. Every request, display and banner close is reported to AdsManager at once, while the
 * closing of full-screen ads is reported by the controller when a button is pressed.
 */
#include "game/Modules/Advertisement/AdDummyHandler.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/Modules/Advertisement/AdsManager.h"
#include "game/Modules/Advertisement/AdsManagerInitModule.h"

namespace Vornay {

void AdDummyHandler::Initialise(AdsSettings* settings) {
    adsSettings = settings;
    if (settings && settings->systemLogs) {
        engine::Debug::Log("[AdsManager]: Module " + engine::EnumToString(providerType) + " has initialized!");
    }
    // With the dummy disabled no overlay is created, yet the provider still reports itself
    // initialised below.
    if (settings && settings->IsDummyEnabled()) {
        AdsManagerInitModule* module = AdsManager::InitModule();
        const engine::GameObject* source = module ? module->DummyCanvasTemplate.Get() : nullptr;
        AdDummyController* controller = nullptr;
        if (source) {
            engine::GameObject* overlay = engine::Instantiate(source, engine::Vector3(), engine::Quaternion::identity);
            overlay->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
            controller = overlay->GetComponent<AdDummyController>();
        }
        if (!controller) {
            // Without its overlay the dummy cannot show anything: it stays uninitialised.
            engine::Debug::LogError("[AdsManager]: Dummy controller can't be null!");
            // Leaving here skips OnProviderInitialised, so the provider is not announced as ready.
            return;
        }
        dummyController = controller;
        // Follows Instantiate because the controller needs its banner rectangle before it can
        // place the banner.
        controller->Initialise(settings);
    }
    OnProviderInitialised();
}

void AdDummyHandler::ShowBanner() {
    if (AdDummyController* c = dummyController.Get()) c->ShowBanner();
    AdsManager::OnProviderAdDisplayed(providerType, AdType::Banner);
}

void AdDummyHandler::HideBanner() {
    if (AdDummyController* c = dummyController.Get()) c->HideBanner();
    AdsManager::OnProviderAdClosed(providerType, AdType::Banner);
}

void AdDummyHandler::DestroyBanner() {
    // Only hides the panel, so a later ShowBanner can use it again.
    if (AdDummyController* c = dummyController.Get()) c->HideBanner();
    AdsManager::OnProviderAdClosed(providerType, AdType::Banner);
}

void AdDummyHandler::RequestInterstitial() {
    // Set before the report, so code reacting to it already gets true from IsInterstitialLoaded.
    isInterstitialLoaded = true;
    AdsManager::OnProviderAdLoaded(providerType, AdType::Interstitial);
}

// The callback parameter is left unnamed because the result travels another way: the panel's
// button calls AdsManager::ExecuteInterstitialCallback.
void AdDummyHandler::ShowInterstitial(InterstitialCallback) {
    if (AdDummyController* c = dummyController.Get()) c->ShowInterstitial();
    AdsManager::OnProviderAdDisplayed(providerType, AdType::Interstitial);
}

void AdDummyHandler::RequestRewardedVideo() {
    isRewardVideoLoaded = true;
    AdsManager::OnProviderAdLoaded(providerType, AdType::RewardedVideo);
}

// As with interstitials, the result comes from the panel's buttons through AdsManager, not through
// this parameter.
void AdDummyHandler::ShowRewardedVideo(RewardedVideoCallback) {
    if (AdDummyController* c = dummyController.Get()) c->ShowRewardedVideo();
    AdsManager::OnProviderAdDisplayed(providerType, AdType::RewardedVideo);
}

void AdDummyHandler::Reset() {
    AdProviderHandler::Reset();
    dummyController = nullptr;
    isInterstitialLoaded = false;
    isRewardVideoLoaded = false;
}

}  // namespace Vornay
