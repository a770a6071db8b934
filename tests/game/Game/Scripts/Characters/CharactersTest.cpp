/*
 * Checks the character roster from authored data through to the player: step stats, stages, saves,
 * selection, unlock order and refusal of bad content. Most tests build a PlayerWorld and then work
 * through CharactersController's static calls, changing saves or the database in place. Changes
 * made behind the controller's back take effect after a Restart or another Initialise, so that
 * call comes before the checks. The content test needs no controller and runs a bare database
 * through the field reader and OnLoaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "game/Game/Scripts/Characters/CharactersController.h"
#include "game/Game/Scripts/Player/BaseCharacterGraphics.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "support/PlayerWorld.h"

using namespace Vornay;
using test_support::PlayerWorld;

namespace {

template <class T>
std::string SaveText(const T& save) {
    engine::FieldWriter writer;
    // Fields is called on a non-const object, so the const is cast away; here the writer uses it
    // to collect values as JSON.
    const_cast<T&>(save).Fields(writer);
    return writer.result().dump();
}

TEST(Characters, TheDatabaseHoldsTheThreeCharactersWithTheirStepsAndStages) {
    PlayerWorld game(false);
    const struct {
        CharacterType type;
        const char* name;
        int level, health, healthStep, power;
        float multiplier;
    } expected[] = {{CharacterType::Character_01, "Rookie", 1, 100, 20, 10, 1.0f},
                    {CharacterType::Character_02, "Ranger", 3, 150, 30, 25, 1.2f},
                    {CharacterType::Character_03, "Heavy", 6, 220, 40, 40, 1.5f}};
    const int prices[] = {0, 40, 80, 140, 220, 320};
    const auto& characters = CharactersController::GetDatabase()->characters;
    ASSERT_EQ(characters.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Character& c = characters[i];
        EXPECT_EQ(c.type, expected[i].type);
        EXPECT_EQ(c.name, expected[i].name);
        EXPECT_EQ(c.requiredLevel, expected[i].level);
        ASSERT_EQ(c.upgrades.size(), 6u);
        ASSERT_EQ(c.stages.size(), 2u);
        for (int s = 0; s < 6; ++s) {
            const CharacterUpgrade& step = c.upgrades[static_cast<std::size_t>(s)];
            EXPECT_EQ(step.price, prices[s]);
            // Stats grow linearly from the step 0 value: Rookie at step 3 has 100 + 20 * 3 = 160
            // health.
            EXPECT_EQ(step.stats.health, expected[i].health + expected[i].healthStep * s);
            EXPECT_NEAR(step.stats.bulletDamageMultiplier, expected[i].multiplier + 0.1f * s, 1e-5f);
            EXPECT_EQ(step.stats.power, expected[i].power + 6 * s);
            // Rookie's steps carry the key numbers 0 to 5 and the other two characters carry -1,
            // so the power ceiling by key comes from Rookie's power values.
            EXPECT_EQ(step.stats.keyUpgradeNumber, i == 0 ? s : -1);
            // Step 3 alone switches the stage, which matches the two stages each character has.
            EXPECT_EQ(step.changeStage, s == 3);
        }
        ASSERT_NE(c.stages[0].Template(), nullptr);
        EXPECT_NE(c.stages[1].previewSprite, nullptr);
        EXPECT_NE(c.lockedSprite, nullptr);
    }
}

TEST(Characters, TheStageFollowsTheLastStageChangingStepReached) {
    PlayerWorld game(false);
    Character* rookie = CharactersController::GetCharacter(CharacterType::Character_01);
    const struct {
        int level;
        std::size_t stage;
    } cases[] = {{0, 0}, {2, 0}, {3, 1}, {5, 1}};
    // Level 2 is still short of the changing step 3, so stage 0 applies. Level 5 lies beyond it
    // with no later change, so stage 1 remains.
    for (const auto& c : cases) {
        rookie->Save()->UpgradeLevel = c.level;
        EXPECT_EQ(rookie->GetCurrentStage(), &rookie->stages[c.stage]) << c.level;
    }
}

TEST(Characters, UpgradingRaisesTheStepAndAnnouncesItUntilTheLast) {
    PlayerWorld game(false);
    Character* rookie = CharactersController::GetCharacter(CharacterType::Character_01);
    int announced = 0;
    CharactersController::OnCharacterUpgradedEvent.Add([&](CharacterType type, Character* c) {
        EXPECT_EQ(type, CharacterType::Character_01);
        EXPECT_EQ(c, rookie);
        ++announced;
    });
    // Six steps leave room for five raises, from 0 to 5. The sixth and seventh calls do nothing
    // and announce nothing.
    for (int i = 0; i < 7; ++i) rookie->UpgradeCharacter();
    EXPECT_EQ(rookie->GetCurrentUpgradeIndex(), 5);
    EXPECT_TRUE(rookie->IsMaxUpgrade());
    EXPECT_EQ(rookie->GetNextUpgrade(), nullptr);
    EXPECT_EQ(announced, 5);
}

TEST(Characters, SavesAreNamedByTypeAndTheSelectionIsANumber) {
    PlayerWorld game(false);
    Character* ranger = CharactersController::GetCharacter(CharacterType::Character_02);
    // The key is "Character" plus the type name, which is why the word appears twice. The pointers
    // are compared, so the character must hold the very object that SaveController hands out.
    EXPECT_EQ(ranger->Save(), SaveController::GetSaveObject<CharacterSave>("CharacterCharacter_02").get());
    ranger->UpgradeCharacter();
    EXPECT_EQ(SaveText(*ranger->Save()), R"({"UpgradeLevel":1})");
    CharactersController::SelectCharacter(CharacterType::Character_02);
    // The type is stored as its number, so renumbering the enum would make existing saves point at
    // another character.
    EXPECT_EQ(SaveText(*SaveController::GetSaveObject<CharacterGlobalSave>("characters")), R"({"SelectedCharacterType":1})");
}

TEST(Characters, ALockedSavedSelectionPlaysTheFirstCharacterAndKeepsTheSave) {
    PlayerWorld game(false);
    CharactersController::SelectCharacter(CharacterType::Character_03);  // needs level 6
    // Selecting does not check the required level; the lock is applied when the saved selection is
    // loaded again.
    EXPECT_EQ(CharactersController::SelectedCharacter()->type, CharacterType::Character_03);
    game.Restart();
    EXPECT_EQ(CharactersController::SelectedCharacter()->type, CharacterType::Character_01);
    // The fallback leaves the save alone, so the player's choice is not overwritten.
    EXPECT_EQ(SaveController::GetSaveObject<CharacterGlobalSave>("characters")->SelectedCharacterType,
              CharacterType::Character_03);
}

TEST(Characters, UpgradeLevelsSurviveARestartAndOutOfRangeOnesAreRepaired) {
    PlayerWorld game(false);
    CharactersController::GetCharacter(CharacterType::Character_01)->UpgradeCharacter();
    // Valid steps are 0 to 5. The 9 goes straight into the save and is brought down to 5 during
    // the restart, which is why the log capture starts before it.
    SaveController::GetSaveObject<CharacterSave>("CharacterCharacter_03")->UpgradeLevel = 9;
    engine::LogCapture log;
    game.Restart();
    EXPECT_EQ(CharactersController::GetCharacter(CharacterType::Character_01)->GetCurrentUpgradeIndex(), 1);
    EXPECT_EQ(CharactersController::GetCharacter(CharacterType::Character_03)->GetCurrentUpgradeIndex(), 5);
    EXPECT_TRUE(log.ContainsSubstring("of Character_03 is out of range, repaired to 5"));
}

TEST(Characters, KeyStepsGiveTheCeilingPowerAndTheBasePower) {
    PlayerWorld game(false);
    EXPECT_EQ(CharactersController::BasePower(), 10);
    // Keys outside 0 to 5 are clamped: -3 reads key 0 and gives 10, and 99 reads key 5 and gives
    // 40. Key 2 gives 10 + 6 * 2 = 22.
    const struct {
        int key, power;
    } cases[] = {{-3, 10}, {0, 10}, {2, 22}, {5, 40}, {99, 40}};
    for (const auto& c : cases) EXPECT_EQ(CharactersController::GetCeilingUpgradePower(c.key), c.power) << c.key;
}

TEST(Characters, UnlockOrderFollowsTheRequiredLevelWhateverTheAuthoredOrder) {
    PlayerWorld game(false);
    auto& characters = CharactersController::GetDatabase()->characters;
    std::reverse(characters.begin(), characters.end());
    // Initialise sorts the database's own list by required level, so the reversed 6, 3, 1 becomes
    // 1, 3, 6 again. The unlock queries below rely on that order.
    CharactersController::Instance()->Initialise();
    EXPECT_EQ(characters.front().type, CharacterType::Character_01);
    // The player is at level 1.
    EXPECT_EQ(CharactersController::NextCharacterToUnlock()->type, CharacterType::Character_02);
    EXPECT_EQ(CharactersController::LastUnlockedCharacter()->type, CharacterType::Character_01);
    EXPECT_TRUE(CharactersController::IsCharacterUnlocked(CharacterType::Character_01));
    EXPECT_FALSE(CharactersController::IsCharacterUnlocked(CharacterType::Character_02));
    // No character has type 7, so the index is -1 and the pointer is null.
    EXPECT_EQ(CharactersController::GetCharacterIndex(static_cast<CharacterType>(7)), -1);
    EXPECT_EQ(CharactersController::GetCharacter(static_cast<CharacterType>(7)), nullptr);
}

TEST(Characters, SelectingAppliesTheStatsAndModelToThePlayerAndAnnouncesIt) {
    // The default constructor is used here because the test needs game.player.
    PlayerWorld game;
    int announced = 0;
    CharactersController::OnCharacterSelectedEvent.Add([&](CharacterType, Character*) { ++announced; });
    CharactersController::SelectCharacter(CharacterType::Character_01);  // already selected
    EXPECT_EQ(announced, 0);
    CharactersController::SelectCharacter(CharacterType::Character_03);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(game.player->Stats().health, 220);
    // Switching character also fills current health to the new maximum, 220 at Heavy's step 0.
    EXPECT_FLOAT_EQ(game.player->CurrentHealth(), 220.0f);
    EXPECT_EQ(game.player->Graphics()->gameObject()->name(), "Character_03_Stage_1(Clone)");
}

TEST(Characters, BadContentIsRefusedWithTheFileAndField) {
    PlayerWorld game(false);
    // Each JSON breaks one rule, and the expected path names the exact element. With a single
    // stage, stageIndex 1 is out of range; a repeated type is reported on the second character.
    const struct {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"characters": []})", "characters"},
        {R"({"characters": [{"type": 0, "stages": [{}], "upgrades": []}]})", "characters[0].upgrades"},
        {R"({"characters": [{"type": 0, "stages": [], "upgrades": [{"stats": {"health": 5}}]}]})", "characters[0].stages"},
        {R"({"characters": [{"type": 0, "stages": [{}], "upgrades": [{"stats": {"health": 0}}]}]})",
         "characters[0].upgrades[0].stats.health"},
        {R"({"characters": [{"type": 0, "stages": [{}], "upgrades": [{"stats": {"health": 5}, "changeStage": true, "stageIndex": 1}]}]})",
         "characters[0].upgrades[0].stageIndex"},
        {R"({"characters": [{"type": 1, "stages": [{}], "upgrades": [{"stats": {"health": 5}}]},
                            {"type": 1, "stages": [{}], "upgrades": [{"stats": {"health": 5}}]}]})",
         "characters[1].type"},
    };
    for (const auto& c : cases) {
        CharactersDatabase database;
        engine::ReadContext context;
        context.file = "test";
        // Reading happens outside the try block: the content rules are checked in OnLoaded, and a
        // failure while reading must not pass for a refusal.
        engine::ReadFields(engine::Json::parse(c.json), database, context);
        try {
            database.OnLoaded();
            // Reached when OnLoaded accepts the bad data, so silence counts as a failure.
            ADD_FAILURE() << c.field;
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.field(), c.field);
        }
    }
}

}  // namespace

namespace {

TEST(Characters, WithoutKeyStepsTheCeilingIsZeroAndLogged) {
    PlayerWorld game(false);
    for (Character& character : CharactersController::GetDatabase()->characters) {
        // -1 means that a step has no key number; Rookie's steps are the ones that lose theirs.
        for (CharacterUpgrade& step : character.upgrades) step.stats.keyUpgradeNumber = -1;
    }
    CharactersController::Instance()->Initialise();  // the key list starts afresh
    engine::LogCapture log;
    EXPECT_EQ(CharactersController::GetCeilingUpgradePower(2), 0);
    // The count is taken before BasePower is called, so it covers the ceiling lookup alone.
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 1);
    EXPECT_EQ(CharactersController::BasePower(), 0);
}

}  // namespace
