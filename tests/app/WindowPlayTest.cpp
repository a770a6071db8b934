// Level 1 played by the autopilot in the window front end, on SDL's invisible driver, with the
// pictures read back from the window: what the player sees at three moments of the run.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/ScreenReader.h"
#include "app/frontend/WorldDrawing.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Screen.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "support/GameScene.h"

#if GAME_WITH_WINDOW
#include "app/sdl/WindowFrontEnd.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::WindowFrontEnd;

// One frame's pixels as the window shows them, top row first.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    [[nodiscard]] Color At(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1.0f};
    }
    [[nodiscard]] bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// A pixel read as `shade` x base + `layer` x white (channel by channel), fitted by least squares.
struct Fit {
    float shade = 0.0f;
    float layer = 0.0f;
    float residual = 1.0f;
};

Fit FitTo(const Color& pixel, const Color& base) {
    const std::array<float, 3> p{pixel.r, pixel.g, pixel.b}, e{base.r, base.g, base.b};
    float ee = 0, e1 = 0, pe = 0, p1 = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        ee += e[i] * e[i];
        e1 += e[i];
        pe += p[i] * e[i];
        p1 += p[i];
    }
    const float det = ee * 3.0f - e1 * e1;
    if (std::fabs(det) < 1e-6f) return {};
    Fit fit;
    fit.shade = (pe * 3.0f - p1 * e1) / det;
    fit.layer = (ee * p1 - e1 * pe) / det;
    fit.residual = 0.0f;
    for (std::size_t i = 0; i < 3; ++i) {
        fit.residual = std::max(fit.residual, std::fabs(fit.shade * e[i] + fit.layer - p[i]));
    }
    return fit;
}

// Whether a pixel shows a flat-shaded surface of colour `base`: the base darkened by its face's
// shade, perhaps under a translucent white layer (the joystick is drawn over the player).
bool ShowsSurface(const Color& pixel, const Color& base) {
    const Fit f = FitTo(pixel, base);
    return f.residual < 0.05f && f.shade > 0.45f && f.shade < 1.1f && f.layer > -0.03f && f.layer < 0.45f;
}

// How many pixels of a 5 x 5 patch round the point show the surface.
int SurfacePixels(const Shot& shot, const Vector3& screen, const Color& base) {
    const int cx = static_cast<int>(std::lround(screen.x));
    const int cy = shot.height - static_cast<int>(std::lround(screen.y));
    int n = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            if (shot.Inside(cx + dx, cy + dy) && ShowsSurface(shot.At(cx + dx, cy + dy), base)) ++n;
        }
    }
    return n;
}

// The body box of a character or an enemy model: the renderer on a child named "Body".
engine::Renderer* BodyOf(GameObject& owner) {
    for (engine::Renderer* r : owner.GetComponentsInChildren<engine::Renderer>()) {
        if (r->gameObject()->name() == "Body" && r->enabled()) return r;
    }
    return nullptr;
}

// The middle of the body box: a skinned mesh stands where its root bone is.
Vector3 MiddleOf(const engine::Renderer& body) {
    if (const auto* skinned = dynamic_cast<const engine::SkinnedMeshRenderer*>(&body)) {
        if (skinned->rootBone()) return skinned->rootBone()->position();
    }
    return body.transform()->position();
}

// Where the main camera puts a point, when it is on screen clear of the screen's edge bands.
std::optional<Vector3> OnScreen(const Vector3& world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const Vector3 s = camera->WorldToScreenPoint(world);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    if (s.z <= 0.0f || s.x < 0.1f * w || s.x > 0.9f * w || s.y < 0.1f * h || s.y > 0.8f * h) return std::nullopt;
    return s;
}

// The middle of a button's left margin, clear of its label, in window pixels (y down).
std::array<int, 2> LeftMarginOf(const engine::RectTransform& button, int height) {
    std::array<Vector3, 4> corners;
    button.GetWorldCorners(corners);  // an overlay canvas: world units are screen pixels
    const float x = corners[0].x + (corners[2].x - corners[0].x) * 0.08f;
    const float y = (corners[0].y + corners[2].y) * 0.5f;
    return {static_cast<int>(std::lround(x)), height - static_cast<int>(std::lround(y))};
}

std::string Text(const Color& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

bool Near(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) < 0.03f && std::fabs(a.g - b.g) < 0.03f && std::fabs(a.b - b.b) < 0.03f;
}

// The executable's loop (events, frame, autopilot, picture), run in this process on a fresh data
// folder so the test can look at the world behind each picture.
class WindowPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window = WindowFrontEnd::Open({{}, true}, error);
        ASSERT_NE(window, nullptr) << error;
        ASSERT_FALSE(engine::SceneBuilder::BuildScenes().empty());
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow(0));
        engine::Engine::Get().Launch();
        log = std::tmpfile();
        pilot.emplace(AutopilotInput::Joystick, 0u, 1L, log);
    }
    void TearDown() override {
        engine::Engine::Get().Quit();
        Vornay::SaveController::WaitForWrites();
        engine::MainThread::Drain();
        pilot.reset();
        window.reset();
        if (log) std::fclose(log);
    }

    // Frames until the condition holds after a frame (checked before the autopilot answers it);
    // once the autopilot has finished, frames run on without it.
    bool PlayUntil(const std::function<bool()>& condition, long maxFrames) {
        for (long i = 0; i < maxFrames; ++i) {
            if (!window->PollEvents()) return false;
            engine::Engine::Get().Step(window->NextFrameDelta());
            ++frames;
            if (condition()) return true;
            if (!pilot->Finished()) pilot->AfterFrame();
            window->FrameDone();
        }
        return false;
    }
    Shot Take() {
        Shot shot;
        EXPECT_TRUE(window->ReadPicture(shot.rgba, shot.width, shot.height));
        return shot;
    }

    engine::TestWorld world{0};
    test_support::GameDataFolder folder;
    std::unique_ptr<WindowFrontEnd> window;
    std::optional<autopilot::Autopilot> pilot;
    std::FILE* log = nullptr;
    long frames = 0;
};

