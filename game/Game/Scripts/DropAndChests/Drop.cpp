/*
 * Keeps the registry of drop factories and falling animations and uses it to throw rewards.
 * Initialise must run first; it registers the authored factories and then the currency one.
 * DropItem picks a factory and an animation, takes an object, places it and sends it to a landing
 * point on walkable ground. The registry is static, so Reset clears it with the engine.
 */
#include "game/Game/Scripts/DropAndChests/Drop.h"

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "game/Game/Scripts/DropAndChests/CurrencyDropItem.h"
#include "game/Game/Scripts/DropAndChests/IDropableItem.h"
#include "game/Modules/CurrenciesModule/CurrenciesController.h"

namespace Vornay {

const bool Drop::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] { Drop::Reset(); });
    return true;
}();

void Drop::Initialise(DropableItemSettings* settings) {
    dropItems.clear();
    dropAnimations.clear();
    if (settings) {
        dropAnimations = settings->dropAnimations;
        // Registers addresses of elements inside the settings vector, so the settings must outlive
        // the registry and the vector must not be resized meanwhile. The animations above are
        // copied instead.
        for (CustomDropItem& item : settings->customDropItems) RegisterDropItem(&item);
    }
    currencyDropItem = std::make_unique<CurrencyDropItem>(CurrenciesController::Currencies());
    RegisterDropItem(currencyDropItem.get());
}

void Drop::RegisterDropItem(IDropItem* dropItem) {
    if (!dropItem) return;
    dropItems.push_back(dropItem);
    dropItem->Initialise();
}

// The first match wins, so an authored factory takes precedence over the currency factory, which
// is registered last.
IDropItem* Drop::GetDropItem(DropableItemType type) {
    for (IDropItem* item : dropItems) {
        if (item->DropItemType() == type) return item;
    }
    return nullptr;
}

// The pointer refers into the static list and is valid until the next Initialise or Reset.
const DropAnimation* Drop::GetAnimation(DropFallingStyle style) {
    for (const DropAnimation& animation : dropAnimations) {
        if (animation.fallStyle == style) return &animation;
    }
    return nullptr;
}

engine::GameObject* Drop::DropItem(const DropData& dropData, const engine::Vector3& spawnPosition,
                                   const engine::Vector3& rotation, DropFallingStyle fallingStyle,
                                   float availableToPickDelay, float autoPickDelay, bool rewarded) {
    IDropItem* factory = GetDropItem(dropData.dropType);
    const DropAnimation* animation = GetAnimation(fallingStyle);
    // Both lookups come before an object is taken, so a failed one leaves no pooled object active
    // and unused.
    if (!factory || !animation) return nullptr;
    engine::GameObject* object = factory->GetDropObject(dropData);
    if (!object) return nullptr;
    IDropableItem* item = object->GetComponent<IDropableItem>();
    // An object without the drop interface cannot be thrown; it is returned as the factory gave
    // it, without being placed.
    if (!item) return object;
    item->SetIsRewarded(rewarded);

    // A jitter of up to 0.05 keeps items from one point from starting exactly together. It matters
    // only in x and z, as the height is replaced by the animation's start height.
    engine::Vector3 start = spawnPosition + engine::Random::insideUnitSphere() * 0.05f;
    start.y = animation->offsetY;
    engine::Transform* t = object->transform();
    t->SetPosition(start);
    t->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    t->SetRotation(engine::Quaternion::Euler(rotation));
    object->SetActive(true);

    const float angle = engine::Random::Range(0.0f, 360.0f) * engine::Mathf::Deg2Rad;
    // Lands in a ring around the spawn point: a radius of 2 gives distances from 1.8 to 2.4.
    const float distance = engine::Random::Range(0.9f, 1.2f) * animation->radius;
    engine::Vector3 landing =
        spawnPosition + engine::Vector3(std::cos(angle) * distance, 0.1f, std::sin(angle) * distance);
    // Thrown toward a wall or a crate, a drop comes down on the nearest ground the player can walk
    // to, never inside the obstacle or behind it where nobody could pick it up.
    engine::NavMeshHit ground;
    if (engine::NavMesh::SamplePosition(landing, ground, LANDING_SEARCH_DISTANCE, engine::NavMesh::AllAreas)) {
        // Only x and z are corrected, so the landing height stays 0.1 above the spawn point. If no
        // ground is found within the search distance, the original point is kept.
        landing.x = ground.position.x;
        landing.z = ground.position.z;
    }
    // The item receives its data and delays before Throw starts the motion.
    item->Initialise(dropData, availableToPickDelay, autoPickDelay, false);
    item->Throw(landing, animation->fallAnimationCurve, animation->fallYAnimationCurve, animation->fallTime);
    return object;
}

void Drop::Reset() {
    dropItems.clear();
    dropAnimations.clear();
    currencyDropItem.reset();
}

}  // namespace Vornay
