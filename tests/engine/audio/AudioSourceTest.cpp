/*
 * Steps AudioSource through frames of 0.1 s and checks playback from two sides: the source's own
 * state (isPlaying, time) and the entries it leaves in AudioMixerLog. Clips are made in code with
 * lengths chosen so that the frame on which a sound ends can be worked out by hand. The log, the
 * listener settings and the time scale are static and shared by all sources, so tests that count
 * entries clear the log first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr float kStep = 0.1f;
using Kind = AudioMixerLog::Kind;

class AudioSourceTest : public ::testing::Test {
protected:
    // The source joins an active object before it has a clip, so nothing sounds until the test
    // starts it.
    AudioSource* MakeSource(const std::string& name = "speaker") {
        return world.Create(name)->AddComponent<AudioSource>();
    }
    static AudioClip* Clip(const std::string& name, float seconds) {
        // At 1000 Hz one sample is one millisecond, so 1.2 s becomes 1200 samples.
        return AudioClip::Create(name, static_cast<int>(seconds * 1000.0f), 1, 1000);
    }
    TestWorld world;
};

TEST_F(AudioSourceTest, SourceStopsOnceItsClipHasPlayedAtItsPitch) {
    struct Case {
        const char* what;
        float length;
        float pitch;
        bool loop;
        float timeScale;
        int lastPlayingFrame;  // frames of kStep after Play; -1: still playing after 40
    };
    // A sound lasts length / |pitch| of unscaled time, and the frame that reaches the end already
    // reads as stopped. At pitch 1, 1.2 s is 12 frames, so 11 is the last playing one; at pitch 2
    // or -2 it is 0.6 s, so 5; 0.5 s at half speed takes 1.0 s, so 9. The row with time scale 0
    // still ends after frame 11.
    const Case cases[] = {
        {"normal", 1.2f, 1.0f, false, 1.0f, 11},
        {"double speed", 1.2f, 2.0f, false, 1.0f, 5},
        {"backwards counts by speed", 1.2f, -2.0f, false, 1.0f, 5},
        {"half speed", 0.5f, 0.5f, false, 1.0f, 9},
        {"time scale does not slow it", 1.2f, 1.0f, false, 0.0f, 11},
        {"looping", 1.2f, 1.0f, true, 1.0f, -1},
    };
    for (const Case& c : cases) {
        Time::SetTimeScale(c.timeScale);
        AudioSource* source = MakeSource(c.what);
        source->SetClip(Clip(c.what, c.length));
        source->SetPitch(c.pitch);
        source->SetLoop(c.loop);
        source->Play();
        int lastPlaying = 0;
        for (int frame = 1; frame <= 40; ++frame) {
            world.Frame(kStep);
            if (source->isPlaying()) lastPlaying = frame;
        }
        EXPECT_EQ(lastPlaying, c.lastPlayingFrame < 0 ? 40 : c.lastPlayingFrame) << c.what;
        // A clip that ran out is rewound to 0; the looping row never gets there and is left out.
        if (c.lastPlayingFrame >= 0) {
            EXPECT_FLOAT_EQ(source->time(), 0.0f) << c.what;
        }
        // Each row removes its object, so sources of earlier rows do not run on beside the next
        // one.
        GameObject::Destroy(source->gameObject());
    }
    // The time scale is global; put it back whatever the last row used.
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, LoopWrapsTheTimeAroundTheClip) {
    AudioSource* source = MakeSource();
    source->SetClip(Clip("music", 1.0f));
    source->SetLoop(true);
    source->Play();
    // 13 frames are 1.3 s, which in a 1 s loop leaves the position at 0.3.
    world.Frames(13, kStep);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
}

TEST_F(AudioSourceTest, PlaysAndStopsAreRecordedWithWhatAndWhen) {
    AudioMixerLog::Clear();
    AudioSource* source = MakeSource("sfx");
    source->SetClip(Clip("shot", 1.0f));
    source->SetVolume(0.4f);
    source->SetPitch(1.25f);
    world.Frames(3, kStep);
    source->Play();
    world.Frame(kStep);
    source->Stop();
    source->Stop();  // nothing left to stop

    // Two entries, not three: the second Stop found nothing playing and recorded nothing.
    ASSERT_EQ(AudioMixerLog::entries().size(), 2u);
    const auto& play = AudioMixerLog::entries()[0];
    EXPECT_EQ(play.kind, Kind::Play);
    EXPECT_EQ(play.clip, "shot");
    EXPECT_FLOAT_EQ(play.volume, 0.4f);
    EXPECT_FLOAT_EQ(play.pitch, 1.25f);
    EXPECT_EQ(play.source.Get(), source);
    EXPECT_EQ(play.sourceName, "sfx");
    // Entry times are world time, not clip position: three frames ran before Play, and a fourth
    // before Stop.
    EXPECT_NEAR(play.time, 0.3f, 1e-5f);
    const auto& stop = AudioMixerLog::entries()[1];
    EXPECT_EQ(stop.kind, Kind::Stop);
    EXPECT_NEAR(stop.time, 0.4f, 1e-5f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotSoundsOverTheClipAndStopEndsBoth) {
    AudioMixerLog::Clear();
    AudioSource* source = MakeSource();
    AudioClip* hit = Clip("hit", 0.3f);
    source->SetVolume(0.5f);
    source->PlayOneShot(hit, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    world.Frames(3, kStep);
    EXPECT_FALSE(source->isPlaying()) << "a one-shot lasts its clip";
    // The one-shot's scale multiplies the source volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(AudioMixerLog::entries().back().volume, 0.25f);
    EXPECT_EQ(AudioMixerLog::entries().back().kind, Kind::OneShot);

    source->SetClip(Clip("music", 5.0f));
    source->Play();
    // The one-shots overlap each other and the music; neither replaces what is already sounding.
    source->PlayOneShot(hit);
    source->PlayOneShot(hit);
    world.Frame(kStep);
    EXPECT_NEAR(source->time(), 0.1f, 1e-5f) << "one-shots do not restart the clip";
    // Each 0.3 s hit has 0.2 s left after one frame, so isPlaying would stay true if Stop ended
    // only the music.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    world.Frame(kStep);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DelayedPlayWaitsThenStartsAndIsRecordedWhenItSounds) {
    AudioMixerLog::Clear();
    AudioSource* source = MakeSource();
    source->SetClip(Clip("door", 0.5f));
    source->PlayDelayed(0.3f);
    // A source waiting out its delay already counts as playing, although the log stays empty until
    // it sounds.
    EXPECT_TRUE(source->isPlaying());
    world.Frames(2, kStep);
    EXPECT_TRUE(AudioMixerLog::entries().empty());
    world.Frame(kStep);
    ASSERT_EQ(AudioMixerLog::entries().size(), 1u);
    EXPECT_NEAR(AudioMixerLog::entries()[0].time, 0.3f, 1e-5f);
    // The clip starts at 0.3 s and lasts 0.5 s: after four more frames 0.1 s is left, and the
    // fifth ends it.
    world.Frames(4, kStep);
    EXPECT_TRUE(source->isPlaying());
    world.Frame(kStep);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayRestartsOnlyARunningClip) {
    AudioSource* source = MakeSource();
    source->SetClip(Clip("music", 2.0f));
    source->Play();
    world.Frames(5, kStep);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // 3 s of pause is longer than the 2 s clip, so a position that kept moving would have run off
    // the end.
    world.Frames(30, kStep);
    EXPECT_NEAR(source->time(), 0.5f, 1e-5f);
    source->UnPause();
    world.Frames(2, kStep);
    EXPECT_NEAR(source->time(), 0.7f, 1e-5f);

    source->Play();  // running: from the top
    world.Frame(kStep);
    EXPECT_NEAR(source->time(), 0.1f, 1e-5f);

    source->Stop();
    source->SetTime(1.5f);
    source->Play();  // stopped: from where it was set
    world.Frame(kStep);
    EXPECT_NEAR(source->time(), 1.6f, 1e-5f);
    // A time past the end is clamped to the clip length.
    source->SetTime(99.0f);
    EXPECT_FLOAT_EQ(source->time(), 2.0f);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEverySource) {
    AudioSource* source = MakeSource();
    source->SetClip(Clip("music", 0.5f));
    source->Play();
    AudioListener::SetPause(true);
    world.Frames(20, kStep);
    // Unlike Pause on the source itself, the listener's pause leaves isPlaying true while the
    // position stands still.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    AudioListener::SetPause(false);
    // The full 0.5 s is still to play, since the 20 held frames used up none of it.
    world.Frames(5, kStep);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEnableAndDisablingStops) {
    AudioMixerLog::Clear();
    GameObject* go = world.Create("ambience");
    // Kept inactive during setup so that the clips and the play-on-awake flag are in place when
    // activation enables both sources. The first source starts without its flag being touched, so
    // play on awake is on by default.
    go->SetActive(false);
    auto* onAwake = go->AddComponent<AudioSource>();
    onAwake->SetClip(Clip("wind", 3.0f));
    auto* manual = go->AddComponent<AudioSource>();
    manual->SetClip(Clip("rain", 3.0f));
    manual->SetPlayOnAwake(false);
    go->SetActive(true);
    EXPECT_TRUE(onAwake->isPlaying());
    EXPECT_FALSE(manual->isPlaying());
    EXPECT_EQ(AudioMixerLog::Count(Kind::Play, "wind"), 1);

    go->SetActive(false);
    EXPECT_FALSE(onAwake->isPlaying());
    EXPECT_EQ(AudioMixerLog::Count(Kind::Stop, "wind"), 1);

    // The object is inactive again, so Play must refuse with a message; the capture has to exist
    // before the call.
    LogCapture log;
    manual->Play();
    EXPECT_FALSE(manual->isPlaying());
    EXPECT_TRUE(log.ContainsSubstring("Can not play a disabled audio source"));
}

TEST_F(AudioSourceTest, MissingClipsPlayNothing) {
    AudioMixerLog::Clear();
    AudioSource* source = MakeSource();
    source->Play();
    source->PlayDelayed(1.0f);
    // Opened only after the two calls above, which have no clip and leave the log empty; the
    // message checked is the one-shot's.
    LogCapture log;
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(AudioMixerLog::entries().empty());
    EXPECT_TRUE(log.Contains("PlayOneShot was called with a null AudioClip."));
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
    AudioMixerLog::Clear();
    AudioSource* source = MakeSource();
    source->SetClip(Clip("menu", 5.0f));
    source->Play();
    world.Frames(3, kStep);
    // Swapping the clip stops and rewinds the source but does not start the new clip.
    source->SetClip(Clip("game", 5.0f));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_EQ(AudioMixerLog::Count(Kind::Stop, "menu"), 1);
}

TEST_F(AudioSourceTest, DestroyedSourceLeavesItsLogEntriesReadable) {
    AudioMixerLog::Clear();
    AudioSource* source = MakeSource("short-lived");
    source->SetClip(Clip("boom", 1.0f));
    source->Play();
    GameObject::Destroy(source->gameObject());
    world.Frames(3, kStep);
    ASSERT_EQ(AudioMixerLog::entries().size(), 2u);
    EXPECT_EQ(AudioMixerLog::entries()[1].kind, Kind::Stop);
    // The entry's handle reads as null once the source is destroyed, while the name was stored in
    // the entry and survives.
    EXPECT_EQ(AudioMixerLog::entries()[0].source.Get(), nullptr);
    EXPECT_EQ(AudioMixerLog::entries()[0].sourceName, "short-lived");
}

TEST_F(AudioSourceTest, LogKeepsTheNewestEntriesAndCountsAll) {
    AudioMixerLog::Clear();
    // Five more than fit: c0 to c4 are pushed out and c5 becomes the oldest kept. The total still
    // counts the dropped ones, and starts from the Clear above.
    for (std::size_t i = 0; i < AudioMixerLog::kCapacity + 5; ++i) {
        AudioMixerLog::Entry e;
        e.clip = "c" + std::to_string(i);
        AudioMixerLog::Record(std::move(e));
    }
    EXPECT_EQ(AudioMixerLog::entries().size(), AudioMixerLog::kCapacity);
    EXPECT_EQ(AudioMixerLog::totalRecorded(), AudioMixerLog::kCapacity + 5);
    EXPECT_EQ(AudioMixerLog::entries().front().clip, "c5");
}

TEST_F(AudioSourceTest, ANewWorldForgetsListenerStateAndTheLog) {
    AudioListener::SetPause(true);
    AudioListener::SetVolume(0.2f);
    AudioSource* source = MakeSource();
    source->SetClip(Clip("x", 1.0f));
    source->Play();
    // Constructing a second world, while the fixture's own still exists, is what resets the
    // listener's pause and volume and empties the log.
    TestWorld next;
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_TRUE(AudioMixerLog::entries().empty());
    next.Frames(3, kStep);
}

}  // namespace
