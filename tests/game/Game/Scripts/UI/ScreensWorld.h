/*
 * Builds a small running scene for the screen tests and drives it with simulated touches. The
 * constructor points storage at the fixture's own folder and creates the tween scheduler, camera
 * and event system; a test then calls LoadScreens, which fills tutorials, canvas and controller.
 * Tap turns a path under the canvas into a screen point through PointOf and Find, and TapAt feeds
 * a touch to the input and advances the world. The data path and the saves are global state, so
 * the destructor resets both.
 */
#pragma once
// A world holding the authored screens: the main canvas with every page, the tutorials and the
// event system, on a portrait screen. Buttons are pressed by touching their screen points.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TestWorld.h"
#include "engine/input/InputFeeder.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputSystemUIInputModule.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/Game/Scripts/Tutorial/TutorialController.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/UIManager/UIController.h"
#include "support/TestFolder.h"

namespace screenstest {

using engine::Vector2;

class ScreensWorld : public ::testing::Test {
protected:
    // 1/16 is exact in binary, so repeated steps add up without rounding drift: 16 frames make
    // exactly one second.
    static constexpr float kStep = 1.0f / 16.0f;

    ScreensWorld() {
        // Set before SaveController::Initialise below, so the save system starts with this test's
        // folder as the data path.
        engine::DataFolder::SetPath(folder.Path());
        engine::Screen::SetSize(540, 960);
        engine::GameObject* host = world.Create("Tween");
        scheduler = host->AddComponent<Vornay::Tween>();
        scheduler->Initialise(300, 30, 10, false);
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        engine::GameObject* events = engine::GameObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::InputSystemUIInputModule>();
        Vornay::SaveController::Initialise(false);
    }

    ~ScreensWorld() override {
        // The destructor body runs before the members are destroyed, so folder and world still
        // exist while the saves are reset.
        Vornay::SaveController::Reset();
        engine::DataFolder::SetPath({});
    }

    // The tutorials, then the main canvas with its pages, as the game scene sets them up.
    void LoadScreens() {
        engine::Instantiate(engine::Resources::LoadTemplate("prefabs/ui/game/TutorialCanvas"));
        tutorials = world.Create("Tutorials")->AddComponent<Vornay::TutorialController>();
        tutorials->labelTemplate = engine::Resources::LoadTemplate("prefabs/ui/game/TutorialLabel");
        tutorials->navigationArrowController.lineArrowTemplate =
            engine::Resources::LoadTemplate("prefabs/ui/game/LineNavigationArrow");
        tutorials->Initialise();
        canvas = engine::Instantiate(engine::Resources::LoadTemplate("prefabs/ui/game/MainCanvas"));
        controller = canvas->GetComponent<Vornay::UIController>();
        controller->Initialise();
        controller->InitialisePages();
    }

    engine::GameObject* Find(const std::string& path) const {
        engine::Transform* t = canvas->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    Vector2 PointOf(const std::string& path) const {
        engine::GameObject* go = Find(path);
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void. A missing
        // path records a failure and yields a default point, so the test goes on.
        EXPECT_NE(go, nullptr) << path;
        return go ? engine::RectTransformUtility::RectToScreenPoint(static_cast<engine::RectTransform*>(go->transform()))
                  : Vector2{};
    }

    void Frame(float delta = kStep) { world.Frame(delta); }
    void RunFor(float seconds, float delta = kStep) { world.RunFor(seconds, delta); }

    void TapAt(Vector2 at) {
        // Press and release fall in separate frames, so the input is processed once with the touch
        // down before it ends. One tap takes 2/16 s.
        engine::InputFeeder::BeginTouch(1, at);
        Frame();
        engine::InputFeeder::EndTouch(1);
        Frame();
    }
    void Tap(const std::string& path) { TapAt(PointOf(path)); }

    // Declared before world, so it is constructed first and destroyed after it.
    test_support::TestFolder folder;
    engine::TestWorld world;
    Vornay::Tween* scheduler = nullptr;
    Vornay::TutorialController* tutorials = nullptr;
    engine::GameObject* canvas = nullptr;
    Vornay::UIController* controller = nullptr;
};

}  // namespace screenstest
