/*
 * Checks a settings panel whose gear button opens and closes a column of buttons. The fixture
 * keeps the panel's root inactive: tests first add and configure buttons, then call Wake, since
 * the panel lays out its list when it is activated. Opening and closing are played by an
 * exchangeable animation object that the panel only points to, so the tests advance time with
 * RunFor and read the column through Shown. The panel as a whole can also be scaled in and out
 * through static calls, whose active state is separate from that of the column.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/sdk/UrlOpener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ExtraComponents/SettingsPanel/SettingsFadeAnimation.h"
#include "game/ExtraComponents/SettingsPanel/SettingsLinkButton.h"
#include "game/ExtraComponents/SettingsPanel/SettingsPanel.h"
#include "game/ExtraComponents/SettingsPanel/SettingsPositionAnimation.h"
#include "game/ExtraComponents/SettingsPanel/SettingsScaleAnimation.h"
#include "game/ExtraComponents/SettingsPanel/SettingsSoundToggleButton.h"
#include "game/ExtraComponents/SettingsPanel/SettingsVibrationToggleButton.h"
#include "game/Modules/AudioController/AudioController.h"
#include "tests/game/Scripts/UI/UiFrameworkWorld.h"

using namespace Vornay;
using engine::Vector2;

namespace {

class SettingsPanelTest : public uifwtest::UiFrameworkWorld {
protected:
    SettingsPanelTest() {
        canvas = MakeCanvas();
        root = MakeRect("Settings", canvas->transform());
        root->gameObject()->SetActive(false);
        panel = root->gameObject()->AddComponent<SettingsPanel>();
        panel->mainRect.rect = root;
        panel->xPanelPosition = 10.0f;
        panel->yPanelPosition = -100.0f;
        panel->elementSpace = 120.0f;
        fade = std::make_unique<SettingsFadeAnimation>();
        // Neighbouring buttons start 0.125 s apart and each fades for 0.25 s. The times passed to
        // RunFor in the tests are chosen around these two values.
        fade->elementDelay = 0.125f;
        fade->elementFadeDuration = 0.25f;
        // The panel gets a plain pointer; the fixture's member owns the animation and keeps it
        // alive.
        panel->settingsAnimation = fade.get();
    }

    template <class T>
    T* AddButton(const std::string& name) {
        engine::RectTransform* rect = MakeRect(name, root);
        auto* button = rect->gameObject()->AddComponent<T>();
        panel->settingsButtonsInfo.push_back({button});
        return button;
    }
    void Wake() { root->gameObject()->SetActive(true); }

    // Gives one flag per list entry, in list order. An entry without a button counts as not shown.
    [[nodiscard]] std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (const auto& info : panel->settingsButtonsInfo) {
            out.push_back(info.settingsButton && info.settingsButton->gameObject()->activeSelf());
        }
        return out;
    }

    uifwtest::UiAudio audio;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* root = nullptr;
    SettingsPanel* panel = nullptr;
    std::unique_ptr<SettingsFadeAnimation> fade;
};

}  // namespace

TEST_F(SettingsPanelTest, ActiveButtonsAreStackedAndInactiveOnesTakeNoPlace) {
    auto* sound = AddButton<SettingsSoundToggleButton>("Sound");
    auto* hidden = AddButton<SettingsLinkButton>("Hidden link");
    // Set before Wake, because places are given out when the panel wakes.
    hidden->isActive = false;
    auto* link = AddButton<SettingsLinkButton>("Link");
    Wake();
    EXPECT_EQ(SettingsPanel::Instance(), panel);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    // Active buttons sit 120 apart, starting at -100: the third entry is only the second active
    // one, so it gets -100 - 120 = -220. The inactive entry keeps its slot in the list with (0,
    // 0), which is why the link's index is still 2.
    EXPECT_EQ(panel->ButtonPositions(), (std::vector<Vector2>{{10, -100}, {0, 0}, {10, -220}}));
    EXPECT_EQ(sound->RectTransform()->anchoredPosition(), Vector2(10, -100));
    EXPECT_EQ(link->Index(), 2);
    EXPECT_EQ(link->Panel(), panel);

    panel->SettingsButton();
    RunFor(1.0f);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true}));
}

TEST_F(SettingsPanelTest, TheGearIsIgnoredWhileTheColumnAnimates) {
    AddButton<SettingsSoundToggleButton>("Sound");
    AddButton<SettingsVibrationToggleButton>("Vibration");
    Wake();
    panel->SettingsButton();
    EXPECT_TRUE(panel->IsAnimationActive());
    panel->SettingsButton();
    // The second press did nothing, not even play its sound, and the column is still opening.
    EXPECT_EQ(uifwtest::UiAudio::Pitches("button").size(), 1u);
    EXPECT_TRUE(panel->IsActiveSettingsButton());
    RunFor(1.0f);
    EXPECT_FALSE(panel->IsAnimationActive());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true}));
    EXPECT_FLOAT_EQ(fade->CanvasGroups()[1]->alpha(), 1.0f);

    panel->SettingsButton();
    EXPECT_FALSE(panel->IsActiveSettingsButton());
    // From the last button to the first.
    RunFor(0.3125f);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false}));
    RunFor(0.5f);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
    // Three presses were made, and only the two that were accepted made a sound.
    EXPECT_EQ(uifwtest::UiAudio::Pitches("button").size(), 2u);
}

TEST_F(SettingsPanelTest, TheColumnWaitsItsDelaysInGameTime) {
    AddButton<SettingsSoundToggleButton>("Sound");
    AddButton<SettingsLinkButton>("Link");
    fade->initialDelay = 0.25f;
    Wake();
    // A paused game holds the column.
    engine::Time::SetTimeScale(0.0f);
    panel->SettingsButton();
    RunFor(1.0f);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
    engine::Time::SetTimeScale(1.0f);
    // Short of the initial delay of 0.25 s. The second that passed while the game was paused did
    // not count towards it.
    RunFor(0.1875f);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
    // Now at 0.3125 s: the first button came at 0.25 s, and the second is due at 0.25 + 0.125 =
    // 0.375 s.
    RunFor(0.125f);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false}));
    RunFor(0.25f);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true}));
}

TEST_F(SettingsPanelTest, HidingAtOnceDuringTheShowStopsTheShow) {
    AddButton<SettingsSoundToggleButton>("Sound");
    AddButton<SettingsVibrationToggleButton>("Vibration");
    AddButton<SettingsLinkButton>("Link");
    Wake();
    panel->Show();
    // Stops in the middle of the show, with buttons still waiting for their turn. The long run
    // after hiding proves that none of them turns up late.
    RunFor(0.125f);
    panel->Hide(true);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(panel->IsAnimationActive());
    RunFor(1.0f);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(SettingsPanelTest, AMissingButtonIsReportedAndSkipped) {
    AddButton<SettingsSoundToggleButton>("Sound");
    // An entry with no button, placed in the middle so that the entries around it show whether it
    // disturbs them.
    panel->settingsButtonsInfo.push_back({});
    AddButton<SettingsLinkButton>("Link");
    engine::LogCapture log;
    Wake();
    EXPECT_TRUE(log.Contains("[Settings Panel]: Button reference is missing!"));
    // The missing entry takes no place, so the third entry moves up to the second position.
    EXPECT_EQ(panel->ButtonPositions()[2], Vector2(10, -220));
    panel->SettingsButton();
    RunFor(1.0f);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true}));
    // Closing with the animation and hiding at once must both pass over the missing entry, just as
    // opening did.
    panel->SettingsButton();
    RunFor(1.0f);
    panel->Hide(true);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(SettingsPanelTest, EveryAnimationKindBringsTheButtonsToRestAndTakesThemAway) {
    // Pairs a name for failure messages with a factory, so each pass gets a fresh animation.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<SettingsAnimation>()> make;
    };
    const std::vector<Case> cases = {
        {"slide", [] {
             auto a = std::make_unique<SettingsPositionAnimation>();
             a->offsetPosition = 300.0f;
             return a;
         }},
        {"scale", [] { return std::make_unique<SettingsScaleAnimation>(); }},
    };
    AddButton<SettingsSoundToggleButton>("Sound");
    AddButton<SettingsLinkButton>("Link");
    for (const Case& c : cases) {
        std::unique_ptr<SettingsAnimation> animation = c.make();
        panel->settingsAnimation = animation.get();
        // The panel may already be awake from an earlier pass, so a replaced animation is
        // initialised by hand. Waking happens in the first pass only.
        animation->Init(panel);
        if (!root->gameObject()->activeSelf()) Wake();
        panel->Show();
        Frame();
        // The first button has just started from its far end; the second still waits its turn.
        const auto* first = panel->settingsButtonsInfo[0].settingsButton.Get();
        const auto* second = panel->settingsButtonsInfo[1].settingsButton.Get();
        EXPECT_EQ(Shown(), (std::vector<bool>{true, false})) << c.name;
        if (auto* slide = dynamic_cast<SettingsPositionAnimation*>(animation.get())) {
            // The slide starts at its rest place plus the offset, 10 + 300 = 310; the scale
            // animation starts from zero size.
            EXPECT_EQ(first->RectTransform()->anchoredPosition().x, 10.0f + slide->offsetPosition) << c.name;
        } else {
            EXPECT_EQ(first->transform()->localScale().x, 0.0f) << c.name;
        }
        RunFor(1.0f);
        EXPECT_EQ(Shown(), (std::vector<bool>{true, true})) << c.name;
        EXPECT_EQ(second->RectTransform()->anchoredPosition(), Vector2(10, -220)) << c.name;
        EXPECT_FLOAT_EQ(second->transform()->localScale().x, 1.0f) << c.name;
        // The animated hide has to finish as well, so that the next kind starts from a closed and
        // idle column.
        panel->Hide(false);
        RunFor(1.0f);
        EXPECT_EQ(Shown(), (std::vector<bool>{false, false})) << c.name;
        EXPECT_FALSE(panel->IsAnimationActive()) << c.name;
    }
    // The last animation was destroyed with its loop pass, so the panel is pointed back at the one
    // the fixture owns.
    panel->settingsAnimation = fade.get();
}

TEST_F(SettingsPanelTest, SoundToggleMutesBeforeItsClickAndUnmutesWithIt) {
    engine::Texture2D* texture = engine::Texture2D::Create(4, 4);
    engine::Sprite* on = engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4), {0.5f, 0.5f});
    engine::Sprite* off = engine::Sprite::Create(texture, engine::Rect(0, 0, 2, 2), {0.5f, 0.5f});
    auto* sound = AddButton<SettingsSoundToggleButton>("Sound");
    sound->imageRef = sound->gameObject()->AddComponent<engine::Image>();
    sound->activeSprite = on;
    sound->disableSprite = off;
    auto* vibration = AddButton<SettingsVibrationToggleButton>("Vibration");
    Wake();
    panel->SettingsButton();
    RunFor(1.0f);
    EXPECT_EQ(sound->imageRef->sprite(), on);
    // Drops the gear's own click from the log, leaving only the sounds of the toggles.
    engine::AudioMixerLog::Clear();

    // The volume changes before the click is played: the first click sounds at volume 0, the
    // second at 1.
    sound->OnClick();
    EXPECT_EQ(AudioController::GetVolume(), 0.0f);
    EXPECT_EQ(sound->imageRef->sprite(), off);
    sound->OnClick();
    EXPECT_EQ(AudioController::GetVolume(), 1.0f);
    // The muting click is silent, the unmuting one is heard.
    EXPECT_EQ(uifwtest::UiAudio::Volumes("button"), (std::vector<float>{0.0f, 1.0f}));

    // The starting state is required, since the click only flips whatever is set.
    ASSERT_TRUE(AudioController::IsVibrationEnabled());
    vibration->OnClick();
    EXPECT_FALSE(AudioController::IsVibrationEnabled());
}

TEST_F(SettingsPanelTest, LinkButtonOpensItsAddress) {
    auto* link = AddButton<SettingsLinkButton>("Privacy");
    link->url = "https://example.com/privacy";
    Wake();
    link->OnClick();
    // The list must not be empty before its last entry is read.
    ASSERT_FALSE(engine::sdk::UrlOpener::opened().empty());
    EXPECT_EQ(engine::sdk::UrlOpener::opened().back(), "https://example.com/privacy");
    EXPECT_EQ(uifwtest::UiAudio::Pitches("button").size(), 1u);
}

TEST_F(SettingsPanelTest, ThePanelScalesInAndOutAsAWhole) {
    AddButton<SettingsSoundToggleButton>("Sound");
    Wake();
    // Not shown yet: hiding changes nothing.
    SettingsPanel::HidePanel(true);
    EXPECT_EQ(root->localScale().x, 1.0f);
    SettingsPanel::ShowPanel(false);
    EXPECT_TRUE(SettingsPanel::IsPanelActive());
    // The panel counts as active from the moment it is asked to show, while its scale starts at
    // zero and grows.
    EXPECT_EQ(root->localScale().x, 0.0f);
    RunFor(0.5625f);
    EXPECT_FLOAT_EQ(root->localScale().x, 1.0f);
    panel->SettingsButton();
    RunFor(1.0f);
    SettingsPanel::HidePanel(true);
    EXPECT_FALSE(SettingsPanel::IsPanelActive());
    EXPECT_EQ(root->localScale().x, 0.0f);
    // Hiding the panel also closes the column that was open and resets the gear, so the next show
    // starts closed.
    EXPECT_EQ(Shown(), std::vector<bool>{false});
    EXPECT_FALSE(panel->IsActiveSettingsButton());

    // A new scene's panel starts inactive.
    SettingsPanel::ShowPanel(true);
    engine::Object::Destroy(root->gameObject());
    Frame();
    EXPECT_EQ(SettingsPanel::Instance(), nullptr);
    EXPECT_FALSE(SettingsPanel::IsPanelActive());
    // No panel exists any more; the call has to return quietly without one.
    SettingsPanel::HidePanel(true);
}
