/*
 * Plays clips through audio sources that all sit on one target object. Ordinary sounds and music
 * pass through PrepareSource, which takes an idle source from a shared pool, resets it and enters
 * it in the active list for its type. Custom sources stay out of that pool and move between a list
 * of active cases and a free list of their own. The source lists belong to the instance while
 * volume, vibration, the repeat queue and the events are static, so nothing plays until Initialise
 * has run, though volume can already be set.
 */
#include "game/Modules/AudioController/AudioController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/Modules/GameSettingsPrefs/PrefsSettings.h"
#include "game/Modules/Tween/Cases/AudioTweenCases.h"
#include "game/Modules/Tween/Tween.h"

namespace Vornay {

using engine::AudioClip;
using engine::AudioSource;
using engine::Debug;
using Key = PrefsSettings::Key;

namespace {

// The initialiser runs for its side effect of hooking Reset to the engine's reset event. Nothing
// reads the bool.
[[maybe_unused]] const bool resetHooked = [] {
    engine::Engine::onReset().Add([] { AudioController::Reset(); });
    return true;
}();

// Before the preference settings are up the switches take their defaults.
float StoredVolume() { return PrefsSettings::Active() ? PrefsSettings::GetFloat(Key::Volume) : 1.0f; }
bool StoredVibration() { return PrefsSettings::Active() ? PrefsSettings::GetBool(Key::Vibration) : true; }

// When no tween comes back, onDone runs at once, so a stop or release that waits for the fade
// still happens.
void FadeVolume(AudioSource* source, float value, float time, SimpleCallback onDone) {
    auto fade = AudioTweenCases::DOVolume(source, value, time);
    if (fade) {
        fade->OnComplete(std::move(onDone));
    } else if (onDone) {
        onDone();
    }
}

}  // namespace

// The controller must already be owned by a shared_ptr, since shared_from_this throws otherwise.
// The static sounds and music pointers point into the settings object, which therefore has to
// outlive their use.
void AudioController::Initialise(AudioSettings* settings, engine::GameObject* target) {
    if (instance) {
        Debug::Log("[Audio Controller]: Module already exists!");
        return;
    }
    if (!settings) {
        Debug::LogError(
            "[AudioController]: Audio Settings is NULL! Please assign audio settings scriptable on Audio Controller "
            "script.");
        return;
    }
    instance = shared_from_this();
    targetGameObject = target;
    musicAudioClips = {settings->music.menuMusic, settings->music.gameMusic};
    sounds = &settings->sounds;
    music = &settings->music;

    vibrationState = StoredVibration();
    // Loaded before the sources are created, because SetSourceDefaultSettings copies this volume
    // into each of them.
    volume = StoredVolume();
    for (int i = 0; i < AUDIO_SOURCES_AMOUNT; ++i) {
        if (AudioSource* source = CreateAudioSource(AudioType::Sound)) audioSources.emplace_back(source);
    }

    minDelayRoutine = Tween::InvokeCoroutine(MinDelayRoutine());
}

void AudioController::CreateAudioListener() {
    if (audioListener) return;
    engine::GameObject* go = engine::GameObject::Create(AUDIO_LISTENER_NAME);
    go->transform()->SetPosition(engine::Vector3::zero);
    // Kept across scene loads, so one call also serves later scenes.
    engine::Object::DontDestroyOnLoad(go);
    audioListener = go->AddComponent<engine::AudioListener>();
}

void AudioController::PlayRandomMusic() {
    if (musicAudioClips.empty()) return;
    // With two clips this asks for Range(0, 2) and relies on the upper bound being exclusive,
    // giving index 0 or 1.
    PlayMusic(musicAudioClips[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(musicAudioClips.size())))]);
}

