#pragma once
// What the executable's frame loop asks of the way it is shown: a window, an offscreen picture,
// or nothing at all (headless runs have no front end).

#include <string>

namespace engine {

class FrontEnd {
public:
    // The picture's size when the front end chooses it: a portrait phone.
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    virtual ~FrontEnd() = default;

    // Before a frame: the platform's events become input. False once the player closed the window.
    virtual bool PollEvents() = 0;
    // The real time step of the frame about to run (a window waits here to keep its frame rate).
    virtual float NextFrameDelta() = 0;
    // After a frame has run.
    virtual void FrameDone() = 0;
    // After the last frame, while the world still stands. False, with `error` set, on failure.
    virtual bool Finish(std::string& error) = 0;
};

}  // namespace engine
