#pragma once
// A touchscreen (the window front end feeds the mouse as one finger). Each frame lists the touches
// in progress and those that ended during it; ended touches are gone the frame after.

#include <vector>

#include "engine/input/InputDevice.h"
#include "engine/input/Touch.h"

namespace engine {

class Touchscreen final : public InputDevice {
public:
    static constexpr int kMaxTouches = 10;

    explicit Touchscreen(std::string name = "Touchscreen");

    // The most recently added or used touchscreen; null when none is connected.
    [[nodiscard]] static Touchscreen* current();

    // This frame's touches in the order they began.
    [[nodiscard]] const std::vector<Touch>& touches() const { return touches_; }
    // The touch that began while no other was in progress, until the frame after it ends; while
    // other fingers stay down after it ends, none of them takes its place. Null when there is none.
    [[nodiscard]] const Touch* primaryTouch() const;
    // The touch with that id this frame (the one in progress when an id ended and began again).
    [[nodiscard]] const Touch* FindTouch(int touchId) const;

protected:
    void BeginFrame() override;
    void Apply(const InputEvent& event) override;

private:
    Touch* InProgress(int touchId);
    bool IsIgnored(int touchId) const;
    void Forget(int touchId);

    std::vector<Touch> touches_;
    std::vector<int> ignored_;  // touches refused at their start (multi-touch off, too many fingers)
    int primaryId_ = 0;
    bool hasPrimary_ = false;
};

}  // namespace engine
