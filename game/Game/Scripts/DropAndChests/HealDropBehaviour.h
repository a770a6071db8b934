#pragma once
// A dropped heal: pickable only while the character is hurt.

#include "game/Game/Scripts/DropAndChests/ItemDropBehaviour.h"

namespace Vornay {

class HealDropBehaviour : public ItemDropBehaviour {
public:
    [[nodiscard]] bool IsPickable(const CharacterBehaviour* character) const override;
};

}  // namespace Vornay
