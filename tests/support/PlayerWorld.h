#pragma once
// A game world for the player's tests: the player template with the characters, weapons and
// upgrades of the game's content, a scripted control, and enemies that take hits and die.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TestWorld.h"
#include "engine/math/Vector3.h"
#include "game/ExtraComponents/ControlSystem/IControlBehavior.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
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

    Vornay::CharacterBehaviour* SpawnPlayer(const engine::Vector3& position = engine::Vector3::zero);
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

    void Steer(const engine::Vector3& input) { control->input = input; }

    engine::TestWorld world;
    TestFolder folder;
    ScriptedControl* control = nullptr;
    Vornay::CharacterBehaviour* player = nullptr;
    engine::GameObject* controllers = nullptr;

private:
    void LoadControllers();
};

}  // namespace test_support