void AudioController::PlaySound(AudioClip* clip, float volumePercentage, float pitch, float minDelay) {
    if (!clip) {
        Debug::LogError("[AudioController]: Audio clip is null");
        return;
    }
    if (!instance) return;
    // Holds are kept per clip instance ID. A play at time 10 with a delay of 0.5 is held until
    // 10.5, and further delayed calls for that clip are dropped until MinDelayRoutine removes the
    // entry at its next sweep. A call with no delay skips the queue, so it plays even while the
    // clip is held.
    if (minDelay > 0.0f) {
        const int hash = clip->GetInstanceID();
        const bool held = std::any_of(minDelayQueue.begin(), minDelayQueue.end(),
                                      [hash](const AudioMinDelayData& d) { return d.audioHash == hash; });
        if (held) return;
        // Engine time only moves forward, so a scene load never stretches the hold.
        minDelayQueue.push_back({hash, engine::Time::time() + minDelay});
    }
    if (AudioSource* source = instance->PrepareSource(clip, AudioType::Sound, volumePercentage, pitch)) source->Play();
}

void AudioController::PlayMusic(AudioClip* clip, float volumePercentage) {
    if (!clip) {
        Debug::LogError("[AudioController]: Audio clip is null");
        return;
    }
    if (!instance) return;
    if (AudioSource* source = instance->PrepareSource(clip, AudioType::Music, volumePercentage, 1.0f)) source->Play();
}

std::shared_ptr<AudioCase> AudioController::PlaySmartSound(AudioClip* clip, float volumePercentage, float pitch) {
    if (!clip) {
        Debug::LogError("[AudioController]: Audio clip is null");
        return nullptr;
    }
    if (!instance) return nullptr;
    AudioSource* source = instance->PrepareSource(clip, AudioType::Sound, volumePercentage, pitch);
    return source ? std::make_shared<AudioCase>(source, AudioType::Sound) : nullptr;
}

std::shared_ptr<AudioCase> AudioController::PlaySmartMusic(AudioClip* clip, float volumePercentage, float pitch) {
    if (!clip) {
        Debug::LogError("[AudioController]: Audio clip is null");
        return nullptr;
    }
    if (!instance) return nullptr;
    AudioSource* source = instance->PrepareSource(clip, AudioType::Music, volumePercentage, pitch);
    return source ? std::make_shared<AudioCase>(source, AudioType::Music) : nullptr;
}

AudioSource* AudioController::PrepareSource(AudioClip* clip, AudioType type, float volumePercentage, float pitch) {
    AudioSource* source = GetAudioSource();
    if (!source) return nullptr;
    // The reset must come first: it clears the clip and sets volume and pitch back, so it would
    // undo the lines below if it ran after them.
    SetSourceDefaultSettings(source, type);
    source->SetClip(clip);
    // The volume read here is the player's setting the reset has just applied. A setting of 0.8
    // with a percentage of 0.5 gives 0.4.
    source->SetVolume(source->volume() * volumePercentage);
    source->SetPitch(pitch);
    auto& active = type == AudioType::Music ? activeMusicSources : activeSoundSources;
    // A source whose clip ran out by itself stays listed, so reusing it for the same type would
    // otherwise enter it twice.
    if (!Contains(active, source)) active.emplace_back(source);
    return source;
}

std::shared_ptr<AudioCaseCustom> AudioController::GetCustomSource(bool autoRelease, AudioType type) {
    if (!instance) return nullptr;
    AudioSource* source = nullptr;
    auto& free = instance->customSources;
    // Takes free sources from the front until one still resolves, dropping dead references on the
    // way. A new source is created only when none is left.
    while (!free.empty() && !source) {
        source = free.front().Get();
        free.erase(free.begin());
    }
    if (!source) source = instance->CreateAudioSource(type);
    if (!source) return nullptr;
    SetSourceDefaultSettings(source, type);
    auto audioCase = std::make_shared<AudioCaseCustom>(source, type, autoRelease);
    // The list shares ownership, so the case stays alive until it is released even if the caller
    // drops its pointer.
    instance->activeCustomSourcesCases.push_back(audioCase);
    return audioCase;
}

