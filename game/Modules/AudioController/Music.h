/*
 * Holds the menu and game clips, null until they are filled in, for instance through Fields.
 */
#pragma once
// The game's music clips.

#include "engine/audio/AudioClip.h"

namespace Vornay {

struct Music {
    engine::AudioClip* menuMusic = nullptr;
    engine::AudioClip* gameMusic = nullptr;

    template <class V>
    void Fields(V& v) {
        v("menuMusic", menuMusic);
        v("gameMusic", gameMusic);
    }
};

}  // namespace Vornay
