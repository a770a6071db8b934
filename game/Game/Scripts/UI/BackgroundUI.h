#pragma once
// A plain UI graphic whose material draws the moving dots behind the end-of-level pages.

#include "engine/ui/Image.h"

namespace Vornay {

class BackgroundUI : public engine::Image {};

}  // namespace Vornay
