/*
 * Checks the toast message from installation to fade-out, mostly on a canvas assembled in code.
 * The fixture wires a template and gives it to the module; a test calls Install() to get the live
 * toast, sends text through the static ShowMessage(), advances frames and reads the window's
 * active flag and group alpha. That static call needs an installed toast, so Install() comes first
 * except where its absence is tested. Game time is stopped by the fixture, so the waits and fades
 * must run on unscaled time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDistanceFieldText.h"
#include "game/Modules/FloatingMessage/FloatingMessage.h"
#include "game/Modules/FloatingMessage/FloatingMessageInitModule.h"
#include "tests/game/Scripts/UI/UiFrameworkWorld.h"

using namespace Vornay;
using engine::Vector2;

namespace {

class FloatingMessageTest : public uifwtest::UiFrameworkWorld {
protected:
    FloatingMessageTest() {
        MakeEventSystem();
        // The toast canvas template: window (group alpha) with a panel and the text over it.
        engine::Canvas* canvas = MakeCanvas("Toast Canvas");
        toastTemplate = canvas->gameObject();
        engine::RectTransform* window = MakeRect("Window", canvas->transform(), {600, 200});
        window->gameObject()->AddComponent<engine::CanvasGroup>();
        engine::RectTransform* panel = MakeRect("Panel", window, {10, 10});
        panel->gameObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
        engine::RectTransform* text = MakeRect("Text", window, {300, 40}, {0, 20});
        text->gameObject()->AddComponent<engine::UIDistanceFieldText>();
        // The window starts hidden, so a test that finds it active knows that ShowMessage() turned
        // it on.
        window->gameObject()->SetActive(false);
        auto* toast = toastTemplate->AddComponent<FloatingMessage>();
        toast->windowRectTransform = window;
        toast->windowCanvasGroup = window->gameObject()->GetComponent<engine::CanvasGroup>();
        toast->floatingText = text->gameObject()->GetComponent<engine::UIDistanceFieldText>();
        toast->panelImage = panel->gameObject()->GetComponent<engine::Image>();
        toast->panelPadding = {20, 10};

        module = std::make_unique<FloatingMessageInitModule>();
        module->canvas = toastTemplate;
        startup = world.Create("Initialiser");
        engine::Object::DontDestroyOnLoad(startup);
        engine::Time::SetTimeScale(0.0f);
    }
    // The time scale is global, so it goes back to 1 for the tests that run after this one in the
    // same process.
    ~FloatingMessageTest() override { engine::Time::SetTimeScale(1.0f); }

    FloatingMessage* Install() {
        FloatingMessage* toast = module->Install(startup->transform());
        EXPECT_NE(toast, nullptr);
        return toast;
    }
    [[nodiscard]] static bool Shown(const FloatingMessage* toast) {
        return toast->windowRectTransform->gameObject()->activeSelf();
    }
    [[nodiscard]] static float Alpha(const FloatingMessage* toast) { return toast->windowCanvasGroup->alpha(); }

    engine::GameObject* toastTemplate = nullptr;
    engine::GameObject* startup = nullptr;
    std::unique_ptr<FloatingMessageInitModule> module;
};

}  // namespace

TEST_F(FloatingMessageTest, WithoutTheModuleTheMessageOnlyReachesTheLog) {
    engine::LogCapture log;
    FloatingMessage::ShowMessage("Network error. Please try again later", 1.0f);
    EXPECT_TRUE(log.Contains("[Floating Message]: Network error. Please try again later"));
    EXPECT_TRUE(log.Contains("[Floating Message]: ShowMessage() method has called, but module isn't initialized! "
                             "Add Floating Message module to Project Init Settings."));
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 1);
}

TEST_F(FloatingMessageTest, TheModulePutsTheToastUnderTheStartUpObject) {
    EXPECT_EQ(module->moduleName, "Floating Message");
    // A scale of 2 on the template gives the check below its meaning: the toast reads 1 because
    // installation resets the scale, not because it was copied.
    toastTemplate->transform()->SetLocalScale({2, 2, 2});
    FloatingMessage* toast = Install();
    EXPECT_EQ(FloatingMessage::Instance(), toast);
    EXPECT_EQ(toast->transform()->parent(), startup->transform());
    EXPECT_EQ(toast->transform()->localScale(), engine::Vector3::one);
    // The template has no EventTrigger, so finding one shows that installation adds it to the
    // text.
    EXPECT_NE(toast->floatingText->gameObject()->GetComponent<engine::EventTrigger>(), nullptr);

    engine::LogCapture log;
    module->CreateComponent(nullptr);
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 1);
}

TEST_F(FloatingMessageTest, AMessageStaysThenFadesByItsTimeMultiplier) {
    FloatingMessage* toast = Install();
    FloatingMessage::ShowMessage("Saved", 2.0f);
    EXPECT_TRUE(Shown(toast));
    EXPECT_EQ(toast->floatingText->text(), "Saved");
    EXPECT_FLOAT_EQ(Alpha(toast), 1.0f);
    // 1.5 x 2 s on screen, then a 0.5 x 2 s fade.
    RunFor(3.0f);
    EXPECT_FLOAT_EQ(Alpha(toast), 1.0f);
    RunFor(0.5f);
    EXPECT_GT(Alpha(toast), 0.0f);
    EXPECT_LT(Alpha(toast), 1.0f);
    // 3 + 0.5 + 0.5625 = 4.0625 s, just past the end of the fade at 4 s.
    RunFor(0.5625f);
    EXPECT_FALSE(Shown(toast));
}

TEST_F(FloatingMessageTest, ANewMessageRestartsTheWholeWait) {
    FloatingMessage* toast = Install();
    FloatingMessage::ShowMessage("First", 1.0f);
    RunFor(1.0f);
    FloatingMessage::ShowMessage("Second", 1.0f);
    EXPECT_EQ(toast->floatingText->text(), "Second");
    // Now 2.375 s after the first message, whose own 1.5 s wait and 0.5 s fade would have ended at
    // 2 s. The second wait runs from 1 s to 2.5 s, so the alpha is still full.
    RunFor(1.375f);
    EXPECT_FLOAT_EQ(Alpha(toast), 1.0f);
    RunFor(0.75f);
    EXPECT_FALSE(Shown(toast));
}

TEST_F(FloatingMessageTest, ATapOnTheTextDismissesItEarly) {
    FloatingMessage* toast = Install();
    FloatingMessage::ShowMessage("Tap me", 1.0f);
    Frame();
    Tap({500, 520});
    // Untouched, the text would wait 1.5 s, so a window gone after 0.3125 s was closed by the tap.
    RunFor(0.3125f);
    EXPECT_FALSE(Shown(toast));
    // The pending fade is gone with the wait.
    RunFor(2.0f);
    EXPECT_FALSE(Shown(toast));
    EXPECT_FLOAT_EQ(Alpha(toast), 0.0f);
}

TEST_F(FloatingMessageTest, ThePanelFollowsTheTextOneFrameLater) {
    FloatingMessage* toast = Install();
    engine::RectTransform* panel = toast->panelImage->rectTransform();
    FloatingMessage::ShowMessage("Sized", 1.0f);
    EXPECT_EQ(panel->sizeDelta(), Vector2(10.0f, 10.0f));
    Frame();
    // Text size plus padding: 300 + 20 by 40 + 10. The position is that of the text, (0, 20).
    EXPECT_EQ(panel->sizeDelta(), Vector2(320.0f, 50.0f));
    EXPECT_EQ(panel->anchoredPosition(), Vector2(0.0f, 20.0f));
}

TEST_F(FloatingMessageTest, NoTimeAtAllStillFadesAndCanBeStopped) {
    FloatingMessage* toast = Install();
    FloatingMessage::ShowMessage("Blink", 0.0f);
    // The fade started at once and is the case the toast holds.
    ASSERT_NE(toast->AnimationTweenCase(), nullptr);
    EXPECT_TRUE(toast->AnimationTweenCase()->IsActive());
    // A multiplier of 0 gives a wait and a fade of 0 s, so two frames are enough to hide the
    // window.
    Frames(2);
    EXPECT_FALSE(Shown(toast));

    FloatingMessage::ShowMessage("Again", -1.0f);
    // The second call has to stop what the negative time started, or that fade would hide the new
    // message. Its own wait is 1.5 x 10 = 15 s, so the alpha is still 1 after one second.
    FloatingMessage::ShowMessage("Stays", 10.0f);
    RunFor(1.0f);
    EXPECT_TRUE(Shown(toast));
    EXPECT_FLOAT_EQ(Alpha(toast), 1.0f);
}

TEST_F(FloatingMessageTest, TheAuthoredToastShowsAMessageInAPanelSizedToIt) {
    // The module builds the toast from this field, so the swap must come before Install().
    module->canvas = engine::Resources::LoadTemplate("prefabs/ui/FloatingMessageCanvas");
    ASSERT_TRUE(module->canvas);
    FloatingMessage* toast = Install();
    // Install() checks for null with EXPECT_NE, which lets the test go on, so this assert ends it
    // before the pointer is used.
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(Shown(toast));
    FloatingMessage::ShowMessage("Network error. Please try again later", 1.0f);
    Frame();
    EXPECT_TRUE(Shown(toast));
    const engine::RectTransform* text = toast->floatingText->rectTransform();
    EXPECT_GT(text->rect().width, 320.0f);
    EXPECT_EQ(toast->panelImage->rectTransform()->sizeDelta(), text->rect().size() + toast->panelPadding);
    RunFor(2.125f);
    EXPECT_FALSE(Shown(toast));
}
