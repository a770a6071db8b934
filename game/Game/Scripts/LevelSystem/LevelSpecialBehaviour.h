#pragma once
// Authored per-level hooks, called at eight points of a level's life.

#include "engine/assets/Asset.h"

namespace Vornay {

class LevelSpecialBehaviour : public engine::Asset {
public:
    virtual void OnLevelInitialised() = 0;
    virtual void OnLevelLoaded() = 0;
    virtual void OnLevelUnloaded() = 0;
    virtual void OnLevelStarted() = 0;
    virtual void OnLevelFailed() = 0;
    virtual void OnLevelCompleted() = 0;
    virtual void OnRoomEntered() = 0;
    virtual void OnRoomLeaved() = 0;
};

}  // namespace Vornay
