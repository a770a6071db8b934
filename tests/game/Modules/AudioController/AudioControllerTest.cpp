/*
 * Checks the static audio controller and the AudioSource components it keeps on one host object.
 * The controller starts with a fixed number of sources, adds more when they are all busy and
 * reuses them once they are free. Tests advance simulated time with world.RunFor and compare it
 * with clips of known length, so ends of clips, fades and repeat delays fall on predictable sides
 * of each check. Results are read from the host's components and from the mixer log, which still
 * lists sounds that have ended.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/GameSettingsPrefs/PrefsSettings.h"
#include "game/Modules/Tween/Tween.h"
#include "support/TestFolder.h"

using namespace Vornay;
using engine::AudioClip;
using engine::AudioMixerLog;
using engine::AudioSource;

namespace {

// Building the controller is left to Start, so a test can first try an Initialise that fails. The
// fixture owns the audio settings, which the controller receives as a raw pointer.
class AudioControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path comes before the reload, so volume and vibration begin from this test's own
        // folder.
        engine::DataFolder::SetPath(folder.Path());
        engine::PlayerPrefs::Reload();
        engine::Resources::Load<PrefsSettings>("settings/prefs_settings")->Initialise();
        host = world.Create("Initialiser");
        engine::Object::DontDestroyOnLoad(host);
        host->AddComponent<Tween>()->Initialise(300, 30, 0, false);

        hit = AudioClip::Create("hit", 44100, 1, 44100);        // 1 s
        shot = AudioClip::Create("shot", 22050, 1, 44100);      // 0.5 s
        // Length is samples divided by frequency, here 60 s, so the music outlasts the time any
        // test lets pass while it plays.
        menu = AudioClip::Create("menu", 44100 * 60, 1, 44100);
        settings = std::make_unique<AudioSettings>();
        settings->music.menuMusic = menu;
        settings->sounds.shotMinigun = shot;
    }
    void TearDown() override {
        // Reloads while the path still points to the test folder, and clears the path afterwards.
        engine::PlayerPrefs::Reload();
        engine::DataFolder::SetPath({});
    }

    // Returns void because ASSERT_EQ needs that. The local pointer ends here, and tests go on
    // through the static methods.
    void Start() {
        auto controller = std::make_shared<AudioController>();
        controller->Initialise(settings.get(), host);
        ASSERT_EQ(AudioController::Instance(), controller.get());
    }
    // Counts sources in use and idle ones alike, including those handed out as custom sources.
    [[nodiscard]] int SourceCount() const { return static_cast<int>(host->GetComponents<AudioSource>().size()); }
    [[nodiscard]] int PlayingCount() const {
        int n = 0;
        for (auto* s : host->GetComponents<AudioSource>()) n += s->isPlaying() ? 1 : 0;
        return n;
    }

    test_support::TestFolder folder;
    engine::TestWorld world;
    engine::GameObject* host = nullptr;
    AudioClip* hit = nullptr;
    AudioClip* shot = nullptr;
    AudioClip* menu = nullptr;
    std::unique_ptr<AudioSettings> settings;
};

// A start without settings leaves no instance behind, so the proper start that follows isn't
// refused as a duplicate.
TEST_F(AudioControllerTest, InitialiseMakesFourQuietSourcesOnceAndNeedsSettings) {
    engine::LogCapture log;
    auto orphan = std::make_shared<AudioController>();
    orphan->Initialise(nullptr, host);
    EXPECT_TRUE(log.Contains(
        "[AudioController]: Audio Settings is NULL! Please assign audio settings scriptable on Audio Controller script."));
    EXPECT_EQ(AudioController::Instance(), nullptr);

    Start();
    EXPECT_EQ(SourceCount(), AudioController::AUDIO_SOURCES_AMOUNT);
    for (auto* s : host->GetComponents<AudioSource>()) {
        EXPECT_FALSE(s->isPlaying());
        EXPECT_FALSE(s->playOnAwake());
        EXPECT_FALSE(s->loop());
    }
    // There are two entries although the fixture assigns just one music clip.
    ASSERT_EQ(AudioController::MusicAudioClips().size(), 2u);
    EXPECT_EQ(AudioController::MusicAudioClips()[0], menu);
    EXPECT_EQ(AudioController::GetSounds()->shotMinigun, shot);

    auto second = std::make_shared<AudioController>();
    second->Initialise(settings.get(), host);
    EXPECT_TRUE(log.Contains("[Audio Controller]: Module already exists!"));
    // The refused second controller must not add its own sources to the shared host.
    EXPECT_EQ(SourceCount(), AudioController::AUDIO_SOURCES_AMOUNT);
}

// The hold is 0.5 s from the play that was accepted. A repeat at once and one at 0.3 s are
// dropped, and the one at 0.6 s plays.
TEST_F(AudioControllerTest, MinimumDelayDropsRepeatsUntilItHasPassed) {
    Start();
    AudioController::PlaySound(hit, 1.0f, 1.0f, 0.5f);
    AudioController::PlaySound(hit, 1.0f, 1.0f, 0.5f);
    EXPECT_EQ(PlayingCount(), 1);
    AudioController::PlaySound(shot);  // no delay: never queued, always plays
    AudioController::PlaySound(shot);
    // One hit and two shots. The dropped repeat took no source.
    EXPECT_EQ(PlayingCount(), 3);
    EXPECT_EQ(AudioController::MinDelayQueue().size(), 1u);

    world.RunFor(0.3f);
    AudioController::PlaySound(hit, 1.0f, 1.0f, 0.5f);
    // Read from the log, because counting playing sources would mix in the other sounds and miss
    // those that have ended.
    EXPECT_EQ(AudioMixerLog::Count(AudioMixerLog::Kind::Play, "hit"), 1);
    world.RunFor(0.3f);
    AudioController::PlaySound(hit, 1.0f, 1.0f, 0.5f);
    EXPECT_EQ(AudioMixerLog::Count(AudioMixerLog::Kind::Play, "hit"), 2);
}

// Running 3 s first is what makes this meaningful. A hold stored as "until 3.5" on the level clock
// would last another 3.5 s after the load sets that clock back to zero.
TEST_F(AudioControllerTest, MinimumDelayIsNotStretchedByASceneLoad) {
    Start();
    world.RunFor(3.0f);
    AudioController::PlaySound(hit, 1.0f, 1.0f, 0.5f);
    // The level clock starts again at a load; the hold must still end 0.5 s later.
    world.LoadScene("scenes/Game");
    // 0.7 s is past the 0.5 s hold but far short of the stretched one.
    world.RunFor(0.7f);
    EXPECT_TRUE(AudioController::MinDelayQueue().empty());
    AudioController::PlaySound(hit, 1.0f, 1.0f, 0.5f);
    EXPECT_EQ(AudioMixerLog::Count(AudioMixerLog::Kind::Play, "hit"), 2);
}

// The fifth sound at once finds the four starting sources busy, so one more is made. After 1.2 s
// the 1 s clips have ended, and three new sounds fit into the five sources already there.
TEST_F(AudioControllerTest, SourcesGrowToThePeakOfSoundsAtOnceAndAreReused) {
    Start();
    for (int i = 0; i < 5; ++i) AudioController::PlaySound(hit);
    EXPECT_EQ(SourceCount(), 5);
    EXPECT_EQ(PlayingCount(), 5);
    world.RunFor(1.2f);
    EXPECT_EQ(PlayingCount(), 0);
    for (int i = 0; i < 3; ++i) AudioController::PlaySound(hit);
    EXPECT_EQ(SourceCount(), 5);
}

TEST_F(AudioControllerTest, VolumeScalesNewSoundsSilencesPlayingOnesAndIsStored) {
    Start();
    AudioController::SetVolume(0.5f);
    AudioController::PlaySound(hit, 0.5f, 1.5f);
    AudioController::PlayMusic(menu);
    // The sound was logged just before the music, so it is the last entry but one.
    const AudioMixerLog::Entry& sound = AudioMixerLog::entries().at(AudioMixerLog::entries().size() - 2);
    // The sound's own volume times the master volume, 0.5 * 0.5.
    EXPECT_FLOAT_EQ(sound.volume, 0.25f);
    EXPECT_FLOAT_EQ(sound.pitch, 1.5f);
    EXPECT_TRUE(AudioMixerLog::entries().back().loop);

    // Starts at a value no volume has, so hearing 0 proves that the callback ran.
    float heard = -1.0f;
    AudioController::OnVolumeChanged().Add([&](float v) { heard = v; });
    AudioController::SetVolume(0.0f);
    EXPECT_FLOAT_EQ(heard, 0.0f);
    // The change must also reach sounds that began before it, such as the looping music.
    for (auto* s : host->GetComponents<AudioSource>()) {
        if (s->isPlaying()) {
            EXPECT_FLOAT_EQ(s->volume(), 0.0f);
        }
    }
    // A volume of zero counts as audio being switched off.
    EXPECT_FALSE(AudioController::IsAudioModuleEnabled());
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("settings_Volume"), 0.0f);
}

TEST_F(AudioControllerTest, VibrationSwitchIsStoredAndAnnounced) {
    Start();
    EXPECT_TRUE(AudioController::IsVibrationEnabled());
    // Starts as true, so false can only come from the callback.
    bool heard = true;
    AudioController::OnVibrationChanged().Add([&](bool on) { heard = on; });
    AudioController::SetVibrationState(false);
    EXPECT_FALSE(heard);
    EXPECT_FALSE(AudioController::IsVibrationModuleEnabled());
    // The switch is stored as text, with a capital letter.
    EXPECT_EQ(engine::PlayerPrefs::GetString("settings_Vibration"), "False");
}

TEST_F(AudioControllerTest, MissingClipsAreLoggedAndNothingPlays) {
    Start();
    engine::LogCapture log;
    AudioController::PlaySound(nullptr);
    AudioController::PlayMusic(nullptr);
    EXPECT_EQ(AudioController::PlaySmartSound(nullptr), nullptr);
    // One line for each of the three calls with a null clip.
    EXPECT_EQ(log.Count("[AudioController]: Audio clip is null"), 3);
    EXPECT_EQ(PlayingCount(), 0);

    // A custom source may be requested without a clip. The clip is looked for when Play is called.
    auto custom = AudioController::GetCustomSource(true, AudioType::Sound);
    custom->Play();
    EXPECT_TRUE(log.Contains("Audio clip is null"));
}

// The first argument decides whether ReleaseStreams may take the source back. It takes the one
// requested with true and leaves the other playing.
TEST_F(AudioControllerTest, CustomSourcesStayOutOfTheSharedSetUntilReleased) {
    Start();
    auto kept = AudioController::GetCustomSource(false, AudioType::Music);
    auto loose = AudioController::GetCustomSource(true, AudioType::Sound);
    ASSERT_NE(kept, nullptr);
    // Asking for the music type sets looping.
    EXPECT_TRUE(kept->source->loop());
    kept->Play(menu);
    loose->Play(hit);
    // Dedicated sources are never handed to shared sounds.
    for (int i = 0; i < 4; ++i) AudioController::PlaySound(shot);
    // Two of the four starting sources are dedicated, which leaves two for the four shots. Two
    // more are made, giving six.
    EXPECT_EQ(SourceCount(), 6);

    AudioController::ReleaseStreams();
    EXPECT_TRUE(kept->source->isPlaying());
    EXPECT_FALSE(loose->source->isPlaying());
    EXPECT_EQ(loose->source->clip(), nullptr);
    // The released source is the next one handed out.
    auto again = AudioController::GetCustomSource(true, AudioType::Sound);
    EXPECT_EQ(again->source.Get(), loose->source.Get());

    // A fade keeps the source busy until it ends.
    AudioController::ReleaseCustomSource(kept, 0.5f);
    auto fresh = AudioController::GetCustomSource(false, AudioType::Sound);
    // While it fades, the source is still taken, so another one is handed out.
    EXPECT_NE(fresh->source.Get(), kept->source.Get());
    // Just past the 0.5 s fade. The source has stopped and can be given out again.
    world.RunFor(0.6f);
    EXPECT_FALSE(kept->source->isPlaying());
    EXPECT_EQ(AudioController::GetCustomSource(false, AudioType::Sound)->source.Get(), kept->source.Get());
    // Releasing a case that is no longer in use does nothing.
    AudioController::ReleaseCustomSource(kept);
}

// A stop with a fade lowers the volume first, then stops the source and clears its clip. The
// checks at 0.25 s and 0.6 s lie on both sides of the 0.5 s fade.
TEST_F(AudioControllerTest, StopFadesThenStopsAndSmartCasesCallBackAtTheClipsEnd) {
    Start();
    AudioController::PlayMusic(menu);
    AudioSource* music = nullptr;
    // Nothing else is playing, so the one playing source is the music.
    for (auto* s : host->GetComponents<AudioSource>()) {
        if (s->isPlaying()) music = s;
    }
    ASSERT_NE(music, nullptr);
    AudioController::StopMusic(music, 0.5f);
    world.RunFor(0.25f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_LT(music->volume(), 1.0f);
    world.RunFor(0.35f);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(music->clip(), nullptr);

    auto smart = AudioController::PlaySmartSound(hit);
    ASSERT_NE(smart, nullptr);
    int ended = 0;
    // Attached before Play, so the end can't be missed. The clip lasts 1 s, hence no call at 0.9 s
    // and one at 1.1 s.
    smart->OnComplete([&] { ++ended; });
    smart->Play();
    world.RunFor(0.9f);
    EXPECT_EQ(ended, 0);
    world.RunFor(0.2f);
    EXPECT_EQ(ended, 1);
}

// Works without Start, so the listener doesn't depend on a running controller. The pointer must
// stay the same after a second call and after a scene load.
TEST_F(AudioControllerTest, TheListenerIsMadeOnceAndSurvivesSceneLoads) {
    AudioController::CreateAudioListener();
    engine::AudioListener* listener = AudioController::AudioListener();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->gameObject()->name(), "[AUDIO LISTENER]");
    AudioController::CreateAudioListener();
    EXPECT_EQ(AudioController::AudioListener(), listener);
    world.LoadScene("scenes/Game");
    EXPECT_EQ(AudioController::AudioListener(), listener);
}

}  // namespace
