#pragma once
// The ears of the scene. Its volume and pause are global: pausing the listener holds every
// source where it is.

#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    // Master volume 0..1 (clamped); sources' own volumes and the log are not scaled by it.
    [[nodiscard]] static float volume();
    static void SetVolume(float volume);
    [[nodiscard]] static bool pause();
    static void SetPause(bool paused);

    template <class V>
    void Fields(V&) {}
};

}  // namespace engine
