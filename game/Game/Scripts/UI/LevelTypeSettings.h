#pragma once
// A level type's preview template on the level strip and the pool its previews come from.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Game/Scripts/LevelSystem/LevelEnums.h"
#include "game/Modules/PoolManager/Pool.h"

namespace Vornay {

class LevelTypeSettings {
public:
    Vornay::LevelType levelType = Vornay::LevelType::Default;
    engine::Ref<engine::GameObject> previewObject;

    // Called by the game settings when they initialise.
    void Initialise();

    [[nodiscard]] Pool* PreviewPool() const { return previewPool.get(); }

    template <class V>
    void Fields(V& v) {
        v("levelType", levelType);
        v("previewObject", previewObject);
    }

private:
    // Shared so the record stays copyable with the settings that hold it.
    std::shared_ptr<Pool> previewPool;
};

}  // namespace Vornay
