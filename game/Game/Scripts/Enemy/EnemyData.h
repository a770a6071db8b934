#pragma once
// One kind's entry of the enemies database: its template, its shared stats and its picture.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "game/Game/Scripts/Enemy/EnemyStats.h"
#include "game/Game/Scripts/Enemy/EnemyType.h"

namespace Vornay {

class EnemyData {
public:
    Vornay::EnemyType enemyType = Vornay::EnemyType::Pistol;
    engine::Ref<engine::GameObject> prefab;
    // Shared by every enemy of the kind, so one rescale reaches them all.
    std::shared_ptr<EnemyStats> stats = std::make_shared<EnemyStats>();
    engine::Texture2D* icon = nullptr;
    engine::Color iconTint = engine::Color::white;

    [[nodiscard]] Vornay::EnemyType EnemyType() const { return enemyType; }
    [[nodiscard]] engine::GameObject* Prefab() const { return prefab.Get(); }
    [[nodiscard]] EnemyStats* Stats() const { return stats.get(); }
    [[nodiscard]] engine::Texture2D* Icon() const { return icon; }
    [[nodiscard]] engine::Color IconTint() const { return iconTint; }

    template <class V>
    void Fields(V& v) {
        v("enemyType", enemyType);
        v("prefab", prefab);
        v("stats", *stats);
        v("icon", icon);
        v("iconTint", iconTint);
    }
};

}  // namespace Vornay
