#pragma once
// Keeps a window's frames at the application's target frame rate on the monotonic clock, and
// hands each frame its real time step.

namespace engine {

class FramePacer {
public:
    // Frames per second used when the application asks for none (a rate of 0 or less).
    static constexpr int kDefaultRate = 60;

    [[nodiscard]] static double Period(int targetFrameRate);
    // Seconds to wait from `now` before the next frame may start; 0 when it is due.
    [[nodiscard]] double WaitBefore(double now, int targetFrameRate) const;
    // A frame starts at `now`: its step is the time since the last start (one period for the first).
    float Begin(double now, int targetFrameRate);

private:
    double last_ = 0.0;
    bool started_ = false;
};

}  // namespace engine
