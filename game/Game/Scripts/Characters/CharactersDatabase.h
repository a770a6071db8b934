#pragma once
// Every playable character, checked at load.

#include <vector>

#include "engine/assets/Asset.h"
#include "game/Game/Scripts/Characters/Character.h"

namespace Vornay {

class CharactersDatabase : public engine::Asset {
public:
    std::vector<Character> characters;

    // Sorts by required level (stably) and loads every character's save.
    void Initialise();
    // Refuses characters without steps or stages, non-positive health, repeated types and stage
    // indices outside the stages.
    void OnLoaded() override;

    [[nodiscard]] const std::vector<Character>& Characters() const { return characters; }

    template <class V>
    void Fields(V& v) {
        v("characters", characters);
    }
};

}  // namespace Vornay