void AudioController::ReleaseCustomSource(const std::shared_ptr<AudioCaseCustom>& audioCase, float fadeTime) {
    if (!instance || !audioCase) return;
    auto& active = instance->activeCustomSourcesCases;
    // A case that is no longer active is ignored, which keeps one source from entering the free
    // list twice.
    if (std::find(active.begin(), active.end(), audioCase) == active.end()) return;
    AudioSource* source = audioCase->source.Get();
    if (fadeTime > 0.0f && source) {
        // The case stays in the active list during the fade, and ReleaseNow takes it out at the
        // end. If another release gets there first, the late call finds nothing to remove.
        FadeVolume(source, 0.0f, fadeTime, [audioCase] { ReleaseNow(audioCase); });
    } else {
        ReleaseNow(audioCase);
    }
}

void AudioController::ReleaseNow(const std::shared_ptr<AudioCaseCustom>& audioCase) {
    if (!instance) return;
    auto& active = instance->activeCustomSourcesCases;
    const auto it = std::find(active.begin(), active.end(), audioCase);
    if (it == active.end()) return;  // released meanwhile
    active.erase(it);
    // If the source is already gone, the case just leaves the active list and nothing goes back
    // for reuse.
    if (AudioSource* source = audioCase->source.Get()) {
        source->Stop();
        source->SetClip(nullptr);
        instance->customSources.emplace_back(source);
    }
}

void AudioController::StopSound(AudioSource* source, float fadeTime) { StopSource(source, AudioType::Sound, fadeTime); }

void AudioController::StopMusic(AudioSource* source, float fadeTime) { StopSource(source, AudioType::Music, fadeTime); }

void AudioController::StopSource(AudioSource* source, AudioType type, float fadeTime) {
    if (!instance || !source) return;
    // The stop may run long after this call when there is a fade, so it keeps a reference and a
    // weak pointer and resolves both again. If the source or the controller has gone by then, it
    // does nothing.
    engine::Ref<AudioSource> handle(source);
    std::weak_ptr<AudioController> owner = instance;
    auto stop = [handle, owner, type] {
        AudioSource* s = handle.Get();
        const auto controller = owner.lock();
        if (!s || !controller) return;
        s->Stop();
        s->SetClip(nullptr);
        auto& active = type == AudioType::Music ? controller->activeMusicSources : controller->activeSoundSources;
        // Only the active entry is removed. The source remains in the pool, where GetAudioSource
        // can pick it again once it is idle.
        std::erase_if(active, [s](const engine::Ref<AudioSource>& r) { return r.Get() == s; });
    };
    if (fadeTime > 0.0f) {
        FadeVolume(source, 0.0f, fadeTime, stop);
    } else {
        stop();
    }
}

void AudioController::StopStream(const std::shared_ptr<AudioCase>& audioCase, float fadeTime) {
    if (!audioCase) return;
    // The type stored in the case decides which active list the source is removed from.
    if (audioCase->type == AudioType::Music) {
        StopMusic(audioCase->source.Get(), fadeTime);
    } else {
        StopSound(audioCase->source.Get(), fadeTime);
    }
}

void AudioController::ReleaseStreams() {
    ReleaseMusic();
    ReleaseSounds();
    ReleaseCustomStreams();
}

// Stops at once, without a fade. The sources stay in the pool for later sounds or music.
void AudioController::ReleaseMusic() {
    if (!instance) return;
    for (auto& r : instance->activeMusicSources) {
        if (AudioSource* s = r.Get()) {
            s->Stop();
            s->SetClip(nullptr);
        }
    }
    instance->activeMusicSources.clear();
}

void AudioController::ReleaseSounds() {
    if (!instance) return;
    for (auto& r : instance->activeSoundSources) {
        if (AudioSource* s = r.Get()) {
            s->Stop();
            s->SetClip(nullptr);
        }
    }
    instance->activeSoundSources.clear();
}

void AudioController::ReleaseCustomStreams() {
    if (!instance) return;
    // ReleaseNow erases from activeCustomSourcesCases, so the cases are gathered first. Releasing
    // them inside the loop would invalidate its iterators.
    std::vector<std::shared_ptr<AudioCaseCustom>> released;
    for (const auto& c : instance->activeCustomSourcesCases) {
        if (c->autoRelease) released.push_back(c);
    }
    for (const auto& c : released) ReleaseNow(c);
}

