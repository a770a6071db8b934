/*
 * Checks how layer names, gravity, the collision matrix and the trigger default follow the assets
 * folder in use. The fixture points Resources at a folder, and a test then asks Physics and
 * LayerMask or instantiates a prefab, so the root has to be set before those calls. The cases
 * cover the game's own settings, a folder that replaces them, one whose settings are rejected and
 * one that has none. The root is static state that outlives a test, so TearDown puts the game's
 * folder back.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "TestPaths.h"

using namespace engine;

namespace {

class PhysicsSettingsTest : public ::testing::Test {
protected:
    void UseRoot(const char* folder) { Resources::SetRoot(std::string(TEST_FIXTURES_DIR "/physics/") + folder); }
    // Google Test runs this after a failed ASSERT too, so a fixture folder does not leak into the
    // next test.
    void TearDown() override { Resources::SetRoot(GAME_ASSETS_DIR); }
    TestWorld world;
};

TEST_F(PhysicsSettingsTest, GameSettingsNameTheLayersTheGameUses) {
    // The numbers matter as much as the names, because a mask has one bit per layer number:
    // Obstacle 3, Player 6 and Ground 8 give 8 + 64 + 256 = 328, the 0x148 below.
    const std::pair<const char*, int> layers[] = {
        {"Default", 0},  {"Obstacle", 3},     {"UI", 5},           {"Player", 6},  {"Enemy", 7},        {"Ground", 8},
        {"Ragdoll", 14}, {"Interactable", 9}, {"SpawnObject", 10}, {"Bullet", 11}, {"EnemyBullet", 12}, {"Item", 13}};
    for (const auto& [name, layer] : layers) EXPECT_EQ(LayerMask::NameToLayer(name), layer) << name;
    // The enemies' sight ray mask: the obstacles, the player and the ground.
    EXPECT_EQ(LayerMask::GetMask({"Obstacle", "Player", "Ground"}).value, 0x148u);
    EXPECT_EQ(Physics::gravity(), (Vector3{0, -9.81f, 0}));
    EXPECT_TRUE(Physics::queriesHitTriggers());
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer("Ragdoll"), LayerMask::NameToLayer("Enemy")));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer("Bullet"), LayerMask::NameToLayer("Enemy")));
    // A range sensor on "Trigger" (the player's enemy detector) meets enemies and nothing else, so
    // that items and chests in gun range do not count as touched by the player.
    for (int layer = 0; layer < 16; ++layer) {
        // For Enemy (7) the right side is false, so that pair must collide. The other fifteen
        // numbers must be ignored, whether or not they have a name.
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(LayerMask::NameToLayer("Trigger"), layer),
                  layer != LayerMask::NameToLayer("Enemy"))
            << LayerMask::LayerToName(layer);
    }
}

TEST_F(PhysicsSettingsTest, ProjectSettingsNameLayersBeforeContentIsReadAndAuthoredFieldsArrive) {
    UseRoot("custom");
    GameObject* pool = Instantiate(Resources::LoadTemplate("prefabs/Pool"));
    ASSERT_NE(pool, nullptr);
    // This folder calls layer 8 Lava, which is why the Lava mask at the end of the test finds this
    // object's box.
    EXPECT_EQ(pool->layer(), 8);
    EXPECT_EQ(LayerMask::LayerToName(9), "Walker");
    // The folder's names replace the game's list and are not merged with it. Obstacle is 3 there
    // and unknown here, and an unknown name gives -1.
    EXPECT_EQ(LayerMask::NameToLayer("Obstacle"), -1);

    auto* box = pool->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->size(), (Vector3{4, 1, 4}));
    // With a height of 1 the box spans y 0 to 1, so the 0.1 probe at y 0.5 further down starts
    // well inside it.
    EXPECT_EQ(box->bounds().center, (Vector3{0, 0.5f, 0}));
    auto* body = pool->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity());
    EXPECT_FLOAT_EQ(body->mass(), 3.0f);
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeRotation);
    auto* rim = pool->transform()->Find("Rim")->gameObject();
    auto* capsule = rim->GetComponent<CapsuleCollider>();
    EXPECT_FALSE(capsule->enabled());
    EXPECT_FLOAT_EQ(capsule->radius(), 0.25f);
    EXPECT_FLOAT_EQ(capsule->height(), 3.0f);
    EXPECT_EQ(capsule->direction(), 2);
    // A collider on a child belongs to the body of the parent object.
    EXPECT_EQ(rim->GetComponent<SphereCollider>()->attachedRigidbody(), body);

    EXPECT_EQ(Physics::gravity(), (Vector3{0, -1, 0}));
    EXPECT_FALSE(Physics::queriesHitTriggers());
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 0));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    // Queries follow the project's choice: the trigger is not seen unless asked for.
    EXPECT_EQ(Physics::OverlapSphere({0, 0.5f, 0}, 0.1f, LayerMask::GetMask({"Lava"})).size(), 0u);
    EXPECT_EQ(Physics::OverlapSphere({0, 0.5f, 0}, 0.1f, LayerMask::GetMask({"Lava"}), QueryTriggerInteraction::Collide)
                  .size(),
              1u);
}

TEST_F(PhysicsSettingsTest, BadSettingsAreReportedAndTheBuiltInDefaultsApply) {
    UseRoot("bad");
    // The capture starts after UseRoot and still sees the error, so the settings are read by the
    // queries below and not when the root changes. Two queries give one error, so a failed read is
    // not reported again.
    LogCapture log;
    EXPECT_EQ(Physics::gravity(), (Vector3{0, -9.81f, 0}));
    EXPECT_EQ(LayerMask::NameToLayer("Lava"), -1);
    ASSERT_EQ(log.CountOf(LogType::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("ignoredCollisions[0]"));
    EXPECT_TRUE(log.ContainsSubstring("no layer named 'Magma'"));
}

TEST_F(PhysicsSettingsTest, AnAssetsFolderWithoutSettingsUsesTheGamesLayers) {
    UseRoot("plain");
    LogCapture log;
    GameObject* crate = Instantiate(Resources::LoadTemplate("prefabs/Crate"));
    ASSERT_NE(crate, nullptr);
    // 3 is Obstacle in the game's list. Missing settings are a normal case and log no error,
    // unlike bad ones.
    EXPECT_EQ(crate->layer(), 3);
    EXPECT_EQ(log.CountOf(LogType::Error), 0);
}

}  // namespace
