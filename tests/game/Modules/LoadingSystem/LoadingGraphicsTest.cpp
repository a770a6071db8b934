/*
 * Checks the loading screen: the init module copies a canvas template, fits it to the display and
 * passes on the manual mode, and the graphics on that canvas fade out and remove it when the
 * loading is reported finished. The template comes from JSON written here, and the copy is found
 * by name. The finished event is raised by hand, so no real loading is needed.
 */
#include <gtest/gtest.h>

#include "engine/assets/Json.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/Modules/LoadingSystem/GameLoading.h"
#include "game/Modules/LoadingSystem/GameLoadingInitModule.h"
#include "game/Modules/LoadingSystem/LoadingGraphics.h"
#include "game/Modules/Tween/Tween.h"

using namespace Vornay;
using engine::GameObject;

namespace {

GameObject* LoadingCanvasTemplate() {
    // The graphics component names its targets by path from the canvas, so "Background/Logo" has
    // to match the nesting of the children below.
    return engine::SceneBuilder::BuildTemplate(engine::Json::parse(R"({"prefab": {
        "name": "Loading Canvas", "transform": {"$type": "RectTransform"},
        "components": [
            {"$type": "Canvas"},
            {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920]},
            {"$type": "LoadingGraphics", "backgroundImage": "Background", "logo": "Background/Logo",
             "canvasScaler": "", "loadingCamera": "Camera"}],
        "children": [
            {"name": "Camera", "components": [{"$type": "Camera"}]},
            {"name": "Background", "transform": {"$type": "RectTransform"},
             "components": [{"$type": "Image", "type": "Simple"}],
             "children": [{"name": "Logo", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Image"}]}]}
        ]}})"),
                                               "LoadingCanvas.json");
}

// The copy's name ends in "(Clone)", so the template itself doesn't match.
GameObject* FindCanvas() { return GameObject::Find("Loading Canvas(Clone)"); }

TEST(GameLoadingInitModule, PutsUpTheLoadingCanvasFittedToTheScreenForTheWholeLoading) {
    struct Case {
        int width, height;
        float match;
    };
    // The reference is 1080 x 1920, a ratio of 0.5625. The first screen has the same ratio and
    // matches by width (0); the second, 1536 / 2048 = 0.75, is wider and matches by height (1).
    for (const Case& c : {Case{1080, 1920, 0.0f}, Case{1536, 2048, 1.0f}}) {
        engine::TestWorld world;
        engine::Screen::SetSize(c.width, c.height);
        GameLoadingInitModule module;
        EXPECT_EQ(module.moduleName, "Game Loading Settings");
        module.loadingCanvasObject = LoadingCanvasTemplate();
        module.manualControlMode = true;
        module.CreateComponent(nullptr);

        GameObject* canvas = FindCanvas();
        ASSERT_NE(canvas, nullptr);
        EXPECT_FLOAT_EQ(canvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight(), c.match);
        EXPECT_TRUE(GameLoading::ManualControlMode());
        world.LoadScene("scenes/Game");
        // The same pointer after the scene change means the canvas was kept, not made anew.
        EXPECT_EQ(FindCanvas(), canvas);
    }
}

TEST(LoadingGraphics, FadesOutInUnscaledTimeAndGoesWhenTheLoadingHasFinished) {
    engine::TestWorld world;
    world.Create("Tween")->AddComponent<Tween>()->Initialise(300, 30, 0, false);
    GameLoadingInitModule module;
    module.CreateComponent(nullptr);
    EXPECT_FALSE(GameLoading::ManualControlMode());
    EXPECT_EQ(FindCanvas(), nullptr);  // no template, no canvas

    module.loadingCanvasObject = LoadingCanvasTemplate();
    module.CreateComponent(nullptr);
    GameObject* canvas = FindCanvas();
    ASSERT_NE(canvas, nullptr);
    // The canvas is freed at the end of the frame it goes in: only a handle may look at it then.
    const engine::Ref<GameObject> handle = canvas;
    auto* graphics = canvas->GetComponent<LoadingGraphics>();
    // Plain pointers, to be read while the fade is still running; once it ends the canvas is gone.
    engine::Image* background = graphics->backgroundImage.Get();
    engine::Image* logo = graphics->logo.Get();

    engine::Engine::Get().mutableTime().timeScale = 0.0f;
    GameLoading::OnLoadingFinished().Invoke();
    // Half of the alpha is gone after 0.15 s with game time stopped, and the second 0.15 s
    // completes the fade.
    world.Frame(0.15f);
    EXPECT_NEAR(background->color().a, 0.5f, 1e-4f);
    EXPECT_NEAR(logo->color().a, 0.5f, 1e-4f);
    world.Frame(0.15f);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(FindCanvas(), nullptr);
}

}  // namespace
