#pragma once
// The gate exit: idle until the room is cleared, then opens and takes the player on once.

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/Game/Scripts/LevelSystem/ExitPointBehaviour.h"

namespace Vornay {

class GateExitPointBehaviour : public ExitPointBehaviour {
public:
    static constexpr const char* IDLE_HASH = "Idle";
    static constexpr const char* OPEN_HASH = "Open";

    engine::Ref<engine::Animator> gatesAnimator;

    void Initialise() override;
    void OnExitActivated() override;
    void OnPlayerEnteredExit() override;

    template <class V>
    void Fields(V& v) {
        v("gatesAnimator", gatesAnimator);
    }
};

}  // namespace Vornay
