#pragma once
// Placeholder of the characters controller: no characters.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/Game/Scripts/Characters/Character.h"

namespace Vornay {

class CharactersController : public engine::Behaviour {
public:
    using CharacterCallback = engine::Event<CharacterType, Character*>;
    static inline CharacterCallback OnCharacterUpgradedEvent;
    [[nodiscard]] static Character* GetCharacter(CharacterType type) { return nullptr; }
    [[nodiscard]] static Character* SelectedCharacter() { return nullptr; }
    [[nodiscard]] static int GetCharacterIndex(CharacterType type) { return -1; }
    [[nodiscard]] static std::vector<Character*> Characters() { return {}; }
    static void SelectCharacter(CharacterType type) {}
};

}  // namespace Vornay
