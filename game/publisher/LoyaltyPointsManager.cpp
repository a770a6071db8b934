/*
 * Passes a fixed counter action to TambleDataManager::UpdateCounter and moves the caller's
 * callback along, keeping no state of its own.
 */
#include "game/publisher/LoyaltyPointsManager.h"

#include "engine/assets/Registration.h"
#include "game/publisher/TambleDataManager.h"

namespace Ostrel {

ENGINE_COMPONENT(Ostrel::LoyaltyPointsManager);

void LoyaltyPointsManager::UpdateLoyaltyPoints(std::function<void(std::optional<std::string>)> callback) {
    TambleDataManager::UpdateCounter(LevelCompletedAction, std::move(callback));
}

}  // namespace Ostrel
