#pragma once
// Stand-in until the enemies land: one enemy kind's authored entry.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Game/Scripts/Enemy/EnemyType.h"

namespace Vornay {

struct EnemyData {
    EnemyType enemyType = EnemyType::Pistol;
    engine::Ref<engine::GameObject> prefab;

    [[nodiscard]] EnemyType EnemyType_() const { return enemyType; }
    [[nodiscard]] engine::GameObject* Prefab() const { return prefab.Get(); }

    template <class V>
    void Fields(V& v) {
        v("enemyType", enemyType);
        v("prefab", prefab);
    }
};

}  // namespace Vornay
