#pragma once
// A tutorial that lives on a scene object: registered with the tutorial controller while enabled.

#include <memory>

#include "engine/core/Behaviour.h"
#include "game/Game/Scripts/Tutorial/ITutorial.h"
#include "game/Game/Scripts/Tutorial/TutorialBaseSave.h"

namespace Vornay {

class BaseTutorial : public engine::Behaviour, public ITutorial {
public:
    Vornay::TutorialID tutorialId = Vornay::TutorialID::None;

    [[nodiscard]] Vornay::TutorialID TutorialID() const override { return tutorialId; }
    [[nodiscard]] bool IsActive() const override { return saveData && saveData->isActive; }
    [[nodiscard]] bool IsFinished() const override { return saveData && saveData->isFinished; }
    [[nodiscard]] bool IsInitialised() const override { return isInitialised; }
    [[nodiscard]] int Progress() const override { return saveData ? saveData->progress : 0; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("tutorialId", tutorialId);
    }

protected:
    bool isInitialised = false;
    std::shared_ptr<TutorialBaseSave> saveData;
};

}  // namespace Vornay
