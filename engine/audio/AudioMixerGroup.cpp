/*
 * Registers the mixer group asset type so content can name it.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/assets/Registration.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

ENGINE_ASSET(AudioMixerGroup);

}  // namespace engine
