/*
 * Puts together a running slice of the game: a scratch save folder, tween and effect services, the
 * upgrade, weapon and character controllers, a scripted control and, if asked, the player.
 * SpawnPlayer relies on what LoadControllers has set up, so the constructor runs it last. Much of
 * the state sits behind static controller calls, which the later methods use to reach it. For
 * authored enemies, AddEnemyController and BuildRoom come before SpawnEnemy, while AddEnemy builds
 * its own template instead of looking one up in the database.
 */
#include "support/PlayerWorld.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/DataFolder.h"
#include "engine/assets/Registration.h"
#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/Game/Scripts/Enemy/EnemyController.h"
#include "game/Game/Scripts/Enemy/EnemyData.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/EnemyEntityData.h"
#include "game/Game/Scripts/LevelSystem/NavMeshController.h"
#include "game/Game/Scripts/LevelSystem/PhysicsHelper.h"
#include "game/ExtraComponents/Upgrades/UpgradesController.h"
#include "game/Game/Scripts/Characters/CharactersController.h"
#include "game/Game/Scripts/Player/BaseCharacterGraphics.h"
#include "game/Game/Scripts/WeaponSystem/BaseGunBehavior.h"
#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"
#include "game/Modules/PoolManager/PoolManager.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "game/ExtraComponents/ParticleSystem/ParticlesController.h"
#include "game/Modules/Tween/Easing/Ease.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/Tween/Easing/EasingSettings.h"

