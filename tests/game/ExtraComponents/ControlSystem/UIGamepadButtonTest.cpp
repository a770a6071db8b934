/*
 * Checks a UI button that can also be clicked from a gamepad, shows a pad icon and switches sets
 * of live buttons when clicked. The live tags are static bit flags shared by the buttons: a pad
 * press counts only if the button's own tag is live and the button has focus. A click then removes
 * one set of tags and adds another, later for a pad press and at once for a direct click.
 * MakeButton selects the input type in Control before the button wakes, and PressA plays one press
 * over one frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputFeeder.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/ExtraComponents/ControlSystem/GamepadData.h"
#include "game/ExtraComponents/ControlSystem/UIGamepadButton.h"
#include "game/Modules/Tween/Tween.h"

using namespace Vornay;
using engine::GameObject;
using Tag = UIGamepadButtonTag;

namespace {

// A focused "Play"-style button of the game screen, answering pad button A.
class UIGamepadButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Create("Tween")->AddComponent<Tween>()->Initialise(300, 30, 0, false);
        pad = engine::InputSystem::AddDevice<engine::Gamepad>();
        icon = engine::Sprite::Create(engine::Texture2D::Create(8, 8), {0, 0, 8, 8}, {0.5f, 0.5f});
        data = std::make_unique<GamepadData>();
        // Ties pad button A to the icon; the component finds its sprite through this table.
        // Control receives a plain pointer to the data, while the fixture keeps ownership.
        data->data.push_back({GamepadButtonType::A, icon});
    }

    // The object stays inactive while it is wired, so that the component wakes with its tags,
    // focus and icon set. A click on it takes Game out of the live tags and puts Pause in.
    UIGamepadButton* MakeButton(InputType type) {
        Control::Initialise(type, data.get());
        GameObject* go = GameObject::CreateWith<engine::RectTransform>("Play", nullptr);
        go->SetActive(false);
        button = go->AddComponent<engine::Button>();
        button->onClick().AddListener([this] { ++clicks; });
        GameObject* iconObject = GameObject::CreateWith<engine::RectTransform>("Icon", go->transform());
        auto* gamepadButton = go->AddComponent<UIGamepadButton>();
        gamepadButton->buttonType = GamepadButtonType::A;
        gamepadButton->buttonTag = Tag::Game;
        gamepadButton->buttonsToDisable = Tag::Game;
        gamepadButton->buttonsToEnable = Tag::Pause;
        gamepadButton->isInFocus = true;
        gamepadButton->gamepadButtonIcon = iconObject->AddComponent<engine::Image>();
        go->SetActive(true);
        return gamepadButton;
    }
    // Pad button A is the south button. It is released after the frame has seen it, so each call
    // counts as a fresh press.
    void PressA() {
        engine::InputFeeder::Press(pad->buttonSouth());
        world.Frame();
        engine::InputFeeder::Release(pad->buttonSouth());
    }

    engine::TestWorld world;
    engine::Gamepad* pad = nullptr;
    engine::Sprite* icon = nullptr;
    std::unique_ptr<GamepadData> data;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(UIGamepadButtonTest, APadPressClicksOnlyWhileTheScreensTagIsLiveAndSwitchesTagsLater) {
    UIGamepadButton* gamepadButton = MakeButton(InputType::Gamepad);
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), Tag::MainMenu);
    // Only MainMenu is live, and the button carries Game, so the press is ignored although the
    // button has focus.
    PressA();
    EXPECT_EQ(clicks, 0);

    UIGamepadButton::EnableTag(Tag::Game);
    PressA();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), Tag::MainMenu | Tag::Game);  // not yet
    // Two more frames let the delayed switch happen: MainMenu and Game, minus Game, plus Pause.
    // MainMenu was in neither set and stays.
    world.Frames(2);
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), Tag::MainMenu | Tag::Pause);

    // Game is live again, so the lost focus is the only thing that can hold this press back.
    UIGamepadButton::EnableTag(Tag::Game);
    gamepadButton->SetFocus(false);
    PressA();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIGamepadButtonTest, ATouchClickSwitchesTheTagsAtOnce) {
    MakeButton(InputType::Keyboard);
    // Clearing first gives a known start without MainMenu. From Game and Settings the click
    // removes Game and adds Pause, and no frame runs before the check.
    UIGamepadButton::DisableAllTags();
    UIGamepadButton::EnableTag(Tag::Game | Tag::Settings);
    button->onClick().Invoke();
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), Tag::Settings | Tag::Pause);
}

TEST_F(UIGamepadButtonTest, TheIconShowsWithAPadAndFocusOnly) {
    UIGamepadButton* gamepadButton = MakeButton(InputType::Keyboard);
    engine::Image* image = gamepadButton->gamepadButtonIcon.Get();
    EXPECT_FALSE(image->gameObject()->activeSelf());
    // The sprite is assigned even while the icon is hidden, so a later change to the gamepad only
    // has to show it.
    EXPECT_EQ(image->sprite(), icon);

    Control::ChangeInputType(InputType::Gamepad);
    EXPECT_TRUE(image->gameObject()->activeSelf());
    gamepadButton->SetFocus(false);
    EXPECT_FALSE(image->gameObject()->activeSelf());
}

TEST_F(UIGamepadButtonTest, TheHighlightPulsesBetweenItsScalesUntilStopped) {
    UIGamepadButton* gamepadButton = MakeButton(InputType::Gamepad);
    engine::Transform* iconTransform = gamepadButton->gamepadButtonIcon->transform();
    gamepadButton->StartHighlight();
    // The start values lie outside the expected range, so the first sample replaces both. Sixty
    // frames of 0.05 s cover 3 s of pulsing; the tolerance allows for frames that fall just beside
    // a peak.
    float low = 10.0f;
    float high = 0.0f;
    for (int i = 0; i < 60; ++i) {
        world.Frame(0.05f);
        low = std::min(low, iconTransform->localScale().x);
        high = std::max(high, iconTransform->localScale().x);
    }
    EXPECT_NEAR(low, UIGamepadButton::HIGHLIGHT_MIN_SCALE, 0.01f);
    EXPECT_NEAR(high, UIGamepadButton::HIGHLIGHT_MAX_SCALE, 0.01f);

    gamepadButton->StopHighLight();
    // Six frames, 0.3 s, are enough to return to normal size. The ten after that show that the
    // pulse does not start again.
    world.Frames(6, 0.05f);
    EXPECT_FLOAT_EQ(iconTransform->localScale().x, 1.0f);
    world.Frames(10, 0.05f);
    EXPECT_FLOAT_EQ(iconTransform->localScale().x, 1.0f);
}

}  // namespace
