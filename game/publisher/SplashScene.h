#pragma once
// The splash scene's component: turns multi-touch off.

#include "engine/core/Behaviour.h"

namespace Ostrel {

class SplashScene : public engine::Behaviour {
public:
    void Start() override;

    template <class V>
    void Fields(V&) {}
};

}  // namespace Ostrel
