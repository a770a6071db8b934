/*
 * Checks how the music controller swaps one clip for another on a single audio source. The fixture
 * points storage at a temporary folder, starts the tween runner and the audio controller on one
 * persistent host object, and only then hands the menu clip to the music controller. The test then
 * steps simulated time and samples the source's clip and volume partway through a switch and after
 * it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/TestWorld.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/Game/Scripts/Controllers/CustomMusicController.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/AudioController/AudioSettings.h"
#include "game/Modules/GameSettingsPrefs/PrefsSettings.h"
#include "game/Modules/Tween/Tween.h"
#include "support/TestFolder.h"

using namespace Vornay;
using engine::AudioClip;

namespace {

class CustomMusicControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataFolder::SetPath(folder.Path());
        engine::PlayerPrefs::Reload();
        engine::Resources::Load<PrefsSettings>("settings/prefs_settings")->Initialise();
        engine::GameObject* host = world.Create("Initialiser");
        engine::Object::DontDestroyOnLoad(host);
        host->AddComponent<Tween>()->Initialise(300, 30, 0, false);
        menu = AudioClip::Create("menu", 44100 * 60, 1, 44100);
        game = AudioClip::Create("game", 44100 * 60, 1, 44100);
        settings = std::make_unique<AudioSettings>();
        settings->music.menuMusic = menu;
        settings->music.gameMusic = game;
        audio = std::make_shared<AudioController>();
        audio->Initialise(settings.get(), host);
        CustomMusicController::Initialise(menu);
    }
    void TearDown() override {
        engine::PlayerPrefs::Reload();
        engine::DataFolder::SetPath({});
    }

    test_support::TestFolder folder;
    engine::TestWorld world;
    AudioClip* menu = nullptr;
    AudioClip* game = nullptr;
    // Outlives the fixture's reference to audio, which was given only a raw pointer to it: members
    // are destroyed in reverse order of declaration.
    std::unique_ptr<AudioSettings> settings;
    std::shared_ptr<AudioController> audio;
};

TEST_F(CustomMusicControllerTest, TheSwitchFadesOutThenInAndTheClipPlayingAlreadyIsLeftAlone) {
    engine::AudioSource* source = CustomMusicController::Source();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip(), menu);
    EXPECT_TRUE(source->isPlaying());
    world.Frame();
    const float playing = source->volume();

    CustomMusicController::ToggleMusic(menu, 0.3f);
    world.RunFor(0.15f);
    EXPECT_FLOAT_EQ(source->volume(), playing);  // no fade for the clip already playing

    // Sampled at 0.15 s, halfway through the 0.3 s fade, the old clip is still on the source but
    // quieter. At 0.35 s the fade-out is over and the clip has changed.
    CustomMusicController::ToggleMusic(game, 0.3f);
    world.RunFor(0.15f);
    EXPECT_LT(source->volume(), playing);
    EXPECT_EQ(source->clip(), menu);
    world.RunFor(0.2f);
    EXPECT_EQ(source->clip(), game);
    EXPECT_TRUE(source->isPlaying());
    // Brings the total to 0.75 s, enough for a 0.3 s fade out and another 0.3 s back in.
    world.RunFor(0.4f);
    EXPECT_NEAR(source->volume(), AudioController::GetVolume(), 1e-4f);
}

}  // namespace
