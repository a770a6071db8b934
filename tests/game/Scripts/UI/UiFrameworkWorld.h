#pragma once
// A world for the UI framework's tests: a 1000 x 1000 screen (overlay canvas units are screen
// pixels), a tween scheduler, an event system fed by scripted touches, and small builders.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TestWorld.h"
#include "engine/input/InputFeeder.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputSystemUIInputModule.h"
#include "engine/ui/RectTransform.h"
#include "game/Modules/Tween/Tween.h"

namespace uifwtest {

using engine::Vector2;

class UiFrameworkWorld : public ::testing::Test {
protected:
    // Sixteenths of a second keep sums of steps exact in binary.
    static constexpr float kStep = 1.0f / 16.0f;

    UiFrameworkWorld() {
        engine::Screen::SetSize(1000, 1000);
        engine::GameObject* host = world.Create("Tween");
        scheduler = host->AddComponent<Vornay::Tween>();
        scheduler->Initialise(300, 30, 10, false);
    }

    static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                           Vector2 size = {100.0f, 100.0f}, Vector2 position = {}) {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
        auto* rect = static_cast<engine::RectTransform*>(go->transform());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    // A whole-screen overlay canvas with a raycaster.
    static engine::Canvas* MakeCanvas(const std::string& name = "Canvas", engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
        auto* canvas = go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::GraphicRaycaster>();
        return canvas;
    }

    static engine::EventSystem* MakeEventSystem() {
        engine::GameObject* go = engine::GameObject::Create("EventSystem");
        auto* events = go->AddComponent<engine::EventSystem>();
        go->AddComponent<engine::InputSystemUIInputModule>();
        return events;
    }

    // The main camera at the origin looking along +z.
    static engine::Camera* MakeMainCamera(float aspect = 0.0f) {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        auto* camera = go->AddComponent<engine::Camera>();
        if (aspect > 0.0f) camera->SetAspect(aspect);
        return camera;
    }

    void Frame(float delta = kStep) { world.Frame(delta); }
    void Frames(int count, float delta = kStep) { world.Frames(count, delta); }
    void RunFor(float seconds, float delta = kStep) { world.RunFor(seconds, delta); }

    // One finger; each step is fed, then one frame runs.
    void Press(Vector2 at, int finger = 1) {
        engine::InputFeeder::BeginTouch(finger, at);
        Frame();
    }
    void MoveTo(Vector2 at, int finger = 1) {
        engine::InputFeeder::MoveTouch(finger, at);
        Frame();
    }
    void Release(int finger = 1) {
        engine::InputFeeder::EndTouch(finger);
        Frame();
    }
    void Tap(Vector2 at, int finger = 1) {
        Press(at, finger);
        Release(finger);
    }

    engine::TestWorld world;
    Vornay::Tween* scheduler = nullptr;
};

}  // namespace uifwtest

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerLog.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/AudioController/AudioSettings.h"

namespace uifwtest {

// The audio controller on its own object, with named clips for the UI's sounds.
class UiAudio {
public:
    UiAudio() {
        settings = std::make_unique<Vornay::AudioSettings>();
        settings->sounds.buttonSound = engine::AudioClip::Create("button", 4410, 1, 44100);
        appear = engine::AudioClip::Create("appear", 4410, 1, 44100);
        collect = engine::AudioClip::Create("collect", 4410, 1, 44100);
        host = engine::GameObject::Create("Audio");
        controller = std::make_shared<Vornay::AudioController>();
        controller->Initialise(settings.get(), host);
        engine::AudioMixerLog::Clear();
    }

    // Pitches of the plays of a clip, in order.
    [[nodiscard]] static std::vector<float> Pitches(std::string_view clip) {
        std::vector<float> out;
        for (const auto& e : engine::AudioMixerLog::entries()) {
            if (e.clip == clip && (e.kind == engine::AudioMixerLog::Kind::Play ||
                                   e.kind == engine::AudioMixerLog::Kind::OneShot)) {
                out.push_back(e.pitch);
            }
        }
        return out;
    }
    // Volumes of the plays of a clip, in order.
    [[nodiscard]] static std::vector<float> Volumes(std::string_view clip) {
        std::vector<float> out;
        for (const auto& e : engine::AudioMixerLog::entries()) {
            if (e.clip == clip && (e.kind == engine::AudioMixerLog::Kind::Play ||
                                   e.kind == engine::AudioMixerLog::Kind::OneShot)) {
                out.push_back(e.volume);
            }
        }
        return out;
    }

    std::unique_ptr<Vornay::AudioSettings> settings;
    engine::AudioClip* appear = nullptr;
    engine::AudioClip* collect = nullptr;
    engine::GameObject* host = nullptr;
    std::shared_ptr<Vornay::AudioController> controller;
};

}  // namespace uifwtest
