#pragma once
// The saved state of one tutorial, changed in place; the regular save writes it.

#include "game/Modules/SaveModule/ISaveObject.h"

namespace Vornay {

class TutorialBaseSave : public ISaveObject {
public:
    bool isActive = false;
    bool isFinished = false;
    // Kept for the save's shape; no tutorial counts steps in it.
    int progress = 0;

    void Flush() override {}

    template <class V>
    void Fields(V& v) {
        v("isActive", isActive);
        v("isFinished", isFinished);
        v("progress", progress);
    }
};

}  // namespace Vornay
