/*
 * Declares a drop factory that is filled from authored data through Fields and gets its pool at
 * run time from Initialise.
 */
#pragma once
// A drop factory over one authored template and its pool (heals, cards).

#include <memory>

#include "engine/core/Ref.h"
#include "game/Game/Scripts/DropAndChests/IDropItem.h"
#include "game/Modules/PoolManager/Pool.h"

namespace Vornay {

class CustomDropItem : public IDropItem {
public:
    DropableItemType dropableItemType = DropableItemType::None;
    engine::Ref<engine::GameObject> templateObject;

    [[nodiscard]] DropableItemType DropItemType() const override { return dropableItemType; }
    void Initialise() override;
    void Unload() override;
    engine::GameObject* GetDropObject(const DropData& dropData) override;

    template <class V>
    void Fields(V& v) {
        v("dropableItemType", dropableItemType);
        // The key differs from the member name because template is a reserved word in C++.
        v("template", templateObject);
    }

private:
    // Run-time state, so it is left out of Fields. Copies made after Initialise share one pool.
    std::shared_ptr<Pool> pool;
};

}  // namespace Vornay
