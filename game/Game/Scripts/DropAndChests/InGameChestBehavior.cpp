/*
 * Opens a chest on a timer that runs only while the player stays near. ChestApproached starts a
 * coroutine that shakes the chest and fills the circle; ChestLeft stops it and throws the progress
 * away. The handle openRoutine is the shared state: each start and reset stops the old routine
 * first, so two never count on one timer.
 */
#include "game/Game/Scripts/DropAndChests/InGameChestBehavior.h"

#include "engine/assets/Registration.h"
#include "engine/core/Time.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(InGameChestBehavior);

namespace {
constexpr float CIRCLE_TIME = 0.2f;
}

void InGameChestBehavior::Init(const std::vector<DropData>& drop) {
    // A routine left from an earlier use would go on counting and open the chest with the new
    // drop.
    StopOpening();
    AbstractChestBehavior::Init(drop);
    TweenExtensions::KillActive(circleTween);
    if (engine::Transform* holder = fillCircleHolder.Get()) holder->SetLocalScale(engine::Vector3::zero);
    if (engine::Image* fill = fillCircleImage.Get()) fill->SetFillAmount(0.0f);
    isRewarded = false;
    timer = 0.0f;
}

void InGameChestBehavior::ScaleCircle(float scale) {
    TweenExtensions::KillActive(circleTween);
    if (engine::Transform* holder = fillCircleHolder.Get()) {
        circleTween = TransformTweenCases::DOScale(holder, scale, CIRCLE_TIME);
        circleTween->SetEasing(Ease::Type::CubicOut);
    }
}

void InGameChestBehavior::StopOpening() {
    if (openRoutine) StopCoroutine(openRoutine);
    openRoutine = {};
}

void InGameChestBehavior::ChestApproached() {
    if (opened) return;
    StopOpening();
    openRoutine = StartCoroutine(OpenRoutine());
}

engine::Routine InGameChestBehavior::OpenRoutine() {
    SetTrigger(SHAKE_HASH);
    ScaleCircle(1.0f);
    timer = 0.0f;
    // The fill is the elapsed share: 1.5 of 3 seconds gives 0.5. A duration of zero skips the
    // loop, and with it the division.
    while (timer < openDuration) {
        co_await engine::NextFrame();
        timer += engine::Time::deltaTime();
        if (engine::Image* fill = fillCircleImage.Get()) fill->SetFillAmount(timer / openDuration);
    }
    // The growing tween must go first: with an openDuration below CIRCLE_TIME it would still be
    // running and would scale the hidden circle up again.
    TweenExtensions::KillActive(circleTween);
    if (engine::Transform* holder = fillCircleHolder.Get()) holder->SetLocalScale(engine::Vector3::zero);
    OpenAndDrop();
    openRoutine = {};
}

void InGameChestBehavior::ChestLeft() {
    if (opened) return;
    ScaleCircle(0.0f);
    SetTrigger(IDLE_HASH);
    StopOpening();
    timer = 0.0f;
}

}  // namespace Vornay
