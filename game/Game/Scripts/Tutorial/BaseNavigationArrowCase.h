#pragma once
// One navigation arrow: starts at the player and points at a target on the ground, optionally
// following a moving transform. Registered with the distance toggle while it lives.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/Game/Scripts/Tutorial/IDistanceToggle.h"

namespace Vornay {

class BaseNavigationArrowCase : public IDistanceToggle {
public:
    BaseNavigationArrowCase(engine::Transform* parentTransform, engine::GameObject* arrowObject,
                            const engine::Vector3& targetPosition);
    ~BaseNavigationArrowCase() override;

    [[nodiscard]] bool IsShowing() const override { return isShowing; }
    [[nodiscard]] bool IsVisible() const override { return isVisible; }
    [[nodiscard]] float ShowingDistance() const override { return showingDistance; }
    [[nodiscard]] engine::Vector3 DistancePointPosition() const override { return targetPosition; }
    void PlayerEnteredZone() override {}
    void PlayerLeavedZone() override {}

    virtual void UpdateTargetPosition(const engine::Vector3& position) { targetPosition = position; }
    virtual void ArrowUpdate() {}
    virtual void DisableArrow();
    // Leaves the distance toggle; the arrow object goes back to its pool with the controller.
    void Unload();

    void FixArrowToTarget(engine::Transform* target);
    void UnfixArrow();

    [[nodiscard]] bool IsTargetReached() const { return isTargetReached; }
    [[nodiscard]] bool IsArrowFixed() const { return isArrowFixed; }
    [[nodiscard]] engine::Transform* FixedTargetTransform() const { return fixedTargetTransform.Get(); }
    [[nodiscard]] engine::Transform* ArrowTransform() const { return arrowTransform.Get(); }
    [[nodiscard]] engine::Transform* ParentTransform() const { return parentTransform.Get(); }
    [[nodiscard]] const engine::Vector3& TargetPosition() const { return targetPosition; }

protected:
    engine::Vector3 targetPosition;
    engine::Ref<engine::Transform> parentTransform;
    engine::Ref<engine::Transform> arrowTransform;
    bool isTargetReached = false;
    bool isShowing = true;
    bool isVisible = false;
    float showingDistance = 12.0f;
    engine::Ref<engine::Transform> fixedTargetTransform;
    bool isArrowFixed = false;
};

}  // namespace Vornay
