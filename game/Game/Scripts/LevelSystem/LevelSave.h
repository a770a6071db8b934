#pragma once
// Progress through the catalogue (save object "level").

#include "game/Modules/SaveModule/ISaveObject.h"

namespace Vornay {

class LevelSave : public ISaveObject {
public:
    static constexpr const char* SAVE_NAME = "level";

    int WorldIndex = 0;
    int LevelIndex = 0;
    // Kept in the save; nothing reads or writes it.
    int LastCompletedLevelCoinBalance = 0;

    template <class V>
    void Fields(V& v) {
        v("WorldIndex", WorldIndex);
        v("LevelIndex", LevelIndex);
        v("LastCompletedLevelCoinBalance", LastCompletedLevelCoinBalance);
    }
};

}  // namespace Vornay
