#pragma once
// Keeps a weapon model in an enemy's hands while the animator moves the hand bones.

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Vornay {

class BaseEnemyBehavior;

ENGINE_ENUM(WeaponRigType, OneHanded = 0, TwoHanded = 1)
ENGINE_ENUM(PrimaryHandType, Left = 0, Right = 1)

class WeaponRigBehavior : public engine::Behaviour {
public:
    WeaponRigType rigType = WeaponRigType::OneHanded;
    PrimaryHandType primaryHandType = PrimaryHandType::Right;
    engine::Ref<engine::Transform> primaryHandAnchor;
    engine::Ref<engine::Transform> offHandAnchor;
    // A two-handed weapon placed by the primary hand alone instead of between the hands.
    bool stickToPrimaryHand = false;
    engine::Ref<engine::Transform> primaryHandBone;
    engine::Ref<engine::Transform> offHandBone;
    bool enableRigWeaponInEditor = true;
    engine::Ref<BaseEnemyBehavior> enemy;

    void Initialise(BaseEnemyBehavior* enemy);
    void Update() override;
    [[nodiscard]] bool NeedsOffHand() const { return rigType == WeaponRigType::TwoHanded; }

#if GAME_DEVELOPMENT
    // Authoring aid: moves the anchors onto the bones (logs what is missing).
    void ResetAnchorPosition();
#endif

    template <class V>
    void Fields(V& v) {
        v("rigType", rigType);
        v("primaryHandType", primaryHandType);
        v("primaryHandAnchor", primaryHandAnchor);
        v("offHandAnchor", offHandAnchor);
        v("stickToPrimaryHand", stickToPrimaryHand);
        v("enableRigWeaponInEditor", enableRigWeaponInEditor);
    }

private:
    void ChooseBones();
    void UpdateOneHanded();
    void UpdateTwoHanded();
};

}  // namespace Vornay
