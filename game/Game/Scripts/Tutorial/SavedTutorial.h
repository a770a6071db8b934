#pragma once
// A tutorial whose state is its save object: whether it is active or finished, and its progress,
// are read from the object named after its id.

#include <memory>

#include "game/Game/Scripts/Tutorial/ITutorial.h"
#include "game/Game/Scripts/Tutorial/TutorialBaseSave.h"

namespace Vornay {

class SavedTutorial : public ITutorial {
public:
    [[nodiscard]] bool IsActive() const override { return saveData && saveData->isActive; }
    [[nodiscard]] bool IsFinished() const override { return saveData && saveData->isFinished; }
    [[nodiscard]] bool IsInitialised() const override { return isInitialised; }
    [[nodiscard]] int Progress() const override { return saveData ? saveData->progress : 0; }

protected:
    // Fetches the save object of this tutorial's id, changed in place from then on.
    void LoadSave();

    bool isInitialised = false;
    std::shared_ptr<TutorialBaseSave> saveData;
};

}  // namespace Vornay
