#pragma once
// Stand-in until the characters land: what the level system asks of the characters.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/Game/Scripts/Characters/Character.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

using CharacterCallback = engine::Event<CharacterType, Character*>;

class CharactersController : public engine::Behaviour {
public:
    static void SelectCharacter(CharacterType characterType) {}
    [[nodiscard]] static Character* GetCharacter(CharacterType characterType) { return nullptr; }
    [[nodiscard]] static int GetCharacterIndex(CharacterType characterType) { return -1; }
    [[nodiscard]] static Character* SelectedCharacter() { return nullptr; }
    [[nodiscard]] static Character* NextCharacterToUnlock() { return nullptr; }
    // The characters in database order.
    [[nodiscard]] static std::vector<Character*> Characters() { return {}; }
    static inline CharacterCallback OnCharacterUpgradedEvent;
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
