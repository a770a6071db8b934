/*
 * Creates the audio controller with the authored settings, then the audio listener, and starts
 * random music if playRandomMusic is set.
 */
#include "game/Modules/AudioController/AudioControllerInitModule.h"

#include <memory>

#include "engine/assets/Registration.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/Initialiser/Initialiser.h"

namespace Vornay {

ENGINE_ASSET(AudioControllerInitModule);

void AudioControllerInitModule::CreateComponent(Initialiser* initialiser) {
    auto controller = std::make_shared<AudioController>();
    // A null initialiser is accepted here: the controller is then given a null object.
    controller->Initialise(audioSettings, initialiser ? initialiser->gameObject() : nullptr);
    AudioController::CreateAudioListener();
    if (playRandomMusic) AudioController::PlayRandomMusic();
}

}  // namespace Vornay
