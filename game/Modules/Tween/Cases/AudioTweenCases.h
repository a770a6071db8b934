/*
 * Animates an audio source's volume by giving PropertyTweenCase an accessor that reads and writes
 * it.
 */
#pragma once
// Factories that animate an audio source.

#include <memory>

#include "engine/audio/AudioSource.h"
#include "game/Modules/Tween/Cases/PropertyTweenCase.h"
#include "game/Modules/Tween/UpdateMethod.h"

namespace Vornay {

class AudioTweenCases {
    // Defines no Valid or SetStep, so a live source is enough to keep running, and both the steps
    // and the final write go through Set.
    struct VolumeAccess {
        static float Get(const engine::AudioSource& s) { return s.volume(); }
        static void Set(engine::AudioSource& s, float v) { s.SetVolume(v); }
    };

public:
    using Volume = PropertyTweenCase<engine::AudioSource, float, VolumeAccess>;

    static std::shared_ptr<Volume> DOVolume(engine::AudioSource* tweenObject, float resultValue, float time,
                                            float delay = 0.0f, bool unscaledTime = false,
                                            UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Vornay
