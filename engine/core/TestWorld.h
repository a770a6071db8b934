#pragma once
// A fresh, deterministic world for a test: frames are stepped with exact deltas and real time
// advances with them. The world is torn down when the TestWorld goes.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;
class Transform;

class TestWorld {
public:
    static constexpr float kDefaultDelta = 1.0f / 60.0f;

    explicit TestWorld(unsigned seed = 1);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    void Frame(float delta = kDefaultDelta);
    void Frames(int count, float delta = kDefaultDelta);
    // Steps frames until `seconds` of real time have passed.
    void RunFor(float seconds, float delta = kDefaultDelta);
    // Steps frames until the condition holds; false if it never did within maxFrames.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 10000, float delta = kDefaultDelta);

    GameObject* Create(std::string name = "Object", Transform* parent = nullptr);
    Scene* LoadScene(std::string_view nameOrPath);
};

}  // namespace engine