namespace test_support {

using namespace Vornay;

ENGINE_COMPONENT(TestEnemy);

void TestEnemy::Awake() {
    BaseEnemyBehavior::Awake();
    isDead = false;
    // The event also fires with false, so only starts are counted.
    OnStunned.Add([this](bool started) { stuns += started ? 1 : 0; });
}

// Hits of zero or less, and hits after death, leave no record. A hit is stored with its full
// damage while health stops at 0: at health 30, a hit of 50 leaves 0 but adds 50 to TotalDamage.
void TestEnemy::TakeDamage(float damage, const engine::Vector3& position, const engine::Vector3& direction) {
    if (damage <= 0.0f || isDead) return;
    hits.push_back({damage, position, direction, engine::Time::time()});
    health = std::max(0.0f, health - damage);
    if (health > 0.0f) return;
    // Set before the event, so a listener that deals damage again returns at the first check and
    // death is announced once.
    isDead = true;
    OnDiedEvent.Invoke(this);
}

float TestEnemy::TotalDamage() const {
    float total = 0.0f;
    for (const Hit& hit : hits) total += hit.damage;
    return total;
}

PlayerWorld::PlayerWorld(bool withPlayer, unsigned seed) : world(seed) {
    // Has to precede LoadControllers, which starts the save controller, so that saves land in this
    // world's scratch folder.
    engine::DataFolder::SetPath(folder.Path());
    world.Create("Tween")->AddComponent<Tween>()->Initialise(300, 30, 0, false);
    PhysicsHelper::Init();
    // The player's effects, as the game scene lists them.
    auto* particles = world.Create("Particles")->AddComponent<ParticlesController>();
    // The list is filled before Initialise runs on it; files that give no template are skipped.
    for (const std::string& file : engine::Resources::ListFolder("prefabs/player/particles")) {
        engine::GameObject* particle = engine::Resources::LoadTemplate(file);
        if (particle) particles->particles.emplace_back(particle->name(), particle);
    }
    particles->Initialise();
    LoadControllers();
    if (withPlayer) SpawnPlayer();
}

// Runs before the members are destroyed, so pending writes finish while the scratch folder still
// exists.
PlayerWorld::~PlayerWorld() { SaveController::WaitForWrites(); }

// Called by the constructor and again by Restart, so it creates new objects and overwrites both
// pointers. Each controller gets its database before its Initialise.
void PlayerWorld::LoadControllers() {
    SaveController::Initialise(false);
    Ease::Initialise(engine::Resources::Load<EasingSettings>("settings/easing_settings"));
    controllers = world.Create("Controllers");
    auto* upgrades = controllers->AddComponent<UpgradesController>();
    upgrades->upgradesDatabase = engine::Resources::Load<UpgradesDatabase>("data/upgrades/UpgradesDatabase");
    upgrades->Initialise();
    auto* weapons = controllers->AddComponent<WeaponsController>();
    weapons->database = engine::Resources::Load<WeaponDatabase>("data/weapons/WeaponDatabase");
    weapons->Initialise();
    auto* characters = controllers->AddComponent<CharactersController>();
    characters->database = engine::Resources::Load<CharactersDatabase>("data/characters/CharactersDatabase");
    characters->Initialise();
    control = world.Create("Control")->AddComponent<ScriptedControl>();
    Control::SetControl(control);
}

// The save is written out before anything is torn down, and a frame runs after the Destroy calls,
// ahead of the reset. What AddEnemyController put on the controllers object goes with it and is
// not added back here.
void PlayerWorld::Restart() {
    SaveController::Save(true);
    SaveController::WaitForWrites();
    engine::Object::Destroy(controllers);
    engine::Object::Destroy(control->gameObject());
    world.Frame();
    SaveController::Reset();
    LoadControllers();
}

CharacterBehaviour* PlayerWorld::SpawnPlayer(const engine::Vector3& position, int health) {
    engine::GameObject* object = engine::Instantiate(engine::Resources::LoadTemplate("prefabs/player/Player"));
    player = object->GetComponent<CharacterBehaviour>();
    Character* character = CharactersController::SelectedCharacter();
    // A copy, so a health override stays with this player and leaves the upgrade's stats as they
    // were.
    CharacterStats stats = character->GetCurrentUpgrade()->stats;
    if (health > 0) stats.health = health;
    player->SetStats(stats);
    player->Initialise();
    player->SetGraphics(character->GetCurrentStage()->Template(), false, false);
    player->SetGun(WeaponsController::GetCurrentWeapon(), false, false, false);
    player->SetPosition(position);
    player->Reload(true);
    player->Activate(true);
    player->ActivateMovement();
    return player;
}

// Builds a throwaway template, lets the room spawn the enemy from it, then destroys the template.
// The template stays inactive throughout, so the spawned enemy is activated by hand at the end.
TestEnemy* PlayerWorld::AddEnemy(const engine::Vector3& position, float health, float radius) {
    engine::GameObject* object = world.Create("Enemy");
    object->SetActive(false);
    object->SetLayer(engine::LayerMask::NameToLayer("Enemy"));
    object->SetTag("Enemy");
    object->transform()->SetPosition(position);
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* capsule = object->AddComponent<engine::CapsuleCollider>();
    capsule->SetIsTrigger(true);
    capsule->SetRadius(radius);
    capsule->SetHeight(2.0f);
    // Half the height, which puts the capsule's bottom at the enemy's position.
    capsule->SetCenter({0.0f, 1.0f, 0.0f});
    auto* enemy = object->AddComponent<TestEnemy>();
    enemy->health = health;
    enemy->maxHealth = health;
    EnemyData data;
    data.prefab = object;
    EnemyEntityData entity;
    entity.position = position;
    // The cast holds because the template built above carries a TestEnemy.
    auto* spawned = static_cast<TestEnemy*>(ActiveRoom::SpawnEnemy(&data, entity, false));
    engine::Object::Destroy(object);
    spawned->gameObject()->SetActive(true);
    return spawned;
}

// Stands outside the room object and leaves the navigation mesh as it is, unlike AddRoomWall.
engine::GameObject* PlayerWorld::AddWall(const engine::Vector3& position, const engine::Vector3& size) {
    engine::GameObject* wall = world.Create("Wall");
    wall->SetLayer(engine::LayerMask::NameToLayer("Obstacle"));
    wall->transform()->SetPosition(position);
    wall->AddComponent<engine::BoxCollider>()->SetSize(size);
    return wall;
}

// Weapons without a matching upgrade are passed over. Levels are set before the selection, so it
// happens with the new level in place.
void PlayerWorld::EquipWeapon(WeaponType type, int level) {
    for (WeaponData& weapon : WeaponsController::Database()->weapons) {
        if (BaseWeaponUpgrade* upgrade = UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weapon.UpgradeType())) {
            upgrade->SetUpgradeLevel(level);
        }
    }
    WeaponsController::SelectWeapon(type);
}

// Writes into the loaded upgrade itself, not a copy. Stages count from 0, and one outside the list
// makes at() throw.
void PlayerWorld::TuneStage(WeaponType type, int stage, const std::string& json) {
    BaseWeaponUpgrade* upgrade = WeaponsController::GetWeaponUpgrade(type);
    auto& target = const_cast<BaseWeaponUpgradeStage&>(upgrade->upgrades.at(static_cast<std::size_t>(stage)));
    engine::ReadContext context;
    context.file = "test";
    engine::ReadFields(engine::Json::parse(json), target, context);
    CharacterBehaviour* holder = CharacterBehaviour::GetBehaviour();
    // The held gun works out its damage from the stage ahead of time, so it must be told to do so
    // again.
    if (holder && holder->Weapon()) holder->Weapon()->RecalculateDamage();
}

