/*
 * Plays the gate's part in leaving a room: it holds the idle animation, opens with a ring and two
 * sounds when the exit is activated, and passes the player's entry on to LevelController. The
 * inherited flag isExitActivated is raised on opening and lowered on entry.
 */
#include "game/Game/Scripts/LevelSystem/GateExitPointBehaviour.h"

#include "engine/assets/Registration.h"
#include "game/ExtraComponents/ParticleSystem/RingEffectController.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/Tween/Tween.h"

namespace Vornay {

ENGINE_COMPONENT(GateExitPointBehaviour);

namespace {
constexpr float RING_SIZE = 4.5f;
constexpr float RING_TIME = 2.0f;
constexpr float DOOR_SOUND_DELAY = 0.15f;
}  // namespace

void GateExitPointBehaviour::Initialise() {
    isExitActivated = false;
    if (engine::Animator* animator = gatesAnimator.Get()) animator->Play(IDLE_HASH);
}

void GateExitPointBehaviour::OnExitActivated() {
    isExitActivated = true;
    if (engine::Animator* animator = gatesAnimator.Get()) animator->Play(OPEN_HASH);
    engine::Vector3 position = transform()->position();
    position.y = 0.1f;
    RingEffectController::SpawnEffect(position, RING_SIZE, RING_TIME, Ease::Type::Linear);
    const Sounds* sounds = AudioController::GetSounds();
    if (sounds) AudioController::PlaySound(sounds->complete);
    // The lambda captures nothing and looks the sounds up again, so it does not depend on this
    // gate still being there.
    Tween::DelayedCall(DOOR_SOUND_DELAY, [] {
        if (const Sounds* s = AudioController::GetSounds()) AudioController::PlaySound(s->door);
    });
}

void GateExitPointBehaviour::OnPlayerEnteredExit() {
    // Lowered first, because OnPlayerExitLevel advances the room index on each call.
    isExitActivated = false;
    LevelController::OnPlayerExitLevel();
}

}  // namespace Vornay
