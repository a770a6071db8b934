/*
 * Loads clips, mixers, mixer groups and a speaker template from a folder of fixture assets and
 * compares them with expected values. The fixture points the Resources root at that folder before
 * each test and back at the game's assets afterwards, so the load paths are relative to it. Broken
 * files must be refused with an error that names the file and the problem, and cloning the
 * template must start playback that shows up in AudioMixerLog.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ContentError.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TestWorld.h"
#include "TestPaths.h"

using namespace engine;

namespace {

class AudioAssetsTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(TEST_FIXTURES_DIR "/audio/assets"); }
    void TearDown() override { Resources::SetRoot(GAME_ASSETS_DIR); }
    TestWorld world;
};

TEST_F(AudioAssetsTest, ClipFilesGiveNameLengthAndSampleData) {
    const AudioClip* hit = Resources::Load<AudioClip>("audio/Hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "Hit");
    EXPECT_FLOAT_EQ(hit->length(), 1.2f);
    EXPECT_EQ(hit->frequency(), 44100);
    EXPECT_EQ(hit->channels(), 1);
    // The sample count is length times frequency: 1.2 s * 44100 = 52920.
    EXPECT_EQ(hit->samples(), 52920);

    const AudioClip* door = Resources::Load<AudioClip>("audio/Door");
    EXPECT_EQ(door->samples(), 11025);
    EXPECT_EQ(door->channels(), 2);

    const AudioClip* made = AudioClip::Create("beep", 22050, 2, 44100);
    EXPECT_EQ(made->name(), "beep");
    // Samples are counted per channel: 22050 / 44100 = 0.5 s, and the two channels do not halve
    // it.
    EXPECT_FLOAT_EQ(made->length(), 0.5f);
}

TEST_F(AudioAssetsTest, BadClipsAndMixersAreRefusedNamingFileAndField) {
    struct Case {
        const char* path;
        const char* fragment;
    };
    const Case cases[] = {
        {"bad/NegativeLength", "field 'length'"},
        {"bad/NoFrequency", "field 'frequency'"},
        {"bad/TwiceExposed", "exposed twice"},
    };
    for (const Case& c : cases) {
        try {
            // Asking for the base type Asset lets one call cover both the clip and the mixer
            // files.
            Resources::LoadAsset(c.path, typeid(Asset));
            ADD_FAILURE() << c.path << " loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(std::string(c.path) + ".json"), std::string::npos) << e.what();
        }
    }
    // No file is involved here, so bad arguments give std::invalid_argument instead of
    // ContentError.
    EXPECT_THROW(AudioClip::Create("x", -1, 1, 44100), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("x", 10, 0, 44100), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("x", 10, 1, 0), std::invalid_argument);
}

TEST_F(AudioAssetsTest, MixerExposesOnlyItsAuthoredParameters) {
    AudioMixer* mixer = Resources::Load<AudioMixer>("audio/MainMixer");
    ASSERT_NE(mixer, nullptr);
    float v = 123.0f;
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", v));
    EXPECT_FLOAT_EQ(v, -6.0f);
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80.0f));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", v));
    EXPECT_FLOAT_EQ(v, -80.0f);
    // Clearing drops the value set at run time, and the authored -6 shows again.
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", v));
    EXPECT_FLOAT_EQ(v, -6.0f);

    // A marker value: a failed GetFloat must leave the caller's variable as it was.
    v = 123.0f;
    EXPECT_FALSE(mixer->SetFloat("Reverb", 1.0f));
    EXPECT_FALSE(mixer->GetFloat("Reverb", v));
    EXPECT_FLOAT_EQ(v, 123.0f);

    const AudioMixerGroup* music = Resources::Load<AudioMixerGroup>("audio/Music");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->name(), "Music");
    // Pointer equality: the group refers to the same mixer instance that the earlier Load
    // returned.
    EXPECT_EQ(music->audioMixer(), mixer);
}

TEST_F(AudioAssetsTest, AuthoredSourceIsClampedRoutedAndPlaysWhenCloned) {
    // The log is static, so it is emptied first to make the entry count below belong to this test
    // alone.
    AudioMixerLog::Clear();
    GameObject* speakerTemplate = Resources::LoadTemplate("prefabs/Speaker");
    ASSERT_NE(speakerTemplate, nullptr);
    EXPECT_TRUE(AudioMixerLog::entries().empty()) << "templates never run";

    GameObject* speaker = Instantiate(speakerTemplate);
    auto* source = speaker->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(speaker->GetComponent<AudioListener>(), nullptr);
    EXPECT_EQ(source->clip(), Resources::Load<AudioClip>("audio/Hit"));
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_EQ(source->priority(), 256);
    EXPECT_FLOAT_EQ(source->spatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(source->minDistance(), 2.0f);
    EXPECT_FLOAT_EQ(source->maxDistance(), 40.0f);
    EXPECT_EQ(source->rolloffMode(), AudioRolloffMode::Linear);
    EXPECT_EQ(source->outputAudioMixerGroup(), Resources::Load<AudioMixerGroup>("audio/Music"));
    // Nothing here calls Play; instantiating the template started the source.
    EXPECT_TRUE(source->isPlaying());

    ASSERT_EQ(AudioMixerLog::entries().size(), 1u);
    const auto& e = AudioMixerLog::entries()[0];
    EXPECT_EQ(e.clip, "Hit");
    EXPECT_FLOAT_EQ(e.pitch, 1.5f);
    EXPECT_TRUE(e.loop);
}

}  // namespace
