/*
 * Most of the state is static, so other code can ask for the selection or the base power without
 * holding a controller; the component itself brings the database pointer. Initialise fills the
 * selection, base power and key list together and must run before they are used. Until then the
 * selection is null and the base power 0.
 */
#pragma once
// Holds the characters database, the selection and each character's saved step, and tells
// listeners when the selection or an upgrade changes.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/Game/Scripts/Characters/CharacterGlobalSave.h"
#include "game/Game/Scripts/Characters/CharactersDatabase.h"

namespace Vornay {

using CharacterCallback = engine::Event<CharacterType, Character*>;

class CharactersController : public engine::Behaviour {
public:
    static constexpr const char* SAVE_NAME = "characters";

    CharactersDatabase* database = nullptr;

    void Initialise();
    static void SelectCharacter(CharacterType characterType);
    static void OnCharacterUpgraded(Character* character);
    [[nodiscard]] static bool IsCharacterUnlocked(CharacterType characterType);
    [[nodiscard]] static CharactersDatabase* GetDatabase();
    [[nodiscard]] static Character* GetCharacter(CharacterType characterType);
    [[nodiscard]] static int GetCharacterIndex(CharacterType characterType);
    // An empty key list gives 0 and logs.
    [[nodiscard]] static int GetCeilingUpgradePower(int currentKeyUpgrade);
    [[nodiscard]] static Character* SelectedCharacter() { return selectedCharacter; }
    [[nodiscard]] static Character* LastUnlockedCharacter();
    [[nodiscard]] static Character* NextCharacterToUnlock();
    [[nodiscard]] static int BasePower() { return basePower; }
    [[nodiscard]] static CharactersController* Instance() { return instance.Get(); }

    // Raised by SelectCharacter after a switch, not by the initial choice made in Initialise.
    static inline CharacterCallback OnCharacterSelectedEvent;
    // Reached from Character::UpgradeCharacter once the level has gone up.
    static inline CharacterCallback OnCharacterUpgradedEvent;

    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("database", database);
    }

private:
    static inline engine::Ref<CharactersController> instance;
    static inline int basePower = 0;
    // Points into the database's character list and owns nothing.
    static inline Character* selectedCharacter = nullptr;
    static inline std::shared_ptr<CharacterGlobalSave> characterSave;
    // Key steps of all characters in ascending key number, the order GetCeilingUpgradePower
    // depends on. The pointers lead into the database, so changing a character's upgrades would
    // invalidate them.
    static inline std::vector<const CharacterUpgrade*> keyUpgrades;
    static const bool resetHookRegistered;
};

}  // namespace Vornay
