#pragma once
// Placeholder of the music switcher.

namespace engine {
class AudioClip;
}

namespace Vornay {

class CustomMusicController {
public:
    static void ToggleMusic(engine::AudioClip* audioClip, float fadeInTime) {}
};

}  // namespace Vornay
