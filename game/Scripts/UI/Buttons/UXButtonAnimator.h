#pragma once
// The button authored with the animator squash: the same click event as UXButton, kept as its own
// type so content can name it.

#include "game/Scripts/UI/Buttons/UXButton.h"

namespace Vornay {

class UXButtonAnimator : public UXButton {};

}  // namespace Vornay
