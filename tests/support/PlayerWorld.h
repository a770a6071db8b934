#pragma once
// A game world of the game's content for tests and benchmarks: the player template with the
// characters, weapons and upgrades, a scripted control, enemies that take hits and die, and a
// room of the authored enemies on a navigation mesh. Built as the library `player_room` (no
// test framework, no main), so benchmarks share it with the tests.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TestWorld.h"
#include "engine/math/Vector3.h"
#include "game/ExtraComponents/ControlSystem/IControlBehavior.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Enemy/EnemyType.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/WeaponSystem/WeaponType.h"
#include "support/TestFolder.h"

namespace test_support {

// A control whose movement a test sets directly (Control.SetControl), the way a stick would.
class ScriptedControl : public engine::Behaviour, public Vornay::IControlBehavior {
public:
    engine::Vector3 input;
    bool enabledMovement = true;

    [[nodiscard]] engine::Vector3 MovementInput() const override { return enabledMovement ? input : engine::Vector3::zero; }
    [[nodiscard]] bool IsMovementInputNonZero() const override { return enabledMovement && input != engine::Vector3::zero; }
    void EnableMovementControl() override { enabledMovement = true; }
    void DisableMovementControl() override { enabledMovement = false; }
    void ResetControl() override { input = engine::Vector3::zero; }
    Vornay::SimpleEvent& OnMovementInputActivated() override { return activated; }

private:
    Vornay::SimpleEvent activated;
};

// An enemy with health that records each hit; tagged "Enemy" on the enemy layer with a kinematic
// body and a trigger capsule, as the room's enemies are.
class TestEnemy : public Vornay::BaseEnemyBehavior {
public:
    struct Hit {
        float damage;
        engine::Vector3 position;
        engine::Vector3 direction;
        float time;  // game time of the hit
    };
    float health = 100.0f;
    float maxHealth = 100.0f;
    std::vector<Hit> hits;
    int stuns = 0;

    void Awake() override;
    [[nodiscard]] float CurrentHealth() const override { return health; }
    [[nodiscard]] float MaxHealth() const override { return maxHealth; }
    void TakeDamage(float damage, const engine::Vector3& position, const engine::Vector3& direction) override;
    void OnAnimatorCallback(Vornay::EnemyCallbackType) override {}
    void Attack() override {}
    // Dead without the death event, as an enemy the detector has not heard of yet.
    void MarkDead() { isDead = true; }
    [[nodiscard]] float TotalDamage() const;

    template <class V>
    void Fields(V& v) {
        BaseEnemyBehavior::Fields(v);
        v("health", health);
        v("maxHealth", maxHealth);
    }
};

class PlayerWorld {
public:
    // Loads the game's characters, weapons and upgrades; `withPlayer` also spawns the player as the
    // level controller does (stats, Initialise, model, gun) and activates it.
    explicit PlayerWorld(bool withPlayer = true, unsigned seed = 1);
    ~PlayerWorld();

    // Content and saves again, as a restart of the game does (the save file is kept).
    void Restart();

    // `health` above 0 replaces the character's (a player too tough to die in a long run).
    Vornay::CharacterBehaviour* SpawnPlayer(const engine::Vector3& position = engine::Vector3::zero, int health = 0);
    // Spawned into the room as the level spawns its enemies.
    TestEnemy* AddEnemy(const engine::Vector3& position, float health = 100.0f, float radius = 0.4f);
    // A wall on the obstacle layer.
    engine::GameObject* AddWall(const engine::Vector3& position, const engine::Vector3& size);
    // Levels every weapon to `level` and selects `type` (without cards or events).
    void EquipWeapon(Vornay::WeaponType type, int level = 1);
    // Rewrites fields of a stage of the weapon's upgrade from JSON (a test's own numbers).
    static void TuneStage(Vornay::WeaponType type, int stage, const std::string& json);
    // Rewrites fields of both movement sets of a character model template.
    static void TuneMovement(const std::string& modelTemplate, const Vornay::MovementSettings& settings);
    // Counts the active bullets of the held gun's pool.
    [[nodiscard]] int ActiveBullets() const;

    // The authored enemies: their effects, a pool manager, an effect controller and the enemy
    // controller with the game's enemies database, ready for a level.
    void AddEnemyController();
    // A square room of `size` metres with a ground floor, made the active room, with its
    // navigation mesh built and active.
    engine::GameObject* BuildRoom(float size = 30.0f);
    // A box on the named layer inside the room.
    engine::GameObject* AddBox(const engine::Vector3& at, const engine::Vector3& size, const char* layer);
    // A wall blocking sight (obstacle layer) and walking (ground layer: off the rebuilt mesh).
    engine::GameObject* AddRoomWall(const engine::Vector3& at, const engine::Vector3& size);
    // An authored enemy spawned active by the room, as the level spawns it.
    Vornay::BaseEnemyBehavior* SpawnEnemy(Vornay::EnemyType type, const engine::Vector3& at,
                                          std::vector<engine::Vector3> path = {}, bool elite = false);

    void Steer(const engine::Vector3& input) { control->input = input; }

    engine::TestWorld world;
    TestFolder folder;
    ScriptedControl* control = nullptr;
    Vornay::CharacterBehaviour* player = nullptr;
    engine::GameObject* controllers = nullptr;
    engine::GameObject* room = nullptr;

private:
    void LoadControllers();
};

}  // namespace test_support
