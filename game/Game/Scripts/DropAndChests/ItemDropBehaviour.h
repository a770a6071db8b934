#pragma once
// A dropped coin or heal: thrown along two curves, pickable once its trigger turns on, flown to the
// player when picked. Leaving the room picks it (with automatic pick-up) or clears it; the player's
// death clears it. One subscription per event at a time, so a pooled drop reused many times never
// piles up listeners.

#include <array>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/Game/Scripts/DropAndChests/BaseDropBehaviour.h"
#include "game/Modules/Tween/TweenCase.h"

namespace Vornay {

class ItemDropBehaviour : public BaseDropBehaviour {
public:
    static constexpr float PICK_FLIGHT_TIME = 0.3f;
    static constexpr float PICK_FLIGHT_HEIGHT = 0.625f;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Collider> triggerRef;
    bool useAutoPickup = false;

    void Initialise(const DropData& drop, float availableToPick, float autoPick, bool ignoreCollector) override;
    void Throw(const engine::Vector3& position, const engine::AnimationCurve& movemenHorizontalCurve,
               const engine::AnimationCurve& movementVerticalCurve, float time) override;
    void Drop() override;
    void Pick(bool moveToPlayer) override;
    // The player left the room.
    void AutoPick();
    // Back to the pool.
    void ItemDisable();

    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("animator", animator);
        v("triggerRef", triggerRef);
        v("useAutoPickup", useAutoPickup);
    }

protected:
    void SetTrigger(bool state);
    void SetAnimator(bool state);
    void KillTweens();
    void SubscribeExit();
    void UnsubscribeExit();
    void UnsubscribeDeath();
    // Reports the object to the player character.
    void ReportPicked();
    virtual void OnLanded();
    virtual void OnFlightEnded();
    [[nodiscard]] virtual float FlightHeight() const { return PICK_FLIGHT_HEIGHT; }

    std::array<std::shared_ptr<TweenCase>, 2> throwTweenCases;
    std::shared_ptr<TweenCase> delayTween;
    std::shared_ptr<TweenCase> autoPickTween;
    std::shared_ptr<TweenCase> flightTween;
    engine::EventToken exitToken = 0;
    engine::EventToken deathToken = 0;
};

}  // namespace Vornay
