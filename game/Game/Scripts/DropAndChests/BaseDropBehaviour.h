#pragma once
// The common state of every dropped object.

#include "engine/core/Behaviour.h"
#include "game/Game/Scripts/DropAndChests/IDropableItem.h"

namespace Vornay {

class BaseDropBehaviour : public engine::Behaviour, public IDropableItem {
public:
    [[nodiscard]] bool IsRewarded() const override { return isRewarded; }
    void SetIsRewarded(bool value) override { isRewarded = value; }
    [[nodiscard]] bool IsPicked() const override { return isPicked; }
    [[nodiscard]] engine::GameObject* GameObject() const override { return gameObject(); }
    [[nodiscard]] const DropData& GetDropData() const override { return dropData; }
    [[nodiscard]] int DropAmount() const override { return dropData.amount; }
    [[nodiscard]] DropableItemType DropType() const override { return dropData.dropType; }
    [[nodiscard]] bool IsPickable(const CharacterBehaviour* character) const override { return true; }

protected:
    bool isRewarded = false;
    bool isPicked = false;
    DropData dropData;
    float availableToPickDelay = 0.0f;  // seconds until the trigger turns on
    float autoPickDelay = -1.0f;        // seconds until it flies to the player; -1 never
};

}  // namespace Vornay