TEST_F(WindowPlayTest, LevelOneShowsThePlayerAndAnEnemyWhereTheCameraPutsThemThenTheCompletePageAndTheMenu) {
    using autopilot::ScreenReader;
    // In play: the player and a live enemy both in view.
    Vornay::BaseEnemyBehavior* enemy = nullptr;
    const auto bothInView = [&] {
        enemy = nullptr;
        const Vornay::CharacterBehaviour* player = Vornay::CharacterBehaviour::GetBehaviour();
        if (!ScreenReader::ShownPage(autopilot::PageNames::kGame) || !player || Vornay::CharacterBehaviour::IsDead()) {
            return false;
        }
        engine::Renderer* body = BodyOf(*player->gameObject());
        if (!body || !OnScreen(MiddleOf(*body))) return false;
        for (Vornay::BaseEnemyBehavior* e : Vornay::ActiveRoom::GetAliveEnemies()) {
            engine::Renderer* enemyBody = BodyOf(*e->gameObject());
            if (enemyBody && OnScreen(MiddleOf(*enemyBody))) {
                enemy = e;
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(PlayUntil(bothInView, 3000)) << "frames played: " << frames;
    {
        const Shot shot = Take();
        ASSERT_EQ(shot.width, engine::Screen::width());
        for (GameObject* who : {Vornay::CharacterBehaviour::GetBehaviour()->gameObject(), enemy->gameObject()}) {
            engine::Renderer* body = BodyOf(*who);
            const Color base = engine::WorldDrawing::FlatColor(*body);
            const Vector3 at = *OnScreen(MiddleOf(*body));
            EXPECT_GE(SurfacePixels(shot, at, base), 8)
                << who->name() << " at (" << at.x << ", " << shot.height - at.y << ") in frame " << frames;
            // The patch is not simply floor-coloured everywhere: a point well away shows something else.
            EXPECT_LT(SurfacePixels(shot, {at.x, at.y + 0.2f * static_cast<float>(shot.height), at.z}, base), 25)
                << who->name();
        }
    }

    // The complete page, faded in, with its buttons in their colours.
    GameObject* complete = nullptr;
    const auto completeShown = [&] {
        complete = ScreenReader::ShownPage(autopilot::PageNames::kComplete);
        engine::RectTransform* button =
            complete ? ScreenReader::TappableButton(complete, "CompleteContent/Continue Button") : nullptr;
        return button && ScreenReader::Alpha(button->gameObject()) >= 1.0f;
    };
    ASSERT_TRUE(PlayUntil(completeShown, 6000)) << "frames played: " << frames;
    {
        const Shot shot = Take();
        for (const char* path : {"CompleteContent/Continue Button", "CompleteContent/Claim Multiplied Button"}) {
            engine::Transform* button = complete->transform()->Find(path);
            ASSERT_NE(button, nullptr) << path;
            const auto* image = button->gameObject()->GetComponent<engine::Image>();
            const auto* rect = dynamic_cast<engine::RectTransform*>(button);
            ASSERT_TRUE(image && rect) << path;
            const auto [x, y] = LeftMarginOf(*rect, shot.height);
            ASSERT_TRUE(shot.Inside(x, y)) << path;
            EXPECT_TRUE(Near(shot.At(x, y), image->color()))
                << path << " at (" << x << ", " << y << "): " << Text(shot.At(x, y)) << " for " << Text(image->color());
        }
    }

    // The run ends in the main menu, with the next level's Play button once it has faded in.
    ASSERT_TRUE(PlayUntil([&] { return pilot->Finished(); }, 3000)) << "frames played: " << frames;
    EXPECT_EQ(pilot->completedLevels(), 1);
    engine::RectTransform* play = nullptr;
    const auto playShown = [&] {
        GameObject* menu = ScreenReader::ShownPage(autopilot::PageNames::kMainMenu);
        play = menu ? ScreenReader::TappableButton(menu, "Tap To Play/Play Button") : nullptr;
        return play && ScreenReader::Alpha(play->gameObject()) >= 1.0f;
    };
    ASSERT_TRUE(PlayUntil(playShown, 300));
    {
        const Shot shot = Take();
        // The first visit's upgrade tutorial may lay its dark fade over the menu, all but the
        // element it points at: the button shows its colour under that fade.
        float fade = 0.0f;
        if (GameObject* tutorial = ScreenReader::ShownPage("Tutorial Canvas")) {
            if (GameObject* layer = ScreenReader::ShownElement(tutorial, "Fade")) {
                fade = layer->GetComponent<engine::Image>()->color().a * ScreenReader::Alpha(layer);
            }
        }
        const Color colour = play->gameObject()->GetComponent<engine::Image>()->color() * (1.0f - fade);
        const auto [x, y] = LeftMarginOf(*play, shot.height);
        EXPECT_TRUE(Near(shot.At(x, y), colour))
            << "at (" << x << ", " << y << "): " << Text(shot.At(x, y)) << " for " << Text(colour) << ", fade " << fade;
    }
}

}  // namespace

#endif
