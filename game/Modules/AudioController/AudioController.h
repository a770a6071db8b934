#pragma once
// Plays sound effects and music on a reusable set of sources on the start-up object, applies the
// player's volume, keeps the vibration switch and drops repeats of a clip that come faster than
// the caller's minimum delay. One instance, created by its start-up module.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/Modules/AudioController/AudioCase.h"
#include "game/Modules/AudioController/AudioCaseCustom.h"
#include "game/Modules/AudioController/AudioMinDelayData.h"
#include "game/Modules/AudioController/AudioSettings.h"
#include "game/Modules/AudioController/AudioType.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class AudioController : public std::enable_shared_from_this<AudioController> {
public:
    static constexpr int AUDIO_SOURCES_AMOUNT = 4;
    // Every 0.1 s of game time the clips whose delay has run out may play again.
    static constexpr float MIN_DELAY_CHECK_INTERVAL = 0.1f;
    // Below this the stored volume counts as muted.
    static constexpr float MIN_ENABLED_VOLUME = 0.00005f;
    static constexpr const char* AUDIO_LISTENER_NAME = "[AUDIO LISTENER]";

    // Becomes the instance and puts its sources on `target`; refused when an instance exists or
    // the settings are missing.
    void Initialise(AudioSettings* settings, engine::GameObject* target);

    [[nodiscard]] static AudioController* Instance() { return instance.get(); }

    static void CreateAudioListener();
    static void PlayRandomMusic();

    static void PlaySound(engine::AudioClip* clip, float volumePercentage = 1.0f, float pitch = 1.0f,
                          float minDelay = 0.0f);
    static void PlayMusic(engine::AudioClip* clip, float volumePercentage = 1.0f);
    // A source prepared with the clip for the caller to play; null without a controller or clip.
    static std::shared_ptr<AudioCase> PlaySmartSound(engine::AudioClip* clip, float volumePercentage = 1.0f,
                                                     float pitch = 1.0f);
    static std::shared_ptr<AudioCase> PlaySmartMusic(engine::AudioClip* clip, float volumePercentage = 1.0f,
                                                     float pitch = 1.0f);

    static std::shared_ptr<AudioCaseCustom> GetCustomSource(bool autoRelease, AudioType type);
    static void ReleaseCustomSource(const std::shared_ptr<AudioCaseCustom>& audioCase, float fadeTime = 0.0f);

    static void StopSound(engine::AudioSource* source, float fadeTime = 0.0f);
    static void StopMusic(engine::AudioSource* source, float fadeTime = 0.0f);
    static void StopStream(const std::shared_ptr<AudioCase>& audioCase, float fadeTime = 0.0f);
    static void ReleaseStreams();
    static void ReleaseMusic();
    static void ReleaseSounds();
    static void ReleaseCustomStreams();

    static void SetVolume(float volume);
    [[nodiscard]] static float GetVolume() { return volume; }
    static void SetVibrationState(bool state);
    [[nodiscard]] static bool IsVibrationEnabled() { return vibrationState; }
    // From the stored settings, also before the controller exists.
    [[nodiscard]] static bool IsAudioModuleEnabled();
    [[nodiscard]] static bool IsVibrationModuleEnabled();

    [[nodiscard]] static const std::vector<engine::AudioClip*>& MusicAudioClips() { return musicAudioClips; }
    [[nodiscard]] static const Sounds* GetSounds() { return sounds; }
    [[nodiscard]] static const Music* GetMusic() { return music; }
    [[nodiscard]] static engine::AudioListener* AudioListener() { return audioListener.Get(); }
    static SimpleFloatEvent& OnVolumeChanged() { return onVolumeChanged; }
    static SimpleBoolEvent& OnVibrationChanged() { return onVibrationChanged; }

    static void SetSourceDefaultSettings(engine::AudioSource* source, AudioType type);

    // Read access for diagnostics and tests.
    [[nodiscard]] const std::vector<engine::Ref<engine::AudioSource>>& AudioSources() const { return audioSources; }
    [[nodiscard]] static const std::vector<AudioMinDelayData>& MinDelayQueue() { return minDelayQueue; }

    // Forgets the instance and the statics (the world was reset).
    static void Reset();

private:
    // The first idle general source, or a new one; null once the start-up object is gone.
    engine::AudioSource* GetAudioSource();
    engine::AudioSource* CreateAudioSource(AudioType type);
    engine::AudioSource* PrepareSource(engine::AudioClip* clip, AudioType type, float volumePercentage, float pitch);
    static void StopSource(engine::AudioSource* source, AudioType type, float fadeTime);
    static void ReleaseNow(const std::shared_ptr<AudioCaseCustom>& audioCase);
    static bool Contains(const std::vector<engine::Ref<engine::AudioSource>>& list, const engine::AudioSource* source);
    static engine::Routine MinDelayRoutine();

    engine::Ref<engine::GameObject> targetGameObject;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    std::vector<engine::Ref<engine::AudioSource>> activeSoundSources;
    std::vector<engine::Ref<engine::AudioSource>> activeMusicSources;
    std::vector<engine::Ref<engine::AudioSource>> customSources;
    std::vector<std::shared_ptr<AudioCaseCustom>> activeCustomSourcesCases;

    static inline std::shared_ptr<AudioController> instance;
    static inline bool vibrationState = true;
    static inline float volume = 1.0f;
    static inline std::vector<engine::AudioClip*> musicAudioClips;
    static inline const Sounds* sounds = nullptr;
    static inline const Music* music = nullptr;
    static inline SimpleFloatEvent onVolumeChanged;
    static inline SimpleBoolEvent onVibrationChanged;
    static inline engine::Ref<engine::AudioListener> audioListener;
    static inline std::vector<AudioMinDelayData> minDelayQueue;
    static inline engine::Coroutine minDelayRoutine;
};

}  // namespace Vornay
