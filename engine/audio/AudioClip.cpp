/*
 * Makes clips from run-time arguments or from content, and keeps length in seconds and sample
 * count in agreement. Create takes the count and derives the length, then hands the clip to
 * Resources. Content supplies the length instead, and OnLoaded derives the count from it.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <stdexcept>

#include "engine/assets/Registration.h"
#include "engine/assets/Resources.h"

namespace engine {

ENGINE_ASSET(AudioClip);

AudioClip* AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    if (lengthSamples < 0) throw std::invalid_argument("AudioClip::Create: lengthSamples must not be negative");
    if (channels < 1) throw std::invalid_argument("AudioClip::Create: a clip needs at least one channel");
    if (frequency <= 0) throw std::invalid_argument("AudioClip::Create: frequency must be positive");
    auto* clip = new AudioClip();
    clip->SetName(std::move(name));
    clip->samples_ = lengthSamples;
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    // Dividing as double keeps the fraction: 66150 samples at 44100 Hz give 1.5 s, where integer
    // division would give 1.
    clip->length_ = static_cast<float>(static_cast<double>(lengthSamples) / frequency);
    Resources::Adopt(clip);
    return clip;
}

// Only a strict reader reports a bad field; otherwise the value is quietly replaced by a usable
// one.
void AudioClip::CheckRead(const FieldReader& reader) {
    const auto bad = [&](const char* field, const char* problem) {
        if (reader.strict()) reader.Fail(reader.path().empty() ? field : reader.path() + "." + field, problem);
    };
    if (!std::isfinite(length_) || length_ < 0.0f) {
        bad("length", "expected a length in seconds of 0 or more");
        length_ = 0.0f;
    }
    if (frequency_ <= 0) {
        bad("frequency", "expected a positive sample rate");
        frequency_ = kDefaultFrequency;
    }
    if (channels_ < 1) {
        bad("channels", "expected at least one channel");
        channels_ = 1;
    }
}

void AudioClip::OnLoaded() {
    // Rounds rather than truncates, so a length stored slightly low as a float does not lose a
    // sample.
    samples_ = static_cast<int>(std::lround(static_cast<double>(length_) * frequency_));
}

}  // namespace engine
