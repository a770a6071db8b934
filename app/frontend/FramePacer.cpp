/*
 * Measures both the wait and the step from the last frame's start, so time spent inside a frame
 * shortens the wait; neither goes negative if the clock steps back.
 */
#include "app/frontend/FramePacer.h"

#include <algorithm>

namespace engine {

double FramePacer::Period(int targetFrameRate) {
    return 1.0 / static_cast<double>(targetFrameRate > 0 ? targetFrameRate : kDefaultRate);
}

double FramePacer::WaitBefore(double now, int targetFrameRate) const {
    if (!started_) return 0.0;
    return std::max(0.0, last_ + Period(targetFrameRate) - now);
}

float FramePacer::Begin(double now, int targetFrameRate) {
    const double step = started_ ? std::max(0.0, now - last_) : Period(targetFrameRate);
    last_ = now;
    started_ = true;
    return static_cast<float>(step);
}

}  // namespace engine
