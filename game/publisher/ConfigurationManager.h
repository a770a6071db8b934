#pragma once
// The publisher's remote-configuration reader: the ad policy, a blocking pop-up and the list of
// the publisher's games.
// Start-up creates it from its template when none exists; only its instance is declared so far,
// the implementation comes with the publisher's layer.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Ostrel {

class ConfigurationManager : public engine::Behaviour {
public:
    // The live one; it stores itself here when created.
    static inline engine::Ref<ConfigurationManager> instance;
};

}  // namespace Ostrel
