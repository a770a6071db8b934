#pragma once
// One level's preview on the level strip: completed, current or locked.

#include "engine/core/Behaviour.h"

namespace Vornay {

class LevelPreviewBaseBehaviour : public engine::Behaviour {
public:
    virtual void Initialise() {}
    virtual void Activate(bool /*animate*/) {}
    virtual void Lock() {}
    virtual void Complete() {}
};

}  // namespace Vornay
