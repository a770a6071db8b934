#pragma once
// How the device reaches the internet, as the phone reports it.

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(NetworkReachability, NotReachable = 0, ReachableViaCarrierDataNetwork = 1,
            ReachableViaLocalAreaNetwork = 2)

}  // namespace engine
