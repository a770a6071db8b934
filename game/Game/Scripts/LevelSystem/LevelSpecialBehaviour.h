#pragma once
// Authored per-level hooks, called at eight points of a level's life.

#include "engine/assets/Asset.h"

namespace Vornay {

class LevelSpecialBehaviour : public engine::Asset {
public:
    virtual void OnLevelInitialised() {}
    virtual void OnLevelLoaded() {}
    virtual void OnLevelUnloaded() {}
    virtual void OnLevelStarted() {}
    virtual void OnLevelFailed() {}
    virtual void OnLevelCompleted() {}
    virtual void OnRoomEntered() {}
    virtual void OnRoomLeaved() {}
};

}  // namespace Vornay
