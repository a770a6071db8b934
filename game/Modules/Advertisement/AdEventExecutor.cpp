/*
 * Passes the engine's update call on to AdsManager and keeps no state itself.
 */
#include "game/Modules/Advertisement/AdEventExecutor.h"

#include "engine/assets/Registration.h"
#include "game/Modules/Advertisement/AdsManager.h"

namespace Vornay {

ENGINE_COMPONENT(AdEventExecutor);

void AdEventExecutor::Update() { AdsManager::Update(); }

}  // namespace Vornay
