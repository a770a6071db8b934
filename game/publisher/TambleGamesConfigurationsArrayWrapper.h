#pragma once
// Lets a JSON array of games be read as an object: {"configurations": [...]}.

#include <vector>

#include "game/publisher/TambleGameConfiguration.h"

namespace Ostrel {

struct TambleGamesConfigurationsArrayWrapper {
    std::vector<TambleGameConfiguration> configurations;

    template <class V>
    void Fields(V& v) {
        v("configurations", configurations);
    }
};

}  // namespace Ostrel
