#pragma once
// The reward a rewarded ad grants.

#include <string>

namespace engine::sdk {

struct AdReward {
    std::string label;
    int amount = 0;
};

}  // namespace engine::sdk
