#pragma once
// One entry of the characters page's unlock queue.

#include "engine/core/Ref.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class CharacterPanelUI;

struct CharacterDynamicAnimation {
    engine::Ref<Vornay::CharacterPanelUI> CharacterPanel;
    float Delay = 0.0f;
    SimpleCallback OnAnimationStarted;
};

}  // namespace Vornay