// Changes the template rather than a model already spawned, and gives aiming the same settings as
// plain movement.
void PlayerWorld::TuneMovement(const std::string& modelTemplate, const MovementSettings& settings) {
    auto* graphics = engine::Resources::LoadTemplate(modelTemplate)->GetComponent<BaseCharacterGraphics>();
    graphics->movementSettings = settings;
    graphics->movementAimingSettings = settings;
}

// Gives 0 without a player, gun or pool. Pool entries whose object is gone are skipped.
int PlayerWorld::ActiveBullets() const {
    BaseGunBehavior* gun = player ? player->Weapon() : nullptr;
    Pool* pool = gun ? gun->BulletPool() : nullptr;
    if (!pool) return 0;
    int active = 0;
    for (const auto& object : pool->pooledObjects()) {
        if (engine::GameObject* o = object.Get(); o && o->activeSelf()) ++active;
    }
    return active;
}

// Effects are registered before the enemy controller starts, and the level start comes last, once
// the database is set and initialised.
void PlayerWorld::AddEnemyController() {
    for (const std::string& file : engine::Resources::ListFolder("prefabs/enemies/particles")) {
        if (engine::GameObject* particle = engine::Resources::LoadTemplate(file)) {
            ParticlesController::RegisterParticle(particle->name(), particle);
        }
    }
    controllers->AddComponent<PoolManager>();
    // Finished effects go back to their pools on the controller's check.
    controllers->AddComponent<ParticlesController>()->Initialise();
    auto* enemies = controllers->AddComponent<EnemyController>();
    enemies->database = engine::Resources::Load<EnemiesDatabase>("data/enemies/EnemiesDatabase");
    enemies->Initialise();
    EnemyController::OnLevelWillBeStarted();
}

engine::GameObject* PlayerWorld::BuildRoom(float size) {
    room = world.Create("Room");
    // Centred half a metre down and one metre thick, so the floor's top is at y 0; a size of 30
    // spans -15 to 15 on x and z. It must exist before the mesh is built.
    AddBox({0.0f, -0.5f, 0.0f}, {size, 1.0f, size}, "Ground");
    ActiveRoom::Initialise(room);
    NavMeshController::Initialise(room, nullptr);
    NavMeshController::NavMeshSurface()->BuildNavMesh();
    NavMeshController::ForceActivation();
    return room;
}

engine::GameObject* PlayerWorld::AddBox(const engine::Vector3& at, const engine::Vector3& size, const char* layer) {
    // Before BuildRoom there is no room, and the box gets no parent.
    engine::GameObject* box = world.Create("Box", room ? room->transform() : nullptr);
    box->SetLayer(engine::LayerMask::NameToLayer(layer));
    box->transform()->SetPosition(at);
    box->AddComponent<engine::BoxCollider>()->SetSize(size);
    return box;
}

// Needs BuildRoom first for the surface. Two boxes share the same place, one per layer, and only
// the obstacle one is returned; the mesh is rebuilt on each call.
engine::GameObject* PlayerWorld::AddRoomWall(const engine::Vector3& at, const engine::Vector3& size) {
    AddBox(at, size, "Ground");
    engine::GameObject* wall = AddBox(at, size, "Obstacle");
    NavMeshController::NavMeshSurface()->BuildNavMesh();
    return wall;
}

// Needs AddEnemyController for the database. The enemy joins the room object when there is one,
// and a null from the spawn is passed on.
BaseEnemyBehavior* PlayerWorld::SpawnEnemy(EnemyType type, const engine::Vector3& at, std::vector<engine::Vector3> path,
                                           bool elite) {
    const EnemyData* data = EnemyController::Database()->GetEnemyData(type);
    EnemyEntityData entity(type, at, engine::Quaternion::identity, engine::Vector3::one, elite, std::move(path));
    BaseEnemyBehavior* enemy = ActiveRoom::SpawnEnemy(data, entity, true);
    if (enemy && room) enemy->transform()->SetParent(room->transform(), true);
    return enemy;
}

}  // namespace test_support
