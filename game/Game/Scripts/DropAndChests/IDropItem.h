#pragma once
// A factory of dropped objects of one drop type.

#include "engine/core/GameObject.h"
#include "game/Game/Scripts/DropAndChests/DropData.h"

namespace Vornay {

class IDropItem {
public:
    virtual ~IDropItem() = default;
    [[nodiscard]] virtual DropableItemType DropItemType() const = 0;
    virtual void Initialise() = 0;
    virtual void Unload() = 0;
    // An activated object for the entry, or null.
    virtual engine::GameObject* GetDropObject(const DropData& dropData) = 0;
};

}  // namespace Vornay
