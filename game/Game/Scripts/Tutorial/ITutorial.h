#pragma once
// One tutorial of the game: its saved state, how it starts, finishes and lets go of the level.

#include <string>

#include "game/Game/Scripts/Tutorial/TutorialID.h"

namespace Vornay {

class ITutorial {
public:
    // Formatted with the name of the tutorial's id.
    static constexpr const char* SAVE_IDENTIFIER = "TUTORIAL:{0}";

    virtual ~ITutorial() = default;

    [[nodiscard]] virtual Vornay::TutorialID TutorialID() const = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    [[nodiscard]] virtual bool IsFinished() const = 0;
    [[nodiscard]] virtual bool IsInitialised() const = 0;
    [[nodiscard]] virtual int Progress() const = 0;

    virtual void Initialise() = 0;
    virtual void StartTutorial() = 0;
    virtual void FinishTutorial() = 0;
    virtual void Unload() = 0;

    // "TUTORIAL:CharacterUpgrade" and the like.
    [[nodiscard]] static std::string SaveName(Vornay::TutorialID id);
};

}  // namespace Vornay
