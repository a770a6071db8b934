#pragma once
// The game scene's holder of the enemies database: builds the stat ratios once per run and rescales
// every kind when a level starts. Also hands each live enemy its off-screen arrow.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/Game/Scripts/Enemy/EnemiesDatabase.h"
#include "game/Game/Scripts/Enemy/OffscreenEnemyIndicator.h"
#include "game/Modules/PoolManager/PoolGeneric.h"

namespace Vornay {

class BaseEnemyBehavior;


class EnemyController : public engine::Behaviour {
public:
    EnemiesDatabase* database = nullptr;
    // The arrow template and the full-screen rect of the game page that holds the arrows. The rect
    // lives in another template of the scene, so when it is not set it is looked up by its name
    // once the game page shows it.
    static constexpr const char* INDICATORS_CONTAINER_NAME = "Indicators";
    engine::Ref<engine::GameObject> indicatorTemplate;
    engine::Ref<engine::RectTransform> indicatorsContainer;

    void Initialise();
    // Rescales every kind to the player's current character and gun (the level controller calls it
    // when gameplay starts).
    static void OnLevelWillBeStarted();
    void OnDestroy() override;

    [[nodiscard]] static EnemyController* Instance() { return instance.Get(); }
    [[nodiscard]] static EnemiesDatabase* Database();

    // An arrow for a live enemy (from the pool), and its return at death or unload.
    static OffscreenEnemyIndicator* TakeIndicator(BaseEnemyBehavior* enemy);
    static void ReturnIndicator(OffscreenEnemyIndicator* indicator);

    // What the rescale reads of the player: every gun's reference damage (database order), the
    // equipped gun, the reference and current character health and the current gun's damage.
    static std::vector<EnemyStats::WeaponReference> ReferenceWeapons();
    static WeaponType EquippedWeapon();
    static int ReferenceCharacterHealth();
    static int CurrentCharacterHealth();
    static int CurrentWeaponDamage();

    template <class V>
    void Fields(V& v) {
        v("database", database);
        v("indicatorTemplate", indicatorTemplate);
        v("indicatorsContainer", indicatorsContainer);
    }

private:
    static inline engine::Ref<EnemyController> instance;
    std::unique_ptr<PoolGeneric<OffscreenEnemyIndicator>> indicatorPool;
};

}  // namespace Vornay
