#pragma once
// The loading screen's consent step: puts up the consent panel and completes when the player
// accepts. A missing panel template is an error that completes the task at once (storing no
// answer), so loading never hangs on it.

#include "engine/core/Ref.h"
#include "game/Modules/LoadingSystem/LoadingTask.h"

namespace Vornay {

class GDPRPanel;

class GDPRLoadingTask : public LoadingTask {
public:
    engine::Ref<GDPRPanel> gdprPanel;

    void Activate() override;
};

}  // namespace Vornay
