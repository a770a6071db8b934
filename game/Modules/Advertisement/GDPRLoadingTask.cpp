/*
 * Creates the consent panel from the template held by the ads init module and hands it this task,
 * which then stays open until the panel's answer completes it. A missing module, a missing
 * template and an instance without the panel component all leave the pointer null and share one
 * failure branch.
 */
#include "game/Modules/Advertisement/GDPRLoadingTask.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Debug.h"
#include "game/Modules/Advertisement/AdsManager.h"
#include "game/Modules/Advertisement/AdsManagerInitModule.h"
#include "game/Modules/Advertisement/GDPRPanel.h"
#include "game/Scripts/Utils/CoreExtensions.h"

namespace Vornay {

void GDPRLoadingTask::Activate() {
    isActive = true;
    AdsManagerInitModule* module = AdsManager::InitModule();
    const engine::GameObject* source = module ? module->GDPRTemplate.Get() : nullptr;
    GDPRPanel* panel = nullptr;
    if (source) {
        engine::GameObject* instance = engine::Instantiate(source);
        CoreExtensions::ResetGlobal(instance->transform());
        panel = instance->GetComponent<GDPRPanel>();
    }
    if (!panel) {
        // Loading must go on: the task ends without an answer, so the panel comes again next start.
        engine::Debug::LogError("[AdsManager]: The consent panel template is missing or has no GDPRPanel!");
        CompleteTask();
        return;
    }
    gdprPanel = panel;
    panel->Initialise(this);
}

}  // namespace Vornay
