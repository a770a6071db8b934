/*
 * Stores the chosen type rather than a list position, so sorting the characters by required level
 * does not alter the saved choice.
 */
#pragma once
// The saved character selection ("characters").

#include "game/Game/Scripts/Characters/CharacterType.h"
#include "game/Modules/SaveModule/ISaveObject.h"

namespace Vornay {

class CharacterGlobalSave : public ISaveObject {
public:
    CharacterType SelectedCharacterType = CharacterType::Character_01;

    template <class V>
    void Fields(V& v) {
        v("SelectedCharacterType", SelectedCharacterType);
    }
};

}  // namespace Vornay
