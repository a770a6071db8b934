#pragma once
// Stand-in until the level strip lands: the preview settings of one level type.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Game/Scripts/LevelSystem/LevelEnums.h"

namespace Vornay {

struct LevelTypeSettings {
    LevelType levelType = LevelType::Default;
    engine::Ref<engine::GameObject> previewObject;

    void Initialise() {}

    template <class V>
    void Fields(V& v) {
        v("levelType", levelType);
        v("previewObject", previewObject);
    }
};

}  // namespace Vornay
