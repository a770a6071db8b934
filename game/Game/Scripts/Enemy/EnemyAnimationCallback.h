#pragma once
// Sits beside an enemy model's animator: the clips call its receivers by name and each hands the
// enemy one callback value. The only road by which a hit, a reload's end or a step reaches the code.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/Game/Scripts/Enemy/EnemyCallbackType.h"

namespace Vornay {

class BaseEnemyBehavior;

class EnemyAnimationCallback : public engine::Behaviour {
public:
    engine::Ref<BaseEnemyBehavior> baseEnemyBehavior;
    // Used only by the authoring aid that widens the ragdoll's colliders.
    float ragdollSizeMultiplier = 1.0f;

    void Initialise(BaseEnemyBehavior* enemy);

    void OnHitCallback();
    void OnHitFinishCallback();
    void OnBossLeftStepCallback();
    void OnBossRightStepCallback();
    void OnBossDeathFallCallback();
    void OnBossEnterFallCallback();
    void OnBossKickCallback();
    void OnBossEnterFallFinishedCallback();
    void OnReloadFinishedCallback();
    void OnLeftHitCallback();
    void OnRightHitCallback();
    void OnCallbackInvoked(EnemyCallbackType type);

#if GAME_DEVELOPMENT
    // Authoring aids; they change the template, never a running enemy.
    void MultiplyRagdollWidth();
    void ClearRagdoll();
#endif

    template <class V>
    void Fields(V& v) {
        v("baseEnemyBehavior", baseEnemyBehavior);
        v("ragdollSizeMultiplier", ragdollSizeMultiplier);
    }
};

}  // namespace Vornay