void AudioController::SetVolume(float value) {
    // Updated even without an instance, so sources prepared later start from this value.
    volume = value;
    if (PrefsSettings::Active()) PrefsSettings::SetFloat(Key::Volume, value);
    if (instance) {
        for (auto* list : {&instance->activeSoundSources, &instance->activeMusicSources}) {
            for (auto& r : *list) {
                if (AudioSource* s = r.Get()) s->SetVolume(value);
            }
        }
        for (const auto& c : instance->activeCustomSourcesCases) {
            if (AudioSource* s = c->source.Get()) s->SetVolume(value);
        }
    }
    // Listeners run last, when GetVolume already returns the new value and the active sources have
    // received it.
    onVolumeChanged.Invoke(value);
}

void AudioController::SetVibrationState(bool state) {
    vibrationState = state;
    if (PrefsSettings::Active()) PrefsSettings::SetBool(Key::Vibration, state);
    onVibrationChanged.Invoke(state);
}

// A stored volume equal to the threshold still counts as enabled, while 0 does not.
bool AudioController::IsAudioModuleEnabled() { return StoredVolume() >= MIN_ENABLED_VOLUME; }

bool AudioController::IsVibrationModuleEnabled() { return StoredVibration(); }

// Wipes what the previous user left on a reused source, such as a volume faded to 0. It also
// removes the clip, so callers must set clip and pitch afterwards. Music loops and other types do
// not.
void AudioController::SetSourceDefaultSettings(AudioSource* source, AudioType type) {
    if (!source) return;
    source->SetClip(nullptr);
    source->SetVolume(volume);
    source->SetPitch(1.0f);
    source->SetLoop(type == AudioType::Music);
    source->SetSpatialBlend(0.0f);
    source->SetMute(false);
    source->SetPlayOnAwake(false);
    source->SetOutputAudioMixerGroup(nullptr);
}

// Idle means not playing, whatever list the source is in. When all four initial sources are busy,
// a fifth is created and kept, so the pool grows with the number of clips playing at the same
// time.
AudioSource* AudioController::GetAudioSource() {
    for (auto& r : audioSources) {
        AudioSource* s = r.Get();
        if (s && !s->isPlaying()) return s;
    }
    AudioSource* source = CreateAudioSource(AudioType::Sound);
    if (source) audioSources.emplace_back(source);
    return source;
}

AudioSource* AudioController::CreateAudioSource(AudioType type) {
    // Without the target object there is nothing to attach a source to, and the null result makes
    // PrepareSource return null as well.
    engine::GameObject* target = targetGameObject.Get();
    if (!target) return nullptr;
    auto* source = target->AddComponent<AudioSource>();
    SetSourceDefaultSettings(source, type);
    return source;
}

bool AudioController::Contains(const std::vector<engine::Ref<AudioSource>>& list, const AudioSource* source) {
    return std::any_of(list.begin(), list.end(), [source](const engine::Ref<AudioSource>& r) { return r.Get() == source; });
}

engine::Routine AudioController::MinDelayRoutine() {
    while (true) {
        co_await engine::WaitForSeconds(MIN_DELAY_CHECK_INTERVAL);
        const float now = engine::Time::time();
        // An entry due at 10.5 survives a sweep at 10.45 and goes at one at 10.55. One due exactly
        // now is removed too.
        std::erase_if(minDelayQueue, [now](const AudioMinDelayData& d) { return d.enableTime <= now; });
    }
}

void AudioController::Reset() {
    // Initialise refuses to run while an instance is set, so clearing it is what allows a new
    // start.
    instance.reset();
    vibrationState = true;
    volume = 1.0f;
    musicAudioClips.clear();
    sounds = nullptr;
    music = nullptr;
    // Subscriptions are dropped as well, so listeners have to subscribe again after a reset.
    onVolumeChanged.Clear();
    onVibrationChanged.Clear();
    audioListener = nullptr;
    minDelayQueue.clear();
    minDelayRoutine = {};
}

}  // namespace Vornay
