#pragma once
// A mixer group that sources route their output to; its name is its file name.
// Content: {"$type": "AudioMixerGroup", "audioMixer": "audio/MainMixer"}.

#include "engine/assets/Asset.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioMixerGroup : public Asset {
public:
    [[nodiscard]] AudioMixer* audioMixer() const { return audioMixer_; }

    template <class V>
    void Fields(V& v) {
        v("audioMixer", audioMixer_);
    }

private:
    AudioMixer* audioMixer_ = nullptr;
};

}  // namespace engine
