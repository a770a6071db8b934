#pragma once
// The authored clips of the game: music and sound effects.

#include "engine/assets/Asset.h"
#include "game/Modules/AudioController/Music.h"
#include "game/Modules/AudioController/Sounds.h"

namespace Vornay {

class AudioSettings : public engine::Asset {
public:
    Music music;
    Sounds sounds;

    template <class V>
    void Fields(V& v) {
        v("music", music);
        v("sounds", sounds);
    }
};

}  // namespace Vornay
