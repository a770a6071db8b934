/*
 * Sets the contract between whoever spawns a drop, the drop itself and the character that collects
 * it. A drop is first given its data and delays, then thrown or simply dropped, and finally
 * picked.
 */
#pragma once
// A dropped object lying in the room until the player picks it up.

#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "game/Game/Scripts/DropAndChests/DropData.h"

namespace Vornay {

class CharacterBehaviour;

class IDropableItem {
public:
    virtual ~IDropableItem() = default;
    [[nodiscard]] virtual bool IsRewarded() const = 0;
    virtual void SetIsRewarded(bool value) = 0;
    [[nodiscard]] virtual bool IsPicked() const = 0;
    [[nodiscard]] virtual engine::GameObject* GameObject() const = 0;
    [[nodiscard]] virtual const DropData& GetDropData() const = 0;
    [[nodiscard]] virtual int DropAmount() const = 0;
    [[nodiscard]] virtual DropableItemType DropType() const = 0;
    // Comes before Throw or Drop. In ItemDropBehaviour an autoPickDelay of exactly -1 means the
    // drop never picks itself on a timer.
    virtual void Initialise(const DropData& dropData, float availableToPickDelay, float autoPickDelay,
                            bool ignoreCollector) = 0;
    // With false, ItemDropBehaviour puts the drop away at once instead of flying it to the player.
    virtual void Pick(bool moveToPlayer) = 0;
    virtual void Drop() = 0;
    virtual void Throw(const engine::Vector3& position, const engine::AnimationCurve& movemenHorizontalCurve,
                       const engine::AnimationCurve& movementVerticalCurve, float time) = 0;
    [[nodiscard]] virtual bool IsPickable(const CharacterBehaviour* character) const = 0;
};

}  // namespace Vornay
