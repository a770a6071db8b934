#pragma once
// A tutorial that lives on a scene object: registered with the tutorial controller while enabled.

#include <memory>

#include "engine/core/Behaviour.h"
#include "game/Game/Scripts/Tutorial/SavedTutorial.h"

namespace Vornay {

class BaseTutorial : public engine::Behaviour, public SavedTutorial {
public:
    Vornay::TutorialID tutorialId = Vornay::TutorialID::None;

    [[nodiscard]] Vornay::TutorialID TutorialID() const override { return tutorialId; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("tutorialId", tutorialId);
    }
};

}  // namespace Vornay
