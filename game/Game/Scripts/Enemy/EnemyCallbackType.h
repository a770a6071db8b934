#pragma once
// The events an enemy's animation clips send back to its code.

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(EnemyCallbackType, Hit = 0, HitFinish = 1, BossLeftStep = 2, BossRightStep = 3, BossDeathFall = 4,
            BossEnterFall = 5, BossKick = 6, BossEnterFallFinished = 7, ReloadFinished = 8, LeftHit = 9,
            RightHit = 10)

}  // namespace Vornay
