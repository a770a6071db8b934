/*
 * Connects the consent panel's links and accept button to their handlers and shows the panel. An
 * accept press runs through SetGDPRStateButton, which passes the answer to AdsManager, hides the
 * panel and only then completes the loading task. The link handlers take their addresses from
 * AdsManager's settings and do nothing without them.
 */
#include "game/Modules/Advertisement/GDPRPanel.h"

#include "engine/assets/Registration.h"
#include "engine/core/MethodRegistry.h"
#include "engine/sdk/UrlOpener.h"
#include "engine/ui/EventTrigger.h"
#include "game/Modules/Advertisement/AdsManager.h"
#include "game/Modules/Advertisement/GDPRLoadingTask.h"

namespace Vornay {

ENGINE_COMPONENT(GDPRPanel);
ENGINE_METHOD(GDPRPanel, OpenTermsOfUseLinkButton);
ENGINE_METHOD(GDPRPanel, OpenPrivacyLinkButton);
ENGINE_METHOD(GDPRPanel, SetGDPRStateButton);
ENGINE_METHOD(GDPRPanel, CloseWindow);

namespace {

// Fires on pointer down, not on release. A target that does not resolve is skipped, so a panel
// lacking one link object still gets its other listeners.
void OnPressed(const engine::Ref<engine::GameObject>& target, std::function<void()> action) {
    engine::GameObject* go = target.Get();
    if (!go) return;
    auto* trigger = go->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = go->AddComponent<engine::EventTrigger>();
    trigger->AddTrigger(engine::EventTriggerType::PointerDown).callback.AddListener(
        [action = std::move(action)](engine::PointerEventData&) { action(); });
}

}  // namespace

// Call it once per panel, as another call would add a second set of listeners.
void GDPRPanel::Initialise(GDPRLoadingTask* task) {
    gdprLoadingTask = task;
    // The listeners hold this reference and resolve it at every press, so a press that finds no
    // panel does nothing.
    engine::Ref<GDPRPanel> self(this);
    OnPressed(termsOfUseObject, [self] {
        if (GDPRPanel* panel = self.Get()) panel->OpenTermsOfUseLinkButton();
    });
    OnPressed(privacyPolicyObject, [self] {
        if (GDPRPanel* panel = self.Get()) panel->OpenPrivacyLinkButton();
    });
    if (engine::Button* accept = acceptButton.Get()) {
        // Accepting is consent: it stores true.
        accept->onClick().AddListener([self] {
            if (GDPRPanel* panel = self.Get()) panel->SetGDPRStateButton(true);
        });
    }
    DontDestroyOnLoad(gameObject());
    gameObject()->SetActive(true);
}

void GDPRPanel::OpenTermsOfUseLinkButton() {
    if (const AdsSettings* settings = AdsManager::Settings()) engine::sdk::UrlOpener::Open(settings->termsOfUseLink);
}

void GDPRPanel::OpenPrivacyLinkButton() {
    if (const AdsSettings* settings = AdsManager::Settings()) engine::sdk::UrlOpener::Open(settings->privacyLink);
}

void GDPRPanel::SetGDPRStateButton(bool state) {
    AdsManager::SetGDPR(state);
    CloseWindow();
    GDPRLoadingTask* task = gdprLoadingTask;
    // Cleared before CompleteTask, so a second press cannot complete the same task again.
    gdprLoadingTask = nullptr;
    if (task) task->CompleteTask();
}

void GDPRPanel::CloseWindow() { gameObject()->SetActive(false); }

}  // namespace Vornay
