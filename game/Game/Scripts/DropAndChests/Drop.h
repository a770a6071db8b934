#pragma once
// Turns a reward entry into a thrown object: the factory of its type gives the object, the
// animation of the falling style throws it around the spawn point.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/Game/Scripts/DropAndChests/DropAnimation.h"
#include "game/Game/Scripts/DropAndChests/DropableItemSettings.h"
#include "game/Game/Scripts/DropAndChests/IDropItem.h"

namespace Vornay {

class Drop {
public:
    // How far from its thrown landing point a drop looks for walkable ground.
    static constexpr float LANDING_SEARCH_DISTANCE = 4.0f;

    static void Initialise(DropableItemSettings* settings);
    // Appends the factory and initialises it. Not owned.
    static void RegisterDropItem(IDropItem* dropItem);
    [[nodiscard]] static IDropItem* GetDropItem(DropableItemType type);
    [[nodiscard]] static const DropAnimation* GetAnimation(DropFallingStyle style);
    // Null when no factory or animation serves the entry.
    static engine::GameObject* DropItem(const DropData& dropData, const engine::Vector3& spawnPosition,
                                        const engine::Vector3& rotation, DropFallingStyle fallingStyle,
                                        float availableToPickDelay, float autoPickDelay, bool rewarded = false);

    static void Reset();

private:
    static inline std::vector<IDropItem*> dropItems;
    static inline std::vector<DropAnimation> dropAnimations;
    static inline std::unique_ptr<IDropItem> currencyDropItem;
    static const bool resetHookRegistered;
};

}  // namespace Vornay
