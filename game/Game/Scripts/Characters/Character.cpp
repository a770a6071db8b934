/*
 * Works out a character's current step, look and lock state, mostly from one saved number, the
 * upgrade level. Initialise has to run first, since it fetches the save that the getters read;
 * without a save they act as if on step 0 and UpgradeCharacter does nothing. An upgrade raises the
 * number and then hands over to CharactersController, which plays the sound and tells the
 * listeners.
 */
#include "game/Game/Scripts/Characters/Character.h"

#include "engine/core/Debug.h"
#include "game/Game/ExperienceModule/ExperienceController.h"
#include "game/Game/Scripts/Characters/CharactersController.h"
#include "game/Modules/SaveModule/SaveController.h"

namespace Vornay {

void Character::Initialise() {
    save = SaveController::GetSaveObject<CharacterSave>("Character" + engine::EnumToString(type));
    const int last = static_cast<int>(upgrades.size()) - 1;
    // With five steps the valid levels are 0 to 4, so a saved 7 and a saved -1 both become 4.
    if (save && (save->UpgradeLevel < 0 || save->UpgradeLevel > last)) {
        engine::Debug::Log("[Characters]: Saved upgrade level " + std::to_string(save->UpgradeLevel) + " of " +
                           engine::EnumToString(type) + " is out of range, repaired to " + std::to_string(last));
        save->UpgradeLevel = last < 0 ? 0 : last;
    }
}

int Character::GetCurrentUpgradeIndex() const { return save ? save->UpgradeLevel : 0; }

const CharacterUpgrade* Character::GetCurrentUpgrade() const {
    const int index = GetCurrentUpgradeIndex();
    if (index < 0 || index >= static_cast<int>(upgrades.size())) return nullptr;
    return &upgrades[static_cast<std::size_t>(index)];
}

const CharacterUpgrade* Character::GetNextUpgrade() const {
    const int index = GetCurrentUpgradeIndex() + 1;
    if (index < 0 || index >= static_cast<int>(upgrades.size())) return nullptr;
    return &upgrades[static_cast<std::size_t>(index)];
}

bool Character::IsMaxUpgrade() const { return GetNextUpgrade() == nullptr; }

const CharacterStageData* Character::GetCurrentStage() const {
    if (stages.empty()) return nullptr;
    const int current = std::min(GetCurrentUpgradeIndex(), static_cast<int>(upgrades.size()) - 1);
    // Walks back from the current step to the nearest one that changes the look. If step 0 sets
    // stage 0 and step 3 sets stage 1, level 4 passes step 4 and gives stage 1, while level 2 goes
    // back to step 0.
    for (int i = current; i >= 0; --i) {
        const CharacterUpgrade& step = upgrades[static_cast<std::size_t>(i)];
        if (!step.changeStage) continue;
        if (step.stageIndex < 0 || step.stageIndex >= static_cast<int>(stages.size())) {
            engine::Debug::Log("[Characters]: Stage index " + std::to_string(step.stageIndex) + " of " +
                               engine::EnumToString(type) + " is out of range, stage 0 is shown");
            return &stages.front();
        }
        return &stages[static_cast<std::size_t>(step.stageIndex)];
    }
    return &stages.front();
}

void Character::UpgradeCharacter() {
    if (!save || !GetNextUpgrade()) return;
    // Raised before the notice goes out, so listeners that read the current step get the new one.
    save->UpgradeLevel += 1;
    CharactersController::OnCharacterUpgraded(this);
}

bool Character::IsSelected() const {
    const Character* selected = CharactersController::SelectedCharacter();
    return selected && selected->type == type;
}

bool Character::IsUnlocked() const { return requiredLevel <= ExperienceController::CurrentLevel(); }

}  // namespace Vornay
