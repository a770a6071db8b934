#include "engine/net/Network.h"

#include <atomic>

#include "engine/core/Engine.h"

namespace engine {

namespace {

constexpr NetworkReachability kDefault = NetworkReachability::ReachableViaLocalAreaNetwork;

// Read from any thread (a worker may check before it posts); written by the main thread.
std::atomic<NetworkReachability>& State() {
    static std::atomic<NetworkReachability> state{kDefault};
    return state;
}

[[maybe_unused]] const EventToken resetToken = Engine::onReset().Add([] { Network::Reset(); });

}  // namespace

NetworkReachability Network::internetReachability() { return State().load(); }

void Network::SetInternetReachability(NetworkReachability reachability) { State().store(reachability); }

void Network::Reset() { State().store(kDefault); }

}  // namespace engine
