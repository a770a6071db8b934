#pragma once
// A pooled floating text's behaviour: animates itself when spawned and switches its own object off
// when done (it then returns to its pool).

#include <string>

#include "engine/core/Behaviour.h"

namespace Vornay {

class FloatingTextBaseBehaviour : public engine::Behaviour {
public:
    virtual void Activate(const std::string& text, float scale) = 0;
};

}  // namespace Vornay
