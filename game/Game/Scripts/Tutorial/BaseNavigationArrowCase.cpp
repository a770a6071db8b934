/*
 * Keeps an arrow case listed in DistanceToggle from construction until it is disabled, unloaded or
 * destroyed, and tracks the transform it may be fixed to. These three exits can follow one
 * another, so RemoveObject has to accept an object that has already left.
 */
#include "game/Game/Scripts/Tutorial/BaseNavigationArrowCase.h"

#include "game/Game/Scripts/Tutorial/DistanceToggle.h"

namespace Vornay {

BaseNavigationArrowCase::BaseNavigationArrowCase(engine::Transform* parent, engine::GameObject* arrowObject,
                                                 const engine::Vector3& target)
    : targetPosition(target), parentTransform(parent) {
    // Without an arrow object arrowTransform stays empty, yet the case is still registered.
    if (arrowObject) {
        arrowTransform = arrowObject->transform();
        arrowObject->transform()->SetParent(nullptr, true);
        arrowObject->SetActive(true);
    }
    DistanceToggle::AddObject(this);
}

BaseNavigationArrowCase::~BaseNavigationArrowCase() { DistanceToggle::RemoveObject(this); }

void BaseNavigationArrowCase::DisableArrow() {
    // isTargetReached doubles as the guard that makes a second call do nothing.
    if (isTargetReached) return;
    isVisible = false;
    isTargetReached = true;
    isShowing = false;
    UnfixArrow();
    DistanceToggle::RemoveObject(this);
}

void BaseNavigationArrowCase::Unload() {
    UnfixArrow();
    DistanceToggle::RemoveObject(this);
}

void BaseNavigationArrowCase::FixArrowToTarget(engine::Transform* target) {
    fixedTargetTransform = target;
    // A null target therefore acts like UnfixArrow.
    isArrowFixed = target != nullptr;
}

void BaseNavigationArrowCase::UnfixArrow() {
    fixedTargetTransform = nullptr;
    isArrowFixed = false;
}

}  // namespace Vornay
