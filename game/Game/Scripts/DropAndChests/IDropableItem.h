#pragma once
// A dropped object the player picks up (declared here until the drops land).

#include "game/Game/Scripts/DropAndChests/DropData.h"

namespace Vornay {

class CharacterBehaviour;

class IDropableItem {
public:
    virtual ~IDropableItem() = default;
    [[nodiscard]] virtual bool IsRewarded() const = 0;
    [[nodiscard]] virtual bool IsPicked() const = 0;
    [[nodiscard]] virtual const Vornay::DropData& DropData() const = 0;
    [[nodiscard]] virtual int DropAmount() const = 0;
    [[nodiscard]] virtual DropableItemType DropType() const = 0;
    virtual void Pick(bool moveToPlayer) = 0;
    virtual bool IsPickable(CharacterBehaviour* characterBehaviour) = 0;
};

}  // namespace Vornay
