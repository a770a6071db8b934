#pragma once
// The connected input devices and the input settings. At the start of every frame the devices
// forget last frame's edges and apply the events queued since (InputFeeder), so "pressed this
// frame" holds for exactly one frame, before the UI reads pointers in the pre-update phase.
// A fresh world has a keyboard and a touchscreen and no gamepad.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/input/InputDevice.h"
#include "engine/input/InputEvent.h"

namespace engine {

class InputSystem {
public:
    // Connects a device at once; it reports events from the next frame start on.
    template <class T, class... Args>
    static T* AddDevice(Args&&... args) {
        return static_cast<T*>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Disconnects it at once; its queued events are dropped. The object stays valid until the world
    // is reset, so a pointer kept by mistake reads a removed device rather than freed memory.
    static void RemoveDevice(InputDevice* device);

    // Connected devices in the order they were added.
    [[nodiscard]] static const std::vector<InputDevice*>& devices();
    // The device with the most recent event; null when nothing has reported yet.
    [[nodiscard]] static InputDevice* lastUpdatedDevice();
    // The connected device of type T most recently added or updated; null when there is none.
    template <class T>
    [[nodiscard]] static T* Current() {
        return static_cast<T*>(MostRecent([](const InputDevice* d) { return dynamic_cast<const T*>(d) != nullptr; }));
    }

    // Off: a touch that begins while another is in progress is ignored from start to end.
    [[nodiscard]] static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Events for the next frame start (InputFeeder builds them).
    static void QueueEvent(const InputEvent& event);
    [[nodiscard]] static std::size_t pendingEventCount();

    // The frame-start step: run by the engine before anything reads input this frame.
    static void Update();
    // Back to a fresh world's devices and settings.
    static void Reset();

private:
    static InputDevice* Add(std::unique_ptr<InputDevice> device);
    static InputDevice* MostRecent(bool (*matches)(const InputDevice*));
};

}  // namespace engine
