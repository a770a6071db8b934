/*
 * Places items on the player's spot and checks what touching them does to health, money and the
 * item itself; two further tests cover the hit flash and the walk through an exit. TestItem stands
 * in for a real drop and only records what happened to it, so the healing and the counting seen
 * here are the player's work. Contact comes from physics, so item flags are set after AddItem but
 * before the frames that let the player touch it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/core/Debug.h"
#include "game/Game/Scripts/DropAndChests/IDropableItem.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/Player/BaseCharacterGraphics.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "support/PlayerWorld.h"

using namespace Vornay;
using test_support::PlayerWorld;

namespace {

// A drop lying in the room: the player picks it by walking into it.
class TestItem : public engine::Behaviour, public IDropableItem {
public:
    DropData data;
    bool picked = false;
    bool rewarded = false;
    bool pickable = true;

    [[nodiscard]] bool IsRewarded() const override { return rewarded; }
    void SetIsRewarded(bool value) override { rewarded = value; }
    [[nodiscard]] bool IsPicked() const override { return picked; }
    [[nodiscard]] engine::GameObject* GameObject() const override { return gameObject(); }
    [[nodiscard]] const DropData& GetDropData() const override { return data; }
    [[nodiscard]] int DropAmount() const override { return data.amount; }
    [[nodiscard]] DropableItemType DropType() const override { return data.dropType; }
    // Only the drop data is kept; the other arguments have no effect on this item.
    void Initialise(const DropData& dropData, float, float, bool) override { data = dropData; }
    // Just marks the item. It neither destroys nor hides it, so a test can still read the object
    // after the pick.
    void Pick(bool) override { picked = true; }
    void Drop() override {}
    void Throw(const engine::Vector3&, const engine::AnimationCurve&, const engine::AnimationCurve&, float) override {}
    [[nodiscard]] bool IsPickable(const CharacterBehaviour*) const override { return pickable; }
};

// Builds an item the player can touch: the Item layer and tag, and a trigger sphere of radius 0.5.
// The tests place it at height 1 and within 0.2 of the player's axis, so it overlaps the player
// without a step being taken.
TestItem* AddItem(PlayerWorld& game, const engine::Vector3& position, const DropData& data) {
    engine::GameObject* object = game.world.Create("Item");
    object->SetLayer(engine::LayerMask::NameToLayer("Item"));
    object->SetTag("Item");
    object->transform()->SetPosition(position);
    // A kinematic body takes part in trigger events but does not fall, so the item stays where it
    // was put.
    object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* trigger = object->AddComponent<engine::SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.5f);
    auto* item = object->AddComponent<TestItem>();
    item->Initialise(data, 0, -1, false);
    return item;
}

// 100 - 30 = 70, and 70 + 80 would be 150, so the heal must stop at the maximum of 100.
TEST(Pickups, AHealFillsToTheMaximumExactly) {
    PlayerWorld game;
    game.player->TakeDamage(30.0f);
    TestItem* heal = AddItem(game, {0, 1, 0}, DropData(DropableItemType::Heal, CurrencyType::Coins, WeaponType::Minigun, 80));
    game.world.Frames(3);
    EXPECT_TRUE(heal->picked);
    EXPECT_FLOAT_EQ(game.player->CurrentHealth(), 100.0f);
    EXPECT_TRUE(game.player->FullHealth());
}

// A room played without the game's pages (no coin figure to refresh) still counts what is picked.
TEST(Pickups, CoinsPickedWhereNoGamePageShowsThemAreStillCounted) {
    PlayerWorld game;
    AddItem(game, {0, 1, 0}, DropData(DropableItemType::Currency, CurrencyType::Coins, WeaponType::Minigun, 7));
    // An item already marked as rewarded is picked up but adds nothing to the level's money: the
    // total is 7, not 37.
    TestItem* rewarded =
        AddItem(game, {0.1f, 1, 0}, DropData(DropableItemType::Currency, CurrencyType::Coins, WeaponType::Minigun, 30));
    rewarded->rewarded = true;
    // Capturing starts after the set-up, so only errors logged during the pick-up count.
    engine::LogCapture log;
    game.world.Frames(3);
    EXPECT_TRUE(rewarded->picked);
    EXPECT_EQ(LevelController::LastLevelMoneyCollected(), 7);
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 0);
}

TEST(Pickups, UnpickableItemsStay) {
    PlayerWorld game;
    game.player->TakeDamage(30.0f);
    TestItem* held = AddItem(game, {0.2f, 1, 0}, DropData(DropableItemType::Heal, CurrencyType::Coins, WeaponType::Minigun, 5));
    // The refusal is in place before the first frame, so the contact finds the item unpickable and
    // health stays at 70 instead of rising to 75.
    held->pickable = false;
    game.world.Frames(3);
    EXPECT_FALSE(held->picked);
    EXPECT_FLOAT_EQ(game.player->CurrentHealth(), 70.0f);
}

TEST(Pickups, ADeadCharacterPicksNothing) {
    PlayerWorld game;
    int died = 0;
    CharacterBehaviour::OnDied().Add([&] { ++died; });
    game.player->TakeDamage(100.0f);
    // The item appears after the death and right on the body, so only the dead state can keep it
    // from being picked; a heal must not bring a dead character back.
    TestItem* heal = AddItem(game, {0, 1, 0}, DropData(DropableItemType::Heal, CurrencyType::Coins, WeaponType::Minigun, 50));
    game.world.Frames(3);
    EXPECT_FALSE(heal->picked);
    EXPECT_FLOAT_EQ(game.player->CurrentHealth(), 0.0f);
    game.player->TakeDamage(10.0f);
    EXPECT_EQ(died, 1);
}

TEST(Pickups, AHitFlashesTheBodyWhiteAndFadesToBlackInItsBlock) {
    PlayerWorld game;
    static const int emission = engine::Shader::PropertyToID("_EmissionColor");
    engine::SkinnedMeshRenderer* body = game.player->Graphics()->MeshRenderer();
    game.player->TakeDamage(5.0f);
    // Read before a frame runs: the flash has to be at full white at once and fades only from
    // there.
    EXPECT_EQ(body->propertyBlock().GetColor(emission), (engine::Color{1, 1, 1, 1}));
    game.world.RunFor(0.4f);
    EXPECT_EQ(body->propertyBlock().GetColor(emission), (engine::Color{0, 0, 0, 1}));
    // The colour lives in the renderer's property block, so the shared material keeps its name and
    // other users of it do not flash.
    EXPECT_EQ(body->sharedMaterial()->name(), "Rookie");  // no material copy
}

TEST(Pickups, LeavingThroughAnExitWalksForwardThenDisables) {
    PlayerWorld game;
    game.player->MoveForwardAndDisable(0.3f);
    game.world.RunFor(0.35f);
    // The exit walk covers 5 units per second for 0.3 s, which is 1.5 units along +z. The run
    // lasts 0.05 s longer so that the disabling at its end is included.
    EXPECT_NEAR(game.player->transform()->position().z, 5.0f * 0.3f, 1e-3f);
    EXPECT_FALSE(game.player->IsActive());
}

}  // namespace
