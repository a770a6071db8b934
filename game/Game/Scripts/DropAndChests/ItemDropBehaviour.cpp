/*
 * Carries a pooled drop through its life: Initialise resets it, Throw moves it along two tweens,
 * OnLanded starts the pick-up timers, and Pick flies it to the player or puts it away at once.
 * Every ending goes through ItemDisable, whose deactivation leads to OnDisable and the last
 * clean-up. Callbacks hold a Ref instead of a raw pointer, since a tween or a level event may
 * outlive the object.
 */
#include "game/Game/Scripts/DropAndChests/ItemDropBehaviour.h"

#include "engine/assets/Registration.h"
#include "engine/math/Mathf.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/Tween/Cases/TransformTweenCases.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/TweenExtensions.h"

namespace Vornay {

ENGINE_COMPONENT(ItemDropBehaviour);

void ItemDropBehaviour::Initialise(const DropData& drop, float availableToPick, float autoPick, bool ignoreCollector) {
    dropData = drop;
    availableToPickDelay = availableToPick;
    autoPickDelay = autoPick;
    // A reused drop still carries true from its last pick, and Pick would then return without
    // doing anything.
    isPicked = false;
    SetAnimator(false);
    UnsubscribeDeath();
    deathToken = LevelController::AddPlayerDiedListener([self = engine::Ref<ItemDropBehaviour>(this)] {
        if (ItemDropBehaviour* item = self.Get()) item->ItemDisable();
    });
}

void ItemDropBehaviour::SubscribeExit() {
    UnsubscribeExit();
    exitToken = LevelController::AddPlayerExitLevelListener([self = engine::Ref<ItemDropBehaviour>(this)] {
        if (ItemDropBehaviour* item = self.Get()) item->AutoPick();
    });
}

void ItemDropBehaviour::UnsubscribeExit() {
    // Zero stands for no subscription, so repeated calls do nothing and callers need not check
    // first.
    if (exitToken) LevelController::RemovePlayerExitLevelListener(exitToken);
    exitToken = 0;
}

void ItemDropBehaviour::UnsubscribeDeath() {
    if (deathToken) LevelController::RemovePlayerDiedListener(deathToken);
    deathToken = 0;
}

void ItemDropBehaviour::SetTrigger(bool state) {
    if (engine::Collider* trigger = triggerRef.Get()) trigger->SetEnabled(state);
}

void ItemDropBehaviour::SetAnimator(bool state) {
    if (engine::Animator* a = animator.Get()) a->SetEnabled(state);
}

void ItemDropBehaviour::KillTweens() {
    for (auto& tweenCase : throwTweenCases) TweenExtensions::KillActive(tweenCase);
    TweenExtensions::KillActive(delayTween);
    TweenExtensions::KillActive(autoPickTween);
}

void ItemDropBehaviour::Throw(const engine::Vector3& position, const engine::AnimationCurve& movemenHorizontalCurve,
                              const engine::AnimationCurve& movementVerticalCurve, float time) {
    SubscribeExit();
    // The drop can't be touched in the air; OnLanded turns the trigger back on after its delay.
    SetTrigger(false);
    KillTweens();
    engine::Ref<ItemDropBehaviour> self(this);
    const engine::Vector3 start = transform()->position();
    // This tween writes x and z, the other only y. Each reads the current position first, so
    // neither undoes the other's axes. From x 0 to 4 and z 0 to 2, a t of 0.5 gives x 2 and z 1.
    throwTweenCases[0] = Tween::DoFloat(0.0f, 1.0f, time, [self, start, position](float t) {
        if (ItemDropBehaviour* item = self.Get()) {
            engine::Vector3 p = item->transform()->position();
            p.x = start.x + (position.x - start.x) * t;
            p.z = start.z + (position.z - start.z) * t;
            item->transform()->SetPosition(p);
        }
    });
    throwTweenCases[0]->SetCurveEasing(movemenHorizontalCurve);
    throwTweenCases[1] = Tween::DoFloat(start.y, position.y, time, [self](float y) {
        if (ItemDropBehaviour* item = self.Get()) {
            engine::Vector3 p = item->transform()->position();
            p.y = y;
            item->transform()->SetPosition(p);
        }
    });
    throwTweenCases[1]->SetCurveEasing(movementVerticalCurve);
    // Both tweens last the same time, so the end of the vertical one stands for the landing.
    throwTweenCases[1]->OnComplete([self] {
        if (ItemDropBehaviour* item = self.Get()) item->OnLanded();
    });
}

void ItemDropBehaviour::OnLanded() {
    SetAnimator(true);
    engine::Ref<ItemDropBehaviour> self(this);
    // Both delays count from the landing, not from the throw: with 0.5 and 2, the trigger turns on
    // half a second after landing and the automatic pick follows at two seconds.
    delayTween = Tween::DelayedCall(availableToPickDelay, [self] {
        if (ItemDropBehaviour* item = self.Get()) item->SetTrigger(true);
    });
    // Exactly -1 switches the timed pick off; other values start the timer.
    if (autoPickDelay != -1.0f) {
        auto pick = [self] {
            ItemDropBehaviour* item = self.Get();
            if (!item || item->isPicked) return;
            item->Pick(true);
            item->ReportPicked();
        };
        autoPickTween = Tween::DelayedCall(autoPickDelay, pick);
    }
}

void ItemDropBehaviour::Drop() {
    SetAnimator(true);
    SetTrigger(true);
}

void ItemDropBehaviour::ReportPicked() {
    if (CharacterBehaviour* character = LevelController::GetCharacterBehaviour()) character->OnItemPicked(this);
}

void ItemDropBehaviour::Pick(bool moveToPlayer) {
    // Done even for a drop already picked, so that leaving the room can't pick it a second time.
    UnsubscribeExit();
    if (isPicked) return;
    isPicked = true;
    // Stops the throw and both timers; otherwise they would fight the flight for the position or
    // turn the trigger on again.
    KillTweens();
    SetAnimator(false);
    SetTrigger(false);
    if (!moveToPlayer) {
        ItemDisable();
        return;
    }
    // The target is fixed at this moment and doesn't follow a moving player. Its height is an
    // absolute world y, not an offset from the player. Without a player the drop only moves to
    // that height where it lies.
    engine::Vector3 target = transform()->position();
    if (engine::GameObject* player = LevelController::PlayerObject()) target = player->transform()->position();
    target.y = FlightHeight();
    engine::Ref<ItemDropBehaviour> self(this);
    flightTween = TransformTweenCases::DOMove(this, target, PICK_FLIGHT_TIME);
    flightTween->SetEasing(Ease::Type::SineIn);
    flightTween->OnComplete([self] {
        if (ItemDropBehaviour* item = self.Get()) {
            item->ItemDisable();
            item->OnFlightEnded();
        }
    });
}

void ItemDropBehaviour::OnFlightEnded() {
    // Only coins sound here, and only after a flight: Pick with false returns before the tween is
    // made.
    if (dropData.dropType != DropableItemType::Currency) return;
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->coinPickUp, 0.4f);
}

void ItemDropBehaviour::AutoPick() {
    if (useAutoPickup) {
        // The character hears of the drop while it is still active, because Pick with false
        // deactivates it. Without automatic pick-up the drop is cleared and nothing is reported.
        ReportPicked();
        Pick(false);
    } else {
        ItemDisable();
    }
    UnsubscribeExit();
}

void ItemDropBehaviour::ItemDisable() {
    UnsubscribeDeath();
    gameObject()->SetActive(false);
}

void ItemDropBehaviour::OnDisable() {
    // Back in the pool: nothing of this throw may reach the next one.
    KillTweens();
    UnsubscribeExit();
    UnsubscribeDeath();
}

}  // namespace Vornay
