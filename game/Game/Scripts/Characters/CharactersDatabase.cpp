/*
 * Checks the authored characters when the asset loads and prepares them for play. OnLoaded throws
 * at the first broken rule, naming the exact field, so that later code can count on steps and
 * stages being there. Initialise then orders the list and attaches the saves.
 */
#include "game/Game/Scripts/Characters/CharactersDatabase.h"

#include <algorithm>
#include <set>

#include "engine/assets/ContentError.h"
#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_ASSET(CharactersDatabase);

void CharactersDatabase::OnLoaded() {
    const std::string& file = assetPath();
    if (characters.empty()) throw engine::ContentError(file, "characters", "at least one character is needed");
    std::set<CharacterType> types;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const Character& character = characters[i];
        // The path grows with the nesting, for example characters[1].upgrades[0].stats.health.
        const std::string path = "characters[" + std::to_string(i) + "]";
        // insert reports false in second when the type is already in the set. Types must be unique
        // because lookups and save keys go by type.
        if (!types.insert(character.type).second) {
            throw engine::ContentError(file, path + ".type", "the type is listed twice");
        }
        if (character.upgrades.empty()) throw engine::ContentError(file, path + ".upgrades", "no upgrade steps");
        if (character.stages.empty()) throw engine::ContentError(file, path + ".stages", "no stages");
        for (std::size_t s = 0; s < character.upgrades.size(); ++s) {
            const CharacterUpgrade& step = character.upgrades[s];
            const std::string stepPath = path + ".upgrades[" + std::to_string(s) + "]";
            if (step.stats.health <= 0) {
                throw engine::ContentError(file, stepPath + ".stats.health", "health must be above 0");
            }
            // The index matters only on steps that change the look, so the default of -1 is
            // accepted on the others.
            if (step.changeStage && (step.stageIndex < 0 || step.stageIndex >= static_cast<int>(character.stages.size()))) {
                throw engine::ContentError(file, stepPath + ".stageIndex", "no stage with that index");
            }
        }
    }
}

void CharactersDatabase::Initialise() {
    // Characters with the same required level keep their authored order. The searches by player
    // level depend on this sorting.
    std::stable_sort(characters.begin(), characters.end(),
                     [](const Character& a, const Character& b) { return a.requiredLevel < b.requiredLevel; });
    for (Character& character : characters) character.Initialise();
}

}  // namespace Vornay
