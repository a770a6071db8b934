#pragma once
// Placeholder of the menu's experience panel.

#include "engine/core/Behaviour.h"

namespace Vornay {

class ExperienceUIController : public engine::Behaviour {};

}  // namespace Vornay
