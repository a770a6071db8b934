/*
 * Builds a new pool from the preview object on every call.
 */
#include "game/Game/Scripts/UI/LevelTypeSettings.h"

namespace Vornay {

void LevelTypeSettings::Initialise() {
    previewPool = std::make_shared<Pool>(PoolSettings(previewObject.Get(), 0, true));
}

}  // namespace Vornay
