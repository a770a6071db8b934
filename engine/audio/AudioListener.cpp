/*
 * Keeps one volume and one pause flag shared by all listeners, and puts both back to their
 * defaults on an engine reset.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Registration.h"
#include "engine/core/Engine.h"

namespace engine {

ENGINE_COMPONENT(AudioListener);

namespace {

struct ListenerState {
    float volume = 1.0f;
    bool pause = false;
};

ListenerState& L() {
    static ListenerState s;
    return s;
}

[[maybe_unused]] const bool resetHooked = [] {
    Engine::onReset().Add([] { L() = ListenerState{}; });
    return true;
}();

}  // namespace

float AudioListener::volume() { return L().volume; }

// A non-finite volume becomes silence; it is tested first because clamp would let NaN through.
void AudioListener::SetVolume(float volume) { L().volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

bool AudioListener::pause() { return L().pause; }

void AudioListener::SetPause(bool paused) { L().pause = paused; }

}  // namespace engine
