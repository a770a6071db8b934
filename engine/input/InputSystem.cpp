/*
 * Holds the single input state: the owned devices, the connected ones, the event queue and a
 * recency counter. Other code adds devices and queues events at any time, but queued events reach
 * a device only in Update. Update first clears last frame's edges, then applies the queue in
 * order, then lets devices derive their state; clearing after the events would wipe the new edges.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Time.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touchscreen.h"

namespace engine {

namespace {

struct InputState {
    std::vector<std::unique_ptr<InputDevice>> owned;  // connected and removed, until reset
    std::vector<InputDevice*> connected;
    std::vector<InputEvent> queue;
    std::vector<InputEvent> applying;  // the frame's events while they are applied
    InputDevice* lastUpdated = nullptr;
    long long recency = 0;
    int nextDeviceId = 1;
    bool multiTouch = true;
    bool defaultsMade = false;
};

InputState& S() {
    static InputState s;
    return s;
}

// Adds the default devices on first use. The flag is set before they are added, so a nested call
// would not add them twice.
InputState& Ready() {
    auto& s = S();
    if (!s.defaultsMade) {
        s.defaultsMade = true;
        InputSystem::AddDevice<Keyboard>();
        InputSystem::AddDevice<Touchscreen>();
    }
    return s;
}

InputDevice* FindConnected(int deviceId) {
    for (InputDevice* d : S().connected) {
        if (d->deviceId() == deviceId) return d;
    }
    return nullptr;
}

// Rolls the devices over before anything else reads input in the frame.
class InputFrameSystem final : public EngineSystem {
public:
    InputFrameSystem() { Engine::Get().RegisterSystem(this); }
    [[nodiscard]] int order() const override { return -1000; }
    void OnFrameBegin() override { InputSystem::Update(); }
    void OnReset() override { InputSystem::Reset(); }
};

InputFrameSystem& FrameSystem() {
    static InputFrameSystem system;
    return system;
}

// Initializing this constant runs FrameSystem(), whose constructor registers the system with the
// engine; the value itself is not used.
[[maybe_unused]] const bool frameSystemRegistered = (FrameSystem(), true);

}  // namespace

InputDevice* InputSystem::Add(std::unique_ptr<InputDevice> device) {
    // S() and not Ready(), because Ready adds the default devices through this method.
    auto& s = S();
    InputDevice* d = device.get();
    d->deviceId_ = s.nextDeviceId++;
    d->added_ = true;
    d->recency_ = ++s.recency;
    s.owned.push_back(std::move(device));
    s.connected.push_back(d);
    return d;
}

void InputSystem::RemoveDevice(InputDevice* device) {
    auto& s = Ready();
    if (!device || !device->added_) return;
    device->added_ = false;
    device->updatedThisFrame_ = false;
    std::erase(s.connected, device);
    std::erase_if(s.queue, [id = device->deviceId()](const InputEvent& e) { return e.deviceId == id; });
    if (s.lastUpdated == device) s.lastUpdated = nullptr;
}

const std::vector<InputDevice*>& InputSystem::devices() { return Ready().connected; }

InputDevice* InputSystem::lastUpdatedDevice() { return Ready().lastUpdated; }

InputDevice* InputSystem::MostRecent(bool (*matches)(const InputDevice*)) {
    InputDevice* best = nullptr;
    for (InputDevice* d : Ready().connected) {
        // Adds and events draw stamps from one counter, so two connected devices cannot tie.
        if (matches(d) && (!best || d->recency_ > best->recency_)) best = d;
    }
    return best;
}

bool InputSystem::multiTouchEnabled() { return S().multiTouch; }
void InputSystem::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

void InputSystem::QueueEvent(const InputEvent& event) { Ready().queue.push_back(event); }

std::size_t InputSystem::pendingEventCount() { return Ready().queue.size(); }

void InputSystem::Update() {
    auto& s = Ready();
    for (InputDevice* d : s.connected) {
        d->updatedThisFrame_ = false;
        // A press in frame 1 leaves the device unsettled, frame 2 clears the edge and settles it,
        // and from frame 3 on it is skipped until an event arrives.
        if (!d->settled_) d->BeginFrame();
    }
    // Events queued by the handlers below wait for the next frame.
    std::vector<InputEvent>& events = s.applying;
    // The swap also gives the queue last frame's emptied buffer, so its capacity is reused.
    events.swap(s.queue);
    const double now = Time::realtimeSinceStartupAsDouble();
    for (const InputEvent& e : events) {
        InputDevice* d = FindConnected(e.deviceId);
        // RemoveDevice purges the queue but not the batch being applied, so an id may no longer
        // resolve.
        if (!d) continue;
        d->Apply(e);
        d->updatedThisFrame_ = true;
        d->lastUpdateTime_ = now;
        d->recency_ = ++s.recency;
        s.lastUpdated = d;
    }
    events.clear();
    for (InputDevice* d : s.connected) {
        if (d->settled_ && !d->updatedThisFrame_) continue;
        d->EndFrameEvents();
        // A device rolled over with no event is settled; one that had events rolls next frame.
        d->settled_ = !d->updatedThisFrame_;
    }
}

void InputSystem::Reset() {
    auto& s = S();
    // Replacing the state destroys the owned devices, so pointers to them must not be used
    // afterwards; ids start again at 1.
    s = InputState{};
    Ready();
}

}  // namespace engine
