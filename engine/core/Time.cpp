/*
 * Gives game code its time values by reading the engine's shared time record on each call, so
 * nothing is cached here. The two setters write to that same record, while the real-time values
 * come from the clock.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
const Engine::TimeState& T() { return Engine::Get().time(); }
}  // namespace

float Time::time() { return static_cast<float>(T().time); }
double Time::timeAsDouble() { return T().time; }
float Time::deltaTime() { return T().deltaTime; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::unscaledDeltaTime() { return T().inFixedStep ? fixedUnscaledDeltaTime() : T().unscaledDeltaTime; }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) {
    // A zero or negative step is ignored and the old one stays.
    if (step > 0.0f) Engine::Get().mutableTime().fixedDeltaTime = step;
}
float Time::fixedUnscaledDeltaTime() {
    const auto& t = T();
    // A step of 0.02 at time scale 0.5 gives 0.04 real seconds. At scale zero the plain step is
    // returned, which avoids dividing by zero.
    return t.timeScale > 0.0f ? t.fixedDeltaTime / t.timeScale : t.fixedDeltaTime;
}
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) { Engine::Get().mutableTime().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::maximumDeltaTime() { return T().maximumDeltaTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(Clock::RealtimeSinceStartup()); }
double Time::realtimeSinceStartupAsDouble() { return Clock::RealtimeSinceStartup(); }
// Subtracting before narrowing to float keeps short times precise late in a long run.
float Time::timeSinceLevelLoad() { return static_cast<float>(T().time - T().levelLoadTime); }
int Time::frameCount() { return T().frameCount; }
bool Time::inFixedTimeStep() { return T().inFixedStep; }

}  // namespace engine
