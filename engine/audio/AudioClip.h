#pragma once
// A sound's data as the game sees it: name (the file name), length, samples, frequency, channels.
// Content: assets/audio/<name>.json {"$type": "AudioClip", "length": 1.2}.

#include <string>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"

namespace engine {

class AudioClip : public Asset {
public:
    static constexpr int kDefaultFrequency = 44100;

    // A clip made at run time, owned by the loaded assets (freed with them when the world resets).
    // Throws std::invalid_argument for a negative length, a non-positive frequency or no channels.
    static AudioClip* Create(std::string name, int lengthSamples, int channels, int frequency);

    // Seconds at normal pitch.
    [[nodiscard]] float length() const { return length_; }
    // Sample frames per channel.
    [[nodiscard]] int samples() const { return samples_; }
    [[nodiscard]] int frequency() const { return frequency_; }
    [[nodiscard]] int channels() const { return channels_; }

    template <class V>
    void Fields(V& v) {
        v("length", length_);
        v("frequency", frequency_);
        v("channels", channels_);
        if constexpr (std::is_same_v<V, FieldReader>) CheckRead(v);
    }

    void OnLoaded() override;

private:
    void CheckRead(const FieldReader& reader);

    float length_ = 0.0f;
    int frequency_ = kDefaultFrequency;
    int channels_ = 1;
    int samples_ = 0;
};

}  // namespace engine
