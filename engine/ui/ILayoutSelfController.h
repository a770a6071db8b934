#pragma once
// A layout controller that drives its own rect (run before the groups on the same object).

#include "engine/ui/ILayoutController.h"

namespace engine {

class ILayoutSelfController : public ILayoutController {};

}  // namespace engine
