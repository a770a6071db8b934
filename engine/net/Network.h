#pragma once
// The device's network state. There is no radio to ask on a desktop, so reachability is a setting:
// local network by default; tests and the headless run switch it to play out "no network".

#include "engine/net/NetworkReachability.h"

namespace engine {

class Network {
public:
    [[nodiscard]] static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    // Back to the default (the world was reset).
    static void Reset();
};

}  // namespace engine
