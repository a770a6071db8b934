/*
 * Tracks the fingers on a screen from queued touch events. Apply starts, moves or finishes entries
 * in the touch list, while BeginFrame, run before a frame's events, drops the finished ones and
 * makes the rest stationary. Touches refused at their start go on an ignored list, so that their
 * later moves and end pass without a warning.
 */
#include "engine/input/Touchscreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/input/InputSystem.h"

namespace engine {

Touchscreen::Touchscreen(std::string name) : InputDevice(std::move(name)) {}

Touchscreen* Touchscreen::current() { return InputSystem::Current<Touchscreen>(); }

const Touch* Touchscreen::primaryTouch() const {
    return hasPrimary_ ? FindTouch(primaryId_) : nullptr;
}

// A finished touch stays listed until a later BeginFrame, so one id can appear twice. The touch in
// progress wins; failing that, the last finished one is returned.
const Touch* Touchscreen::FindTouch(int touchId) const {
    const Touch* found = nullptr;
    for (const Touch& t : touches_) {
        if (t.touchId != touchId) continue;
        if (t.isInProgress()) return &t;
        found = &t;
    }
    return found;
}

Touch* Touchscreen::InProgress(int touchId) {
    for (Touch& t : touches_) {
        if (t.touchId == touchId && t.isInProgress()) return &t;
    }
    return nullptr;
}

bool Touchscreen::IsIgnored(int touchId) const {
    return std::find(ignored_.begin(), ignored_.end(), touchId) != ignored_.end();
}

void Touchscreen::Forget(int touchId) { ignored_.erase(std::remove(ignored_.begin(), ignored_.end(), touchId), ignored_.end()); }

void Touchscreen::BeginFrame() {
    InputDevice::BeginFrame();
    std::erase_if(touches_, [](const Touch& t) { return !t.isInProgress(); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = Vector2::zero;
        t.pressedThisFrame = false;
        t.releasedThisFrame = false;
    }
    // Must follow the erase, since FindTouch would still find a primary touch that ended last
    // frame.
    if (hasPrimary_ && !FindTouch(primaryId_)) hasPrimary_ = false;
}

void Touchscreen::Apply(const InputEvent& event) {
    const int id = event.index;
    // A NaN or infinity stored here would spread into the delta and the later steps, so such an
    // axis becomes 0.
    const Vector2 position(std::isfinite(event.value.x) ? event.value.x : 0.0f,
                           std::isfinite(event.value.y) ? event.value.y : 0.0f);
    switch (event.kind) {
        case InputEvent::Kind::TouchBegin: {
            if (InProgress(id) || IsIgnored(id)) {
                Debug::LogWarning("Touchscreen: touch " + std::to_string(id) + " began twice; the second start is ignored");
                return;
            }
            const auto inProgress = std::count_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.isInProgress(); });
            // The count leaves out the new touch and finished ones: with a limit of 10, the tenth
            // finger is accepted and the eleventh refused.
            if ((inProgress > 0 && !InputSystem::multiTouchEnabled()) || inProgress >= kMaxTouches) {
                ignored_.push_back(id);
                return;
            }
            Touch t;
            t.touchId = id;
            t.position = position;
            t.startPosition = position;
            t.phase = TouchPhase::Began;
            t.pressedThisFrame = true;
            touches_.push_back(t);
            if (inProgress == 0) {
                primaryId_ = id;
                hasPrimary_ = true;
            }
            return;
        }
        case InputEvent::Kind::TouchMove: {
            Touch* t = InProgress(id);
            if (!t) {
                if (!IsIgnored(id)) Debug::LogWarning("Touchscreen: move of touch " + std::to_string(id) + " that is not down");
                return;
            }
            const Vector2 step = position - t->position;
            if (step.x == 0.0f && step.y == 0.0f) return;
            // Moves within a frame add up: from x 10 to 14 and then to 12 gives a delta of 4 - 2 =
            // 2.
            t->delta = t->delta + step;
            t->position = position;
            // Began outlasts moves in the same frame, so readers of the phase still see the start.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            return;
        }
        case InputEvent::Kind::TouchEnd:
        case InputEvent::Kind::TouchCancel: {
            Touch* t = InProgress(id);
            if (!t) {
                if (IsIgnored(id)) {
                    // Until its end arrives an ignored id cannot begin again; forgetting it here
                    // frees the id for a new touch.
                    Forget(id);
                } else {
                    Debug::LogWarning("Touchscreen: end of touch " + std::to_string(id) + " that is not down");
                }
                return;
            }
            t->phase = event.kind == InputEvent::Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
            t->releasedThisFrame = true;
            return;
        }
        // A touchscreen registers no controls, so there is nothing to set.
        case InputEvent::Kind::Control:
            return;
    }
}

}  // namespace engine
