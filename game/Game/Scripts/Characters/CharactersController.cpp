/*
 * Runs the character selection on top of the database: Initialise prepares it, picks the character
 * to play and collects the key upgrade steps, and the static functions then answer from that
 * shared state. Selecting or upgrading ends in an event, which is how the difficulty gets
 * recalculated. Lookups by type go through the registered instance, so without one they give null,
 * false or -1. The selection and the key list point into the database, so its characters and steps
 * must stay in place after Initialise.
 */
#include "game/Game/Scripts/Characters/CharactersController.h"

#include <algorithm>

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "game/Game/ExperienceModule/ExperienceController.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Modules/AudioController/AudioController.h"
#include "game/Modules/SaveModule/SaveController.h"

namespace Vornay {

ENGINE_COMPONENT(CharactersController);

const bool CharactersController::resetHookRegistered = [] {
    // These statics outlive any one controller, so an engine reset has to clear them along with
    // the listeners. The returned true only gives the constant a value, which makes the
    // registration run during static initialisation.
    engine::Engine::onReset().Add([] {
        instance = nullptr;
        basePower = 0;
        selectedCharacter = nullptr;
        characterSave.reset();
        keyUpgrades.clear();
        OnCharacterSelectedEvent.Clear();
        OnCharacterUpgradedEvent.Clear();
    });
    return true;
}();

void CharactersController::Initialise() {
    // Set first because GetCharacter below reaches the database through it.
    instance = this;
    keyUpgrades.clear();
    basePower = 0;
    selectedCharacter = nullptr;
    characterSave = SaveController::GetSaveObject<CharacterGlobalSave>(SAVE_NAME);
    if (!database) {
        engine::Debug::LogError("[Characters]: The characters database is not assigned!");
        return;
    }
    // Must come before any pointer into the list is taken: it sorts the characters, and an earlier
    // pointer could end up on a different one.
    database->Initialise();

    // A saved choice that is locked now plays the first character for this run; the save keeps it.
    Character* saved = characterSave ? GetCharacter(characterSave->SelectedCharacterType) : nullptr;
    if (saved && saved->IsUnlocked()) {
        selectedCharacter = saved;
    } else {
        // Character_01 is looked up by type; the front of the sorted list is used only when that
        // type is not authored.
        selectedCharacter = GetCharacter(CharacterType::Character_01);
        if (!selectedCharacter && !database->characters.empty()) selectedCharacter = &database->characters.front();
    }

    for (const Character& character : database->characters) {
        for (const CharacterUpgrade& step : character.upgrades) {
            // -1 marks an ordinary step. The step numbered 0 gives the base power; if several
            // characters have one, the last in sorted order counts.
            if (step.stats.keyUpgradeNumber == -1) continue;
            keyUpgrades.push_back(&step);
            if (step.stats.keyUpgradeNumber == 0) basePower = step.stats.power;
        }
    }
    std::stable_sort(keyUpgrades.begin(), keyUpgrades.end(), [](const CharacterUpgrade* a, const CharacterUpgrade* b) {
        return a->stats.keyUpgradeNumber < b->stats.keyUpgradeNumber;
    });
}

void CharactersController::OnDestroy() {
    // Only the registered controller clears the reference, so destroying an older one leaves its
    // successor in place.
    if (instance.Get() == this) instance = nullptr;
}

void CharactersController::SelectCharacter(CharacterType characterType) {
    // Choosing the current character again changes nothing and raises no event.
    if (selectedCharacter && selectedCharacter->type == characterType) return;
    Character* character = GetCharacter(characterType);
    if (!character) return;
    selectedCharacter = character;
    if (characterSave) characterSave->SelectedCharacterType = characterType;
    // With no player present, only the selection, the save and the event are handled.
    if (CharacterBehaviour* player = CharacterBehaviour::GetBehaviour()) {
        if (const CharacterUpgrade* step = character->GetCurrentUpgrade()) player->SetStats(step->stats);
        if (const CharacterStageData* stage = character->GetCurrentStage()) {
            player->SetGraphics(stage->Template(), false, false);
        }
    }
    // Comes last so that listeners find the new selection already in place.
    OnCharacterSelectedEvent.Invoke(characterType, character);
}

void CharactersController::OnCharacterUpgraded(Character* character) {
    if (!character) return;
    if (const Sounds* sounds = AudioController::GetSounds()) AudioController::PlaySound(sounds->upgrade, 1.0f, 1.0f);
    OnCharacterUpgradedEvent.Invoke(character->type, character);
}

bool CharactersController::IsCharacterUnlocked(CharacterType characterType) {
    const Character* character = GetCharacter(characterType);
    return character && character->IsUnlocked();
}

CharactersDatabase* CharactersController::GetDatabase() {
    CharactersController* controller = instance.Get();
    return controller ? controller->database : nullptr;
}

Character* CharactersController::GetCharacter(CharacterType characterType) {
    CharactersDatabase* db = GetDatabase();
    if (!db) return nullptr;
    for (Character& character : db->characters) {
        if (character.type == characterType) return &character;
    }
    return nullptr;
}

// The index is a position in the database list, which Initialise sorts by required level, and not
// the value of the enum.
int CharactersController::GetCharacterIndex(CharacterType characterType) {
    CharactersDatabase* db = GetDatabase();
    if (!db) return -1;
    for (std::size_t i = 0; i < db->characters.size(); ++i) {
        if (db->characters[i].type == characterType) return static_cast<int>(i);
    }
    return -1;
}

int CharactersController::GetCeilingUpgradePower(int currentKeyUpgrade) {
    if (keyUpgrades.empty()) {
        engine::Debug::LogError("[Characters]: No key upgrade steps are authored, the ceiling power is 0");
        return 0;
    }
    // Searches from the highest key number down for the first one within the limit. With keys 0, 2
    // and 5 of power 10, 20 and 40, a limit of 4 skips 5 and gives 20. A limit below every key
    // falls through to the lowest key's power.
    for (auto it = keyUpgrades.rbegin(); it != keyUpgrades.rend(); ++it) {
        if ((*it)->stats.keyUpgradeNumber <= currentKeyUpgrade) return (*it)->stats.power;
    }
    return keyUpgrades.front()->stats.power;
}

Character* CharactersController::LastUnlockedCharacter() {
    CharactersDatabase* db = GetDatabase();
    if (!db) return nullptr;
    const int level = ExperienceController::CurrentLevel();
    for (std::size_t i = 0; i < db->characters.size(); ++i) {
        if (db->characters[i].requiredLevel > level) return &db->characters[i == 0 ? 0 : i - 1];
    }
    return nullptr;
}

Character* CharactersController::NextCharacterToUnlock() {
    CharactersDatabase* db = GetDatabase();
    if (!db) return nullptr;
    const int level = ExperienceController::CurrentLevel();
    // Relies on the ascending order of required levels, so the first locked entry is also the
    // nearest. With levels 1, 5 and 10 and a player at level 6, this is the character that needs
    // 10.
    for (Character& character : db->characters) {
        if (character.requiredLevel > level) return &character;
    }
    return nullptr;
}

}  // namespace Vornay
