#pragma once
// A layout controller that drives its children.

#include "engine/ui/ILayoutController.h"

namespace engine {

class ILayoutGroup : public ILayoutController {};

}  // namespace engine
