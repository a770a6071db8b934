#pragma once
// The completion and change callbacks every module reports with. A parameter of one of these types
// holds one target; an event of them is an engine::Event of the same signature.

#include <functional>

#include "engine/core/Event.h"

namespace Vornay {

using SimpleCallback = std::function<void()>;
using SimpleBoolCallback = std::function<void(bool)>;
using SimpleIntCallback = std::function<void(int)>;
using SimpleFloatCallback = std::function<void(float)>;

// Events with several listeners, raised in the order they were added.
using SimpleEvent = engine::Event<>;
using SimpleBoolEvent = engine::Event<bool>;
using SimpleIntEvent = engine::Event<int>;
using SimpleFloatEvent = engine::Event<float>;

}  // namespace Vornay
