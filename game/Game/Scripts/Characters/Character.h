/*
 * Pairs authored data, listed in Fields, with progress held in a separate save object. The
 * upgrades form a ladder indexed by the saved level, and steps refer to stages by index, so
 * reordering either list changes what existing saves and steps mean. Initialise attaches the save,
 * and the step queries and UpgradeCharacter work from it.
 */
#pragma once
// One playable character: authored steps and stages plus its saved upgrade step.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/Game/Scripts/Characters/CharacterSave.h"
#include "game/Game/Scripts/Characters/CharacterStageData.h"
#include "game/Game/Scripts/Characters/CharacterType.h"
#include "game/Game/Scripts/Characters/CharacterUpgrade.h"

namespace Vornay {

class Character {
public:
    CharacterType type = CharacterType::Character_01;
    std::string name;
    int requiredLevel = 0;
    engine::Sprite* lockedSprite = nullptr;
    std::vector<CharacterStageData> stages;
    std::vector<CharacterUpgrade> upgrades;

    // Fetches the save; a saved step out of range is repaired to the last step.
    void Initialise();
    // Points into upgrades, so it holds only while that vector is unchanged; null when the level
    // has no step.
    [[nodiscard]] const CharacterUpgrade* GetCurrentUpgrade() const;
    // Null on the last step, which is what IsMaxUpgrade tests.
    [[nodiscard]] const CharacterUpgrade* GetNextUpgrade() const;
    [[nodiscard]] int GetCurrentUpgradeIndex() const;
    [[nodiscard]] bool IsMaxUpgrade() const;
    [[nodiscard]] const CharacterStageData* GetCurrentStage() const;
    void UpgradeCharacter();
    [[nodiscard]] bool IsSelected() const;
    [[nodiscard]] bool IsUnlocked() const;

    [[nodiscard]] CharacterType Type() const { return type; }
    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] int RequiredLevel() const { return requiredLevel; }
    [[nodiscard]] engine::Sprite* LockedSprite() const { return lockedSprite; }
    [[nodiscard]] const std::vector<CharacterStageData>& Stages() const { return stages; }
    [[nodiscard]] const std::vector<CharacterUpgrade>& Upgrades() const { return upgrades; }
    [[nodiscard]] CharacterSave* Save() const { return save.get(); }

    // The save is left out here because progress is kept under its own key, apart from the
    // authored content.
    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("name", name);
        v("requiredLevel", requiredLevel);
        v("lockedSprite", lockedSprite);
        v("stages", stages);
        v("upgrades", upgrades);
    }

private:
    // Null until Initialise has run; copies of a character share the one save object.
    std::shared_ptr<CharacterSave> save;
};

}  // namespace Vornay
