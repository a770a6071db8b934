#pragma once
// Stand-in until the characters land: what the level system asks of the characters.

#include "engine/core/Behaviour.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class CharactersController : public engine::Behaviour {
public:
    void Initialise() {}
    [[nodiscard]] static int GetCeilingUpgradePower(int currentKeyUpgrade) { return 0; }
    [[nodiscard]] static int BasePower() { return 0; }
    [[nodiscard]] static int CurrentCharacterPower() { return 0; }
    // Experience levels of the last unlocked and the next locked character; -1 when none.
    [[nodiscard]] static int LastUnlockedCharacterRequiredLevel() { return -1; }
    [[nodiscard]] static int NextCharacterRequiredLevel() { return -1; }
    static SimpleEvent& OnCharacterChanged() {
        static SimpleEvent event;
        return event;
    }
};

}  // namespace Vornay
