/*
 * Drives the ads facade from test buttons and copies log messages into a text on the screen. Awake
 * hooks the log, and Start fills the titles and switches off the buttons of disabled ad types. The
 * button methods forward to AdsManager; the status and show ones also log their outcome, which
 * reaches the screen through the same listener. OnDestroy gives the listener back.
 */
#include "game/Modules/Advertisement/AdsManagerExampleScript.h"

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"
#include "engine/core/MethodRegistry.h"
#include "engine/text/Format.h"
#include "game/Modules/Advertisement/AdsManager.h"
#include "game/Modules/LoadingSystem/GameLoading.h"

namespace Vornay {

ENGINE_COMPONENT(AdsManagerExampleScript);
ENGINE_METHOD(AdsManagerExampleScript, ShowBannerButton);
ENGINE_METHOD(AdsManagerExampleScript, HideBannerButton);
ENGINE_METHOD(AdsManagerExampleScript, DestroyBannerButton);
ENGINE_METHOD(AdsManagerExampleScript, InterstitialStatusButton);
ENGINE_METHOD(AdsManagerExampleScript, RequestInterstitialButton);
ENGINE_METHOD(AdsManagerExampleScript, ShowInterstitialButton);
ENGINE_METHOD(AdsManagerExampleScript, RewardedVideoStatusButton);
ENGINE_METHOD(AdsManagerExampleScript, RequestRewardedVideoButton);
ENGINE_METHOD(AdsManagerExampleScript, ShowRewardedVideoButton);

using engine::Debug;

namespace {

void SetTitle(const engine::Ref<engine::Text>& text, const char* format, AdProvider provider) {
    if (engine::Text* t = text.Get()) t->SetText(engine::Format(format, provider));
}

// Works one way only: a false flag leaves the buttons as they were and never switches them on.
// Empty references are skipped.
void DisableIf(bool disabled, const std::vector<engine::Ref<engine::Button>>& buttons) {
    if (!disabled) return;
    for (const auto& b : buttons) {
        if (engine::Button* button = b.Get()) button->SetInteractable(false);
    }
}

}  // namespace

void AdsManagerExampleScript::Awake() {
    // The listener captures a Ref instead of this and tests it on every message, so it does not
    // depend on the raw pointer staying valid.
    engine::Ref<AdsManagerExampleScript> self(this);
    logToken_ = Debug::AddListener([self](const std::string& message, engine::LogType) {
        AdsManagerExampleScript* script = self.Get();
        // Messages logged on other threads are left out, because the text may only be changed on
        // the main thread.
        if (!script || !engine::MainThread::IsMainThread()) return;
        // The newest message goes on top: after "a" and then "b" the text starts with b.
        if (engine::Text* text = script->logText.Get()) text->SetText(message + "\n" + text->text());
    });
}

void AdsManagerExampleScript::OnDestroy() { Debug::RemoveListener(logToken_); }

void AdsManagerExampleScript::Start() {
    if (settings) {
        SetTitle(bannerTitleText, "Banner ({0})", settings->bannerType);
        SetTitle(interstitialTitleText, "Interstitial ({0})", settings->interstitialType);
        SetTitle(rewardedVideoTitleText, "Rewarded Video ({0})", settings->rewardedVideoType);
    }
    // Stands outside the settings checks, so the loading screen is released even when no settings
    // are assigned.
    GameLoading::MarkAsReadyToHide();
    if (settings) {
        DisableIf(settings->bannerType == AdProvider::Disable, bannerButtons);
        DisableIf(settings->interstitialType == AdProvider::Disable, interstitialButtons);
        DisableIf(settings->rewardedVideoType == AdProvider::Disable, rewardedVideoButtons);
    }
}

void AdsManagerExampleScript::ShowBannerButton() { AdsManager::ShowBanner(); }
void AdsManagerExampleScript::HideBannerButton() { AdsManager::HideBanner(); }
void AdsManagerExampleScript::DestroyBannerButton() { AdsManager::DestroyBanner(); }

void AdsManagerExampleScript::InterstitialStatusButton() {
    Debug::Log(std::string("[AdsManager]: Interstitial ") + (AdsManager::IsInterstitialLoaded() ? "is loaded" : "isn't loaded"));
}

void AdsManagerExampleScript::RequestInterstitialButton() { AdsManager::RequestInterstitial(); }

// The final true skips the time gap and extra conditions, so the button works right after another
// ad, provided an interstitial is loaded.
void AdsManagerExampleScript::ShowInterstitialButton() {
    AdsManager::ShowInterstitial(
        [](bool displayed) {
            Debug::Log(std::string("[AdsManager]: Interstitial ") + (displayed ? "is" : "isn't") + " displayed!");
        },
        true);
}

void AdsManagerExampleScript::RewardedVideoStatusButton() {
    Debug::Log(std::string("[AdsManager]: Rewarded video ") + (AdsManager::IsRewardBasedVideoLoaded() ? "is loaded" : "isn't loaded"));
}

void AdsManagerExampleScript::RequestRewardedVideoButton() { AdsManager::RequestRewardBasedVideo(); }

// The final true asks for the on-screen error message when no video can be shown, in addition to
// the false result that is logged.
void AdsManagerExampleScript::ShowRewardedVideoButton() {
    AdsManager::ShowRewardBasedVideo(
        [](bool reward) { Debug::Log(reward ? "[AdsManager]: Reward is received" : "[AdsManager]: Reward isn't received"); },
        true);
}

}  // namespace Vornay
