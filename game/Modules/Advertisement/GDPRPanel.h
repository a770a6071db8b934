#pragma once
// The full-screen consent panel: terms-of-use and privacy links and one accept button.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Vornay {

class GDPRLoadingTask;

class GDPRPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> termsOfUseObject;
    engine::Ref<engine::GameObject> privacyPolicyObject;
    engine::Ref<engine::Button> acceptButton;
    GDPRLoadingTask* gdprLoadingTask = nullptr;  // owned by the loading screen's task list

    void Initialise(GDPRLoadingTask* task);
    void OpenTermsOfUseLinkButton();
    void OpenPrivacyLinkButton();
    // Stores the answer, closes the panel and completes the task.
    void SetGDPRStateButton(bool state);
    void CloseWindow();

    template <class V>
    void Fields(V& v) {
        v("termsOfUseObject", termsOfUseObject);
        v("privacyPolicyObject", privacyPolicyObject);
        v("acceptButton", acceptButton);
    }
};

}  // namespace Vornay
