#pragma once
// The drop templates and falling animations (from the game settings).

#include <vector>

#include "engine/assets/Asset.h"
#include "game/Game/Scripts/DropAndChests/CustomDropItem.h"
#include "game/Game/Scripts/DropAndChests/DropAnimation.h"

namespace Vornay {

class DropableItemSettings : public engine::Asset {
public:
    std::vector<CustomDropItem> customDropItems;
    std::vector<DropAnimation> dropAnimations;

    template <class V>
    void Fields(V& v) {
        v("customDropItems", customDropItems);
        v("dropAnimations", dropAnimations);
    }
};

}  // namespace Vornay
