#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TestWorld.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/input/InputFeeder.h"
#include "engine/input/InputSystem.h"
#include "engine/sdk/AdMediationStandIn.h"
#include "engine/sdk/AndroidDevice.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputSystemUIInputModule.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ExtraComponents/ControlSystem/Control.h"
#include "game/ExtraComponents/ControlSystem/GamepadData.h"
#include "game/ExtraComponents/ControlSystem/Joystick.h"
#include "game/ExtraComponents/ControlSystem/UIGamepadButton.h"
#include "game/ExtraComponents/Upgrades/UpgradeSavableObject.h"
#include "game/Game/ExperienceModule/ExperienceController.h"
#include "game/Game/ExperienceModule/ExperienceSave.h"
#include "game/Game/Scripts/Characters/CharactersController.h"
#include "game/Game/Scripts/Controllers/GameController.h"
#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/LevelSystem/ActiveRoom.h"
#include "game/Game/Scripts/LevelSystem/ExitPointBehaviour.h"
#include "game/Game/Scripts/LevelSystem/LevelController.h"
#include "game/Game/Scripts/LevelSystem/LevelSave.h"
#include "game/Game/Scripts/LevelSystem/WorldData.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Game/Scripts/Tutorial/ITutorial.h"
#include "game/Game/Scripts/Tutorial/NavigationArrowController.h"
#include "game/Game/Scripts/Tutorial/TutorialBaseSave.h"
#include "game/Game/Scripts/Tutorial/TutorialCanvasController.h"
#include "game/Game/Scripts/Tutorial/TutorialLabelBehaviour.h"
#include "game/Game/Scripts/UI/CharacterPanelUI.h"
#include "game/Game/Scripts/UI/CharacterTab.h"
#include "game/Game/Scripts/UI/LevelPreviewDefaultBehaviour.h"
#include "game/Game/Scripts/UI/LevelProgressionPanel.h"
#include "game/Game/Scripts/UI/RewardedVideoButton.h"
#include "game/Game/Scripts/UI/UICharactersPanel.h"
#include "game/Game/Scripts/UI/UIComplete.h"
#include "game/Game/Scripts/UI/UIGame.h"
#include "game/Game/Scripts/UI/UIGameOver.h"
#include "game/Game/Scripts/UI/UIMainMenu.h"
#include "game/Game/Scripts/UI/UIWeaponPage.h"
#include "game/Game/Scripts/UI/WeaponPanelUI.h"
#include "game/Game/Scripts/UI/WeaponTab.h"
#include "game/Game/Scripts/WeaponSystem/WeaponsController.h"
#include "game/Modules/CurrenciesModule/CurrenciesController.h"
#include "game/Modules/CurrenciesModule/Currency.h"
#include "game/Modules/PoolManager/PoolManager.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "game/Modules/Tween/Easing/Ease.h"
#include "game/Modules/Tween/Easing/EasingSettings.h"
#include "game/Modules/Tween/Tween.h"
#include "game/Modules/UIManager/UIController.h"
#include "game/publisher/AdsManager.h"
#include "game/publisher/TambleDataManager.h"
#include "support/TestFolder.h"

using namespace Vornay;

namespace {

// The game scene as it ships, on a portrait screen; buttons pressed by touch at their points.
class GameScreensScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataFolder::SetPath(folder.Path());
        engine::Screen::SetSize(540, 960);
        world.Create("Tween")->AddComponent<Tween>()->Initialise(300, 30, 10, false);
        Ease::Initialise(engine::Resources::Load<EasingSettings>("settings/easing_settings"));
    }
    void TearDown() override {
        Release();
        Ease::Initialise(nullptr);
        Control::Reset();
        if (pad) engine::InputSystem::RemoveDevice(pad);
        if (publisherStarted) {
            engine::sdk::AndroidDevice::Get().state() = engine::sdk::AndroidBridgeSettings{};
            engine::sdk::AdMediationStandIn::Instance().settings() = engine::sdk::AdMediationSettings{};
        }
        SaveController::WaitForWrites();
        SaveController::Reset();
        engine::DataFolder::SetPath({});
    }
    void Load(InputType input = InputType::UIJoystick) {
        // Start-up's movement input: the on-screen joystick on a touchscreen, or a gamepad.
        if (input == InputType::Gamepad) pad = engine::InputSystem::AddDevice<engine::Gamepad>();
        Control::Initialise(input, input == InputType::Gamepad ? &gamepadData : nullptr);
        world.LoadScene("scenes/Game");
        // Start-up's event system, which outlives the loading scene.
        engine::GameObject* events = world.Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::InputSystemUIInputModule>();
        world.Frames(3);
    }
    engine::Vector2 PointOf(const std::string& path) {
        engine::Transform* t = UIController::Instance()->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? engine::RectTransformUtility::RectToScreenPoint(static_cast<engine::RectTransform*>(t))
                 : engine::Vector2{};
    }
    void Tap(const std::string& path) { TapAt(PointOf(path)); }
    void Tap(const engine::Transform* rect) {
        ASSERT_NE(rect, nullptr);
        TapAt(engine::RectTransformUtility::RectToScreenPoint(static_cast<const engine::RectTransform*>(rect)));
    }
    void TapAt(engine::Vector2 at) {
        engine::InputFeeder::BeginTouch(1, at);
        world.Frame();
        engine::InputFeeder::EndTouch(1);
        world.Frame();
    }
    // A save past the first level's tutorial, at the given level, with what `more` changes.
    void PrepareSave(int worldIndex, int levelIndex, int coins = 0, const std::function<void()>& more = {}) {
        SaveController::Initialise(false);
        SaveController::GetSaveObject<Currency::Save>("currency:0")->amount = coins;
        SaveController::GetSaveObject<TutorialBaseSave>(ITutorial::SaveName(TutorialID::FirstLevel))->isFinished = true;
        auto level = SaveController::GetSaveObject<LevelSave>(LevelSave::SAVE_NAME);
        level->WorldIndex = worldIndex;
        level->LevelIndex = levelIndex;
        if (more) more();
        SaveController::Save(true);
        SaveController::WaitForWrites();
        SaveController::Reset();
    }
    // A finger on the on-screen joystick, dragged toward a point on the ground: toward the next
    // corner of the navigation mesh's path there, so walls and crates are walked around.
    void SteerToward(const engine::Vector3& target) {
        const CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
        if (!player) return;
        const engine::Vector3 from = player->transform()->position();
        engine::Vector3 toward = target;
        engine::NavMeshPath path;
        if (engine::NavMesh::CalculatePath(from, target, engine::NavMesh::AllAreas, path)) {
            for (std::size_t i = 1; i + 1 < path.corners().size(); ++i) {
                if (GroundDistance(path.corners()[i], from) > 0.35f) {
                    toward = path.corners()[i];
                    break;
                }
            }
        }
        engine::Vector2 direction(toward.x - from.x, toward.z - from.z);
        if (direction.sqrMagnitude() < 1e-6f) return Release();
        direction = direction.normalized();

        // A finger that went down under the overlay, or was held through a room
        // change, steers nothing: lift it and touch again.
        if (steering && !(Joystick::Instance() && Joystick::Instance()->IsActive())) Release();
        if (!steering) {
            steerStart = PointOf("Game/Joystick");
            engine::InputFeeder::BeginTouch(kSteerFinger, steerStart);
            steering = true;
            return;  // the drag begins on the next frame, or the stick centres on the
                     // moved point
        }
        engine::InputFeeder::MoveTouch(kSteerFinger, steerStart + direction * 240.0f);
    }
    void Release() {
        if (steering) engine::InputFeeder::EndTouch(kSteerFinger);
        steering = false;
    }
    static std::string PlayerAt() {
        const CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
        if (!player) return "nowhere";
        const engine::Vector3 p = player->transform()->position();
        return "(" + std::to_string(p.x) + ", " + std::to_string(p.z) + ")";
    }
    static float GroundDistance(const engine::Vector3& a, const engine::Vector3& b) {
        return engine::Vector2(a.x - b.x, a.z - b.z).magnitude();
    }
    // Walks toward the enemy until it is close enough for the gun, then stands and lets it work.
    void Approach(const BaseEnemyBehavior& enemy) {
        const CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
        if (player && GroundDistance(player->transform()->position(), enemy.transform()->position()) > 3.5f) {
            SteerToward(enemy.transform()->position());
        } else {
            Release();
        }
    }
    // Reports a room the player is alive in but never left.
    static void ExpectLeft(bool left, int room) {
        if (!left && !CharacterBehaviour::IsDead()) {
            ADD_FAILURE() << "room " << room << " not left: " << ActiveRoom::ExitPoints().size() << " exits, "
                          << ActiveRoom::GetAliveEnemies().size() << " enemies alive, the player at " << PlayerAt();
        }
    }
    // Walks up to the enemy until the gun brings it down; false if it still stands.
    bool KillEnemy(BaseEnemyBehavior* enemy, int maxFrames = 1800) {
        engine::Ref<BaseEnemyBehavior> target = enemy;
        const bool killed = world.RunUntil(
            [&] {
                BaseEnemyBehavior* e = target.Get();
                if (!e || e->IsDead()) return true;
                if (CharacterBehaviour::IsDead()) return false;
                Approach(*e);
                return false;
            },
            maxFrames);
        Release();
        return killed;
    }
    // Walks into the room's open exit; true once the room (or the level) was left.
    bool WalkOut(int maxFrames = 1800) {
        const int room = LevelController::CurrentRoomIndex();
        const bool left = world.RunUntil(
            [&] {
                if (LevelController::CurrentRoomIndex() != room || !LevelController::IsGameplayActive()) return true;
                const auto exits = ActiveRoom::ExitPoints();
                if (!exits.empty()) SteerToward(exits.front()->transform()->position());
                return false;
            },
            maxFrames);
        Release();
        ExpectLeft(left, room);
        return left;
    }

    // The enemy to go for: the nearest of those in the fight, else one still waiting for the
    // player to come near before it enters; null when the room is clear.
    static BaseEnemyBehavior* NextEnemy() {
        const CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
        if (!player) return nullptr;
        const engine::Vector3 at = player->transform()->position();
        BaseEnemyBehavior* nearest = nullptr;
        for (BaseEnemyBehavior* enemy : ActiveRoom::GetAliveEnemies()) {
            if (!nearest) {
                nearest = enemy;
                continue;
            }
            if (nearest->IsAwaitingEntrance() != enemy->IsAwaitingEntrance()) {
                if (nearest->IsAwaitingEntrance()) nearest = enemy;
                continue;
            }
            if (GroundDistance(at, enemy->transform()->position()) < GroundDistance(at, nearest->transform()->position())) {
                nearest = enemy;
            }
        }
        return nearest;
    }
    // Clears the room enemy by enemy (those that come in late too), then walks out of it; false
    // if the player died or never got out.
    bool PlayRoom(int maxFrames = 3600) {
        const int room = LevelController::CurrentRoomIndex();
        const bool left = world.RunUntil(
            [&] {
                if (LevelController::CurrentRoomIndex() != room || !LevelController::IsGameplayActive()) return true;
                if (CharacterBehaviour::IsDead()) return false;
                const CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
                if (BaseEnemyBehavior* enemy = NextEnemy()) {
                    Approach(*enemy);
                } else if (!ActiveRoom::ExitPoints().empty()) {
                    SteerToward(ActiveRoom::ExitPoints().front()->transform()->position());
                } else if (player) {
                    // A room without exits holds a boss that waits for the player to walk in.
                    SteerToward(player->transform()->position() + engine::Vector3(0.0f, 0.0f, 5.0f));
                }
                return false;
            },
            maxFrames);
        Release();
        ExpectLeft(left, room);
        return left && !CharacterBehaviour::IsDead();
    }
    // Plays the rooms of the level until it ends; false if the player died first.
    bool PlayLevel() {
        for (int room = 0; room < 6 && LevelController::IsGameplayActive(); ++room) {
            if (!PlayRoom()) return false;
        }
        return !LevelController::IsGameplayActive();
    }
    // The menu up, then Play tapped; true once the level plays.
    bool PlayFromTheMenu() {
        if (!WaitForPage<UIMainMenu>()) return false;
        world.RunFor(0.5f);
        Tap("Main Menu/Tap To Play/Play Button");
        return world.RunUntil([] { return LevelController::IsGameplayActive(); }, 240);
    }
    template <class Page>
    bool WaitForPage(int frames = 600) {
        return world.RunUntil([] { return UIController::GetPage<Page>()->IsPageDisplayed(); }, frames);
    }
    static engine::Transform* Element(const std::string& path) {
        return UIController::Instance()->transform()->Find(path);
    }

    // Both upgrade tutorials done, the player at the given experience level.
    static std::function<void()> PastTheUpgradeTutorials(int experienceLevel = 1) {
        return [experienceLevel] {
            for (TutorialID id : {TutorialID::CharacterUpgrade, TutorialID::WeaponUpgrade}) {
                SaveController::GetSaveObject<TutorialBaseSave>(ITutorial::SaveName(id))->isFinished = true;
            }
            SaveController::GetSaveObject<ExperienceSave>(ExperienceController::SAVE_NAME)->currentLevel =
                experienceLevel;
        };
    }
    // The menu's character tab tapped until the characters page has opened.
    bool OpenCharactersPage() {
        Tap("Main Menu/Bottom Panel/Character Tab");
        if (!WaitForPage<UICharactersPanel>()) return false;
        world.RunFor(1.0f);
        return true;
    }
    static CharacterPanelUI* PanelOf(CharacterType type) {
        return UIController::GetPage<UICharactersPanel>()->GetPanel(type);
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }

    // The publisher's layer as start-up leaves it with the parent app installed: its user known and
    // rewarded videos ready at once; the framework's own ads settings are absent (no provider).
    void StartPublisherAds() {
        engine::sdk::AndroidBridgeSettings& parent = engine::sdk::AndroidDevice::Get().state();
        parent = engine::sdk::AndroidBridgeSettings{};
        parent.installedPackages = {"com.pindwell.tamble"};
        parent.userId = "user-0001";
        auto& sdk = engine::sdk::AdMediationStandIn::Instance().settings();
        sdk.initializeDelay = 0.0;
        sdk.loadDelay = 0.0;
        sdk.adDuration = 0.0;
        world.Create("TambleDataManager")->AddComponent<Ostrel::TambleDataManager>();
        auto* ads = world.Create("AdsManager")->AddComponent<Ostrel::AdsManager>();
        ads->Initialize("inter-unit", "banner-unit", "rewarded-unit", Ostrel::InterstitialLogicType::OnLevelStart);
        world.Frames(3, 0.1f);
        publisherStarted = true;
    }

    std::shared_ptr<TutorialBaseSave> FirstLevelSave() {
        return SaveController::GetSaveObject<TutorialBaseSave>(ITutorial::SaveName(TutorialID::FirstLevel));
    }

    // One press of a pad button, down on one frame and up on the next.
    void Press(const engine::ButtonControl& button) {
        engine::InputFeeder::Press(button);
        world.Frame();
        engine::InputFeeder::Release(button);
        world.Frame();
    }
    static bool Focused(const std::string& path) {
        engine::Transform* t = Element(path);
        return t && t->gameObject()->GetComponent<UIGamepadButton>()->isInFocus;
    }

    static constexpr int kSteerFinger = 7;
    engine::Gamepad* pad = nullptr;
    bool publisherStarted = false;
    GamepadData gamepadData;
    test_support::TestFolder folder;
    engine::TestWorld world;
    bool steering = false;
    engine::Vector2 steerStart;
};

}  // namespace

struct StripCase {
    int world;
    int level;
    bool nextWorld;
};

class MenuStripScenarioTest : public GameScreensScenarioTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(MenuStripScenarioTest, TheMenuStripShowsTheWorldsLevelsDoneCurrentAndLockedAndTheNextWorld) {
    const StripCase c = GetParam();
    PrepareSave(c.world, c.level);
    Load();
    ASSERT_TRUE(world.RunUntil([] { return UIController::GetPage<UIMainMenu>()->IsPageDisplayed(); }, 120));
    LevelProgressionPanel* strip = UIController::GetPage<UIMainMenu>()->LevelProgressionPanel();
    ASSERT_NE(strip, nullptr);
    const auto& previews = strip->PreviewCases();
    ASSERT_EQ(previews.size(), 3u);
    for (std::size_t i = 0; i < previews.size(); ++i) {
        auto* preview = dynamic_cast<LevelPreviewDefaultBehaviour*>(previews[i].PreviewBehaviour());
        if (!preview) continue;  // the boss preview shows only its template
        EXPECT_EQ(preview->selectedImage->activeSelf(), static_cast<int>(i) == c.level) << i;
        EXPECT_EQ(preview->circleLockedImage->activeSelf(), static_cast<int>(i) > c.level) << i;
    }
    EXPECT_EQ(strip->arrowRectTransform->parent(), previews[static_cast<std::size_t>(c.level)].RectTransform());
    EXPECT_EQ(strip->nextWorldObject->activeSelf(), c.nextWorld);
    EXPECT_EQ(strip->nextWorldObject->transform()->GetSiblingIndex(),
              static_cast<int>(strip->levelPreviewContainer->childCount()) - 1);
}

INSTANTIATE_TEST_SUITE_P(Worlds, MenuStripScenarioTest,
                         ::testing::Values(StripCase{0, 1, true}, StripCase{1, 0, false}),
                         [](const auto& info) { return "World" + std::to_string(info.param.world + 1); });

TEST_F(GameScreensScenarioTest, TheStripRebuildsItsRowInOrderAsTheWorldsLevelTypesChange) {
    PrepareSave(0, 1);
    Load();
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    LevelProgressionPanel* strip = UIController::GetPage<UIMainMenu>()->LevelProgressionPanel();
    auto& levels = LevelController::LevelsDatabase()->worlds[0]->levels;
    const LevelData level = levels.front();
    // The row as shown: the shown children of the container, in order, by what they are.
    auto row = [strip] {
        std::string shown;
        for (engine::Transform* child : strip->levelPreviewContainer->children()) {
            if (!child->gameObject()->activeSelf()) continue;
            if (child->gameObject() == strip->currentWorldObject.Get()) {
                shown += "W";
            } else if (child->gameObject() == strip->nextWorldObject.Get()) {
                shown += "N";
            } else if (auto* preview = child->gameObject()->GetComponent<LevelPreviewDefaultBehaviour>()) {
                shown += preview->selectedImage->activeSelf()       ? "c"
                         : preview->circleLockedImage->activeSelf() ? "l"
                                                                    : "d";
            } else {
                shown += "B";
            }
        }
        return shown;
    };
    struct Case {
        std::vector<LevelType> types;
        int current;
        const char* row;
    };
    const Case cases[] = {
        {{LevelType::Default, LevelType::Boss, LevelType::Default, LevelType::Default, LevelType::Boss}, 3, "WdBdcBN"},
        {{LevelType::Boss, LevelType::Default, LevelType::Default}, 0, "WBllN"},
        {{LevelType::Default, LevelType::Default, LevelType::Boss, LevelType::Default}, 1, "WdcBlN"},
        {{LevelType::Default, LevelType::Boss, LevelType::Default, LevelType::Default, LevelType::Boss}, 4, "WdBddBN"},
    };
    int made = -1;
    for (const Case& c : cases) {
        levels.assign(c.types.size(), level);
        for (std::size_t i = 0; i < c.types.size(); ++i) levels[i].type = c.types[i];
        ActiveRoom::SetLevelData(0, c.current);
        strip->LoadPanel();
        EXPECT_EQ(row(), c.row);
        ASSERT_EQ(strip->PreviewCases().size(), c.types.size());
        EXPECT_EQ(strip->arrowRectTransform->parent(),
                  strip->PreviewCases()[static_cast<std::size_t>(c.current)].RectTransform());
        // Past the first row of five, the pools hold enough of each kind: nothing new is made.
        if (made < 0) {
            made = PoolManager::SpawnedObjectAmount();
        } else {
            EXPECT_EQ(PoolManager::SpawnedObjectAmount(), made) << c.row;
        }
    }
}

TEST_F(GameScreensScenarioTest, PlayStartsTheSavedLevelAndThePauseExitBringsTheMenuBackWithItReloaded) {
    PrepareSave(0, 1);
    Load();
    ASSERT_TRUE(world.RunUntil([] { return UIController::GetPage<UIMainMenu>()->IsPageDisplayed(); }, 120));
    world.RunFor(0.5f);
    Tap("Main Menu/Tap To Play/Play Button");
    ASSERT_TRUE(world.RunUntil([] { return LevelController::IsGameplayActive(); }, 240));
    world.RunFor(0.5f);
    EXPECT_TRUE(UIController::GetPage<UIGame>()->IsPageDisplayed());
    EXPECT_FALSE(UIController::GetPage<UIMainMenu>()->IsPageDisplayed());
    EXPECT_EQ(UIController::Instance()
                  ->transform()
                  ->Find("Game/Top/Area")
                  ->gameObject()
                  ->GetComponent<engine::Text>()
                  ->text(),
              "AREA 1-2");

    Tap("Game/Pause Button");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Tap("Game/Pause Panel/Exit Button");
    ASSERT_TRUE(world.RunUntil([] { return UIController::GetPage<UIMainMenu>()->IsPageDisplayed(); }, 240));
    world.RunFor(1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameController::IsGameActive());
    EXPECT_TRUE(LevelController::IsLevelLoaded());
    EXPECT_FALSE(LevelController::IsGameplayActive());
}

TEST_F(GameScreensScenarioTest, AFreshSaveTeachesTheFirstLevelThenTheMenuLoadsTheNextOne) {
    Load();
    // Level 1 starts by itself: no menu, the game page, the tutorial active.
    ASSERT_TRUE(world.RunUntil([] { return LevelController::IsGameplayActive(); }, 240));
    world.RunFor(0.5f);
    EXPECT_FALSE(UIController::GetPage<UIMainMenu>()->IsPageDisplayed());
    EXPECT_TRUE(UIController::GetPage<UIGame>()->IsPageDisplayed());
    EXPECT_TRUE(FirstLevelSave()->isActive);
    EXPECT_FALSE(Element("Game/Pause Button")->gameObject()->activeSelf());

    // An arrow and a label lead to the room's one enemy; the exit stays shut.
    const auto enemies = ActiveRoom::GetAliveEnemies();
    ASSERT_EQ(enemies.size(), 1u);
    ASSERT_EQ(NavigationArrowController::ActiveArrowsCount(), 1);
    EXPECT_TRUE(NavigationArrowController::ActiveArrows()[0]->IsArrowFixed());
    auto labels = engine::FindObjectsOfType<TutorialLabelBehaviour>();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->ParentTransform(), enemies[0]->transform());
    ASSERT_EQ(ActiveRoom::ExitPoints().size(), 1u);
    ExitPointBehaviour* exit = ActiveRoom::ExitPoints()[0];
    EXPECT_FALSE(exit->IsExitActivated());

    // The kill opens the exit; the label goes and the arrow turns to the exit.
    ASSERT_TRUE(KillEnemy(enemies[0]));
    world.Frame();
    EXPECT_TRUE(exit->IsExitActivated());
    EXPECT_TRUE(engine::FindObjectsOfType<TutorialLabelBehaviour>().empty());
    ASSERT_EQ(NavigationArrowController::ActiveArrowsCount(), 1);
    EXPECT_EQ(
        GroundDistance(NavigationArrowController::ActiveArrows()[0]->TargetPosition(), exit->transform()->position()),
        0.0f);
    EXPECT_FALSE(FirstLevelSave()->isFinished);

    // Through the exit the tutorial is done and the pause button is back.
    ASSERT_TRUE(WalkOut());
    EXPECT_TRUE(FirstLevelSave()->isFinished);
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 1);
    EXPECT_TRUE(Element("Game/Pause Button")->gameObject()->activeSelf());

    // The rest of the level, the complete page and Continue: the menu with level
    // 2 behind it.
    ASSERT_TRUE(PlayLevel());
    ASSERT_TRUE(WaitForPage<UIComplete>());
    world.RunFor(1.5f);
    Tap("Complete/CompleteContent/Continue Button");
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    world.RunFor(1.0f);
    EXPECT_FALSE(UIController::GetPage<UIComplete>()->IsPageDisplayed());
    EXPECT_TRUE(LevelController::IsLevelLoaded());
    EXPECT_FALSE(LevelController::IsGameplayActive());
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "AREA 1-2");
    EXPECT_EQ(Element("Main Menu/Area And Power/Area")->gameObject()->GetComponent<engine::Text>()->text(), "AREA 1-2");
}

TEST_F(GameScreensScenarioTest, PlayFromTheMenuCompletesTheLevelAndContinueReturnsWithTheNextLevelLoaded) {
    PrepareSave(0, 0);
    Load();
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    world.RunFor(0.5f);
    EXPECT_FALSE(LevelController::IsGameplayActive());
    Tap("Main Menu/Tap To Play/Play Button");
    ASSERT_TRUE(world.RunUntil([] { return LevelController::IsGameplayActive(); }, 240));
    // Past its tutorial, the first level's exit opens once the room is clear.
    EXPECT_EQ(NavigationArrowController::ActiveArrowsCount(), 0);
    ASSERT_TRUE(PlayLevel());
    ASSERT_TRUE(WaitForPage<UIComplete>());
    EXPECT_FALSE(UIController::GetPage<UIGame>()->IsPageDisplayed());
    world.RunFor(1.5f);
    EXPECT_EQ(Element("Complete/CompleteContent/Level")->gameObject()->GetComponent<engine::Text>()->text(),
              "LEVEL 1-1");
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 100);
    Tap("Complete/CompleteContent/Continue Button");
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    world.RunFor(1.0f);
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "AREA 1-2");
    EXPECT_TRUE(LevelController::IsLevelLoaded());
}

TEST_F(GameScreensScenarioTest, EarnedCoinsLeadTheCharacterTutorialToThePurchase) {
    PrepareSave(0, 1, 100);
    Load();
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    world.RunFor(0.5f);
    // Step 1: the character tab is lifted with the pointer on it; the weapon tab
    // waits.
    UIMainMenu* menu = UIController::GetPage<UIMainMenu>();
    engine::RectTransform* tab = menu->CharacterTab()->RectTransform();
    ASSERT_TRUE(TutorialCanvasController::IsActive());
    EXPECT_EQ(TutorialCanvasController::LiftedElement(), tab);
    // Lifted, it stays in its place in the bottom row, level with the other tab, while it bounces.
    const float row = engine::RectTransformUtility::RectToScreenPoint(menu->WeaponTab()->RectTransform()).y;
    for (int i = 0; i < 8; ++i) {
        world.RunFor(0.25f);
        const float y = engine::RectTransformUtility::RectToScreenPoint(tab).y;
        EXPECT_GE(y, row - 0.01f) << i;
        EXPECT_LE(y, row + BaseMenuTab::BOUNCE_HEIGHT * tab->lossyScale().y + 0.01f) << i;
    }
    Tap(tab);
    ASSERT_TRUE(WaitForPage<UICharactersPanel>());
    world.RunFor(1.5f);
    // Step 2: the first character's panel is lifted; its buy button buys the upgrade.
    CharacterPanelUI* panel = UIController::GetPage<UICharactersPanel>()->GetPanel(CharacterType::Character_01);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TutorialCanvasController::LiftedElement(), panel->RectTransform());
    const int level = CharactersController::GetCharacter(CharacterType::Character_01)->GetCurrentUpgradeIndex();
    Tap(panel->UpgradeButtonTransform());
    world.Frame();
    EXPECT_EQ(CharactersController::GetCharacter(CharacterType::Character_01)->GetCurrentUpgradeIndex(), level + 1);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 60);
    EXPECT_TRUE(
        SaveController::GetSaveObject<TutorialBaseSave>(ITutorial::SaveName(TutorialID::CharacterUpgrade))->isFinished);
    EXPECT_FALSE(TutorialCanvasController::IsActive());
    EXPECT_EQ(panel->transform()->parent(),
              UIController::GetPage<UICharactersPanel>()->transform()->Find("Background/Scroll/Viewport/Content"));
    // Back on the menu, the tab is in its row again.
    Tap("Characters/Background/Back Button");
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    world.RunFor(1.0f);
    EXPECT_EQ(tab->parent(), Element("Main Menu/Bottom Panel"));
    EXPECT_EQ(engine::RectTransformUtility::RectToScreenPoint(tab).y,
              engine::RectTransformUtility::RectToScreenPoint(menu->WeaponTab()->RectTransform()).y);
}

TEST_F(GameScreensScenarioTest, DeathOpensGameOverAndItsContinueReplaysTheLevelFromTheMenu) {
    PrepareSave(0, 2, 30);
    Load();
    ASSERT_TRUE(PlayFromTheMenu());
    // The first world's boss is more than the first character survives.
    EXPECT_FALSE(PlayLevel());
    ASSERT_TRUE(WaitForPage<UIGameOver>());
    EXPECT_TRUE(CharacterBehaviour::IsDead());
    EXPECT_FALSE(UIController::GetPage<UIGame>()->IsPageDisplayed());
    // No rewarded ad can show here, so no revive is offered; Continue answers after its text.
    EXPECT_FALSE(Element("Game Over/Content/Revive Button")->gameObject()->activeSelf());
    world.RunFor(1.0f);
    Tap("Game Over/Content/Continue Button");
    EXPECT_TRUE(UIController::GetPage<UIGameOver>()->IsPageDisplayed());
    world.RunFor(3.0f);
    Tap("Game Over/Content/Continue Button");
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    world.RunFor(1.0f);
    EXPECT_FALSE(UIController::GetPage<UIGameOver>()->IsPageDisplayed());
    // The same level, from its first room, with nothing banked.
    EXPECT_TRUE(LevelController::IsLevelLoaded());
    EXPECT_FALSE(LevelController::IsGameplayActive());
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "AREA 1-3");
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 0);
    EXPECT_EQ(LevelController::GetLevelSave()->LevelIndex, 2);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 30);
    // Play again: the level restarts with a living character.
    Tap("Main Menu/Tap To Play/Play Button");
    ASSERT_TRUE(world.RunUntil([] { return LevelController::IsGameplayActive(); }, 240));
    EXPECT_FALSE(CharacterBehaviour::IsDead());
    EXPECT_EQ(ActiveRoom::GetAliveEnemies().size(), ActiveRoom::GetRoomData()->enemyEntities.size());
}

TEST_F(GameScreensScenarioTest, AGamepadWalksThePagesAndStepsBetweenTheUnlockedWeapons) {
    // The first two weapons unlocked; the menu at the first level, so no upgrade tutorial cues.
    PrepareSave(0, 0, 0,
                [] { SaveController::GetSaveObject<UpgradeSavableObject>("upgrades:Shotgun")->upgradeLevel = 1; });
    Load(InputType::Gamepad);
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    world.RunFor(0.5f);

    // RB opens the weapons page; its panels take the pad, the menu's buttons do not.
    Press(pad->rightShoulder());
    ASSERT_TRUE(WaitForPage<UIWeaponPage>());
    world.RunFor(1.5f);
    EXPECT_FALSE(UIController::GetPage<UIMainMenu>()->IsPageDisplayed());
    ASSERT_EQ(WeaponsController::SelectedWeaponIndex(), 0);
    Press(pad->buttonSouth());
    world.RunFor(0.5f);
    EXPECT_FALSE(LevelController::IsGameplayActive());  // not the menu's Play

    // Right to the unlocked second weapon, not on to the locked third; left back to the first.
    UIWeaponPage* page = UIController::GetPage<UIWeaponPage>();
    engine::RectTransform* content = page->ScrollView()->content();
    Press(pad->dpad().right());
    EXPECT_EQ(WeaponsController::SelectedWeaponIndex(), 1);
    const float second = page->GetPanel(WeaponType::Shotgun)->RectTransform()->anchoredPosition().x;
    EXPECT_FLOAT_EQ(content->anchoredPosition().x,
                    std::clamp(UIUpgradesPageBase::ScrollTargetX(second), -content->rect().width, 0.0f));
    Press(pad->dpad().right());
    EXPECT_EQ(WeaponsController::SelectedWeaponIndex(), 1);
    Press(pad->dpad().left());
    Press(pad->dpad().left());
    EXPECT_EQ(WeaponsController::SelectedWeaponIndex(), 0);

    // B goes back to the menu, LB to the characters page and B back again.
    Press(pad->buttonEast());
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    world.RunFor(1.0f);
    EXPECT_FALSE(UIController::GetPage<UIWeaponPage>()->IsPageDisplayed());
    Press(pad->leftShoulder());
    ASSERT_TRUE(WaitForPage<UICharactersPanel>());
    world.RunFor(1.5f);
    Press(pad->buttonEast());
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    world.RunFor(1.0f);
    // And A on the menu is Play.
    Press(pad->buttonSouth());
    EXPECT_TRUE(world.RunUntil([] { return LevelController::IsGameplayActive(); }, 240));
}

TEST_F(GameScreensScenarioTest, AGamepadFollowsTheCharacterTutorialsHighlightsToThePurchase) {
    PrepareSave(0, 1, 100);
    Load(InputType::Gamepad);
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    world.RunFor(0.5f);
    // Step 1: the tab is lifted and only it answers the pad.
    UIMainMenu* menu = UIController::GetPage<UIMainMenu>();
    ASSERT_EQ(TutorialCanvasController::LiftedElement(), menu->CharacterTab()->RectTransform());
    EXPECT_TRUE(menu->CharacterTab()->GamepadButton()->isInFocus);
    EXPECT_FALSE(menu->WeaponTab()->GamepadButton()->isInFocus);
    EXPECT_FALSE(Focused("Main Menu/Tap To Play/Play Button"));
    EXPECT_FALSE(Focused("Main Menu/Settings Button"));
    Press(pad->buttonSouth());
    Press(pad->rightShoulder());
    world.RunFor(0.5f);
    EXPECT_TRUE(menu->IsPageDisplayed());
    EXPECT_FALSE(LevelController::IsGameplayActive());

    Press(pad->leftShoulder());
    ASSERT_TRUE(WaitForPage<UICharactersPanel>());
    world.RunFor(1.5f);
    // Step 2: the first character's panel is lifted, its buy button highlighted, Back silenced.
    UICharactersPanel* page = UIController::GetPage<UICharactersPanel>();
    CharacterPanelUI* panel = page->GetPanel(CharacterType::Character_01);
    ASSERT_EQ(TutorialCanvasController::LiftedElement(), panel->RectTransform());
    EXPECT_FALSE(page->GamepadCloseButton()->isInFocus);
    Press(pad->buttonEast());
    world.RunFor(0.5f);
    EXPECT_TRUE(page->IsPageDisplayed());
    Press(pad->buttonSouth());
    EXPECT_EQ(CharactersController::GetCharacter(CharacterType::Character_01)->GetCurrentUpgradeIndex(), 1);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 60);
    EXPECT_TRUE(
        SaveController::GetSaveObject<TutorialBaseSave>(ITutorial::SaveName(TutorialID::CharacterUpgrade))->isFinished);
    EXPECT_FALSE(TutorialCanvasController::IsActive());
    // Focus is back where it was: B leaves, and the menu's buttons answer again.
    EXPECT_TRUE(page->GamepadCloseButton()->isInFocus);
    EXPECT_TRUE(Focused("Main Menu/Tap To Play/Play Button"));
    EXPECT_TRUE(menu->WeaponTab()->GamepadButton()->isInFocus);
    Press(pad->buttonEast());
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
}

class WeaponTutorialScenarioTest : public GameScreensScenarioTest, public ::testing::WithParamInterface<InputType> {};

TEST_P(WeaponTutorialScenarioTest, TheWeaponTutorialLeadsFromTheThirdLevelsMenuToTheFirstWeaponsUpgrade) {
    const bool pad = GetParam() == InputType::Gamepad;
    PrepareSave(0, 2, 60, [] {
        SaveController::GetSaveObject<TutorialBaseSave>(ITutorial::SaveName(TutorialID::CharacterUpgrade))->isFinished =
            true;
    });
    Load(GetParam());
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    world.RunFor(0.5f);
    UIMainMenu* menu = UIController::GetPage<UIMainMenu>();
    engine::RectTransform* tab = menu->WeaponTab()->RectTransform();
    ASSERT_EQ(TutorialCanvasController::LiftedElement(), tab);
    if (pad) {
        EXPECT_FALSE(menu->CharacterTab()->GamepadButton()->isInFocus);
        Press(this->pad->rightShoulder());
    } else {
        Tap(tab);
    }
    ASSERT_TRUE(WaitForPage<UIWeaponPage>());
    world.RunFor(1.5f);
    WeaponPanelUI* panel = UIController::GetPage<UIWeaponPage>()->GetPanel(WeaponType::Minigun);
    ASSERT_EQ(TutorialCanvasController::LiftedElement(), panel->RectTransform());
    if (pad) {
        // The lifted panel's own buy button takes the pad, not the tab behind the page.
        EXPECT_TRUE(panel->GamepadButton()->isInFocus);
        EXPECT_FALSE(UIController::GetPage<UIWeaponPage>()->GamepadCloseButton()->isInFocus);
        Press(this->pad->buttonSouth());
    } else {
        Tap(panel->UpgradeButtonTransform());
        world.Frame();
    }
    EXPECT_TRUE(WeaponsController::IsTutorialWeaponUpgraded());
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 0);
    EXPECT_TRUE(
        SaveController::GetSaveObject<TutorialBaseSave>(ITutorial::SaveName(TutorialID::WeaponUpgrade))->isFinished);
    EXPECT_FALSE(TutorialCanvasController::IsActive());
    // Both tabs answer again once the tutorial is done.
    EXPECT_TRUE(menu->WeaponTab()->IsActive());
    EXPECT_TRUE(menu->CharacterTab()->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Inputs, WeaponTutorialScenarioTest,
                         ::testing::Values(InputType::UIJoystick, InputType::Gamepad),
                         [](const auto& info) { return info.param == InputType::Gamepad ? "Gamepad" : "Touch"; });

TEST_F(GameScreensScenarioTest, TheBuyButtonBuysWhatTheCoinsCoverAndOtherwiseOnlySelects) {
    // 260 coins: the first character's next three upgrades; the second character is unlocked.
    PrepareSave(0, 1, 260, PastTheUpgradeTutorials(3));
    Load();
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    world.RunFor(0.5f);
    ASSERT_TRUE(OpenCharactersPage());
    CharacterPanelUI* rookie = PanelOf(CharacterType::Character_01);
    Character* character = rookie->Character();
    ASSERT_EQ(CharactersController::SelectedCharacter(), character);
    const struct {
        const char* price;
        const char* label;
        int coinsAfter;
        int health;
    } purchases[] = {{"40", "UPGRADE", 220, 120}, {"80", "UPGRADE", 140, 140}, {"140", "EVOLVE", 0, 160}};
    for (const auto& purchase : purchases) {
        EXPECT_EQ(TextOf(rookie->upgradesBuyButtonText), purchase.price);
        EXPECT_EQ(TextOf(rookie->upgradesText), purchase.label);
        Tap(rookie->UpgradeButtonTransform());
        world.RunFor(0.5f);
        EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), purchase.coinsAfter);
        // The player's character takes the new stats at once.
        EXPECT_EQ(CharacterBehaviour::GetBehaviour()->Stats().health, purchase.health);
        EXPECT_EQ(TextOf(rookie->powerText), std::to_string(character->GetCurrentUpgrade()->stats.power));
    }
    EXPECT_EQ(character->GetCurrentUpgradeIndex(), 3);
    EXPECT_EQ(character->GetCurrentStage(), &character->stages[1]);
    // The pips of the bought upgrades are lit.
    for (int pip = 0; pip < 3; ++pip) {
        EXPECT_EQ(rookie->upgradesStatesImages[static_cast<std::size_t>(pip)]->color(), rookie->upgradeStateActiveColor)
            << pip;
    }

    // No coins left: the second character's buy button selects it and buys nothing.
    CharacterPanelUI* ranger = PanelOf(CharacterType::Character_02);
    Tap(ranger->UpgradeButtonTransform());
    world.Frame();
    EXPECT_EQ(CharactersController::SelectedCharacter(), ranger->Character());
    EXPECT_EQ(ranger->Character()->GetCurrentUpgradeIndex(), 0);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 0);
}

TEST_F(GameScreensScenarioTest, CharactersUnlockedSinceTheLastVisitOpenOneAfterTheOtherWhileThePageIsBlocked) {
    PrepareSave(0, 1, 0, PastTheUpgradeTutorials(1));
    Load();
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    world.RunFor(0.5f);
    ASSERT_TRUE(OpenCharactersPage());
    CharacterPanelUI* ranger = PanelOf(CharacterType::Character_02);
    CharacterPanelUI* heavy = PanelOf(CharacterType::Character_03);
    EXPECT_TRUE(ranger->lockedStateObject->activeSelf());
    EXPECT_FALSE(UICharactersPanel::IsControlBlocked());
    Tap("Characters/Background/Back Button");
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    world.RunFor(1.0f);

    // Enough experience for both since the last visit.
    ExperienceController::SetCurrentLevel(6);
    ASSERT_TRUE(ranger->Character()->IsUnlocked() && heavy->Character()->IsUnlocked());
    Tap("Main Menu/Bottom Panel/Character Tab");
    ASSERT_TRUE(WaitForPage<UICharactersPanel>());
    // The queue waits 0.4 s; meanwhile the page is blocked and both still look locked.
    world.RunFor(0.25f);
    EXPECT_TRUE(UICharactersPanel::IsControlBlocked());
    EXPECT_TRUE(ranger->lockedStateObject->activeSelf());
    EXPECT_TRUE(heavy->lockedStateObject->activeSelf());
    // A tap on a panel while blocked selects nothing.
    Tap(ranger->UpgradeButtonTransform());
    EXPECT_NE(CharactersController::SelectedCharacter(), ranger->Character());
    // In the panels' order: the second character opens, then the third.
    ASSERT_TRUE(world.RunUntil([&] { return !ranger->lockedStateObject->activeSelf(); }, 120));
    EXPECT_TRUE(heavy->lockedStateObject->activeSelf());
    EXPECT_EQ(TextOf(ranger->titleText), "RANGER");
    const float rangerOpened = engine::Time::time();
    ASSERT_TRUE(world.RunUntil([&] { return !heavy->lockedStateObject->activeSelf(); }, 120));
    EXPECT_GE(engine::Time::time() - rangerOpened, 0.5f);
    EXPECT_TRUE(UICharactersPanel::IsControlBlocked());
    // The content ends with the last opened panel in view, and the page is free again.
    ASSERT_TRUE(world.RunUntil([] { return !UICharactersPanel::IsControlBlocked(); }, 120));
    engine::RectTransform* content = UIController::GetPage<UICharactersPanel>()->ScrollView()->content();
    EXPECT_NEAR(content->anchoredPosition().x,
                UIUpgradesPageBase::ScrollTargetX(heavy->RectTransform()->anchoredPosition().x),
                UICharactersPanel::SCROLL_MIN_DISTANCE);
    EXPECT_TRUE(UIController::GetPage<UICharactersPanel>()->ScrollView()->enabled());
}

TEST_F(GameScreensScenarioTest, WithoutARewardedProviderTheReviveButtonCostsCoinsAndRevivesInTheSameRoom) {
    PrepareSave(0, 2, 130, PastTheUpgradeTutorials());
    Load();
    StartPublisherAds();
    ASSERT_TRUE(Ostrel::AdsManager::IsRewardedVideoAdReady());
    ASSERT_TRUE(PlayFromTheMenu());
    EXPECT_FALSE(PlayLevel());
    ASSERT_TRUE(WaitForPage<UIGameOver>());
    const int room = LevelController::CurrentRoomIndex();
    const int coins = CurrenciesController::Get(CurrencyType::Coins);
    ASSERT_GE(coins, 100);
    // The revive offered for its coin price.
    auto* revive = Element("Game Over/Content/Revive Button")->gameObject()->GetComponent<RewardedVideoButton>();
    ASSERT_TRUE(revive->gameObject()->activeSelf());
    EXPECT_TRUE(revive->currencyContentObject->activeSelf());
    EXPECT_FALSE(revive->adsContentObject->activeSelf());
    EXPECT_EQ(TextOf(revive->currencyText), "100");
    world.RunFor(1.0f);
    const engine::Vector2 at = PointOf("Game Over/Content/Revive Button");
    TapAt(at);
    TapAt(at);
    // One revive, paid once: play goes on in the same room with the same enemies.
    ASSERT_TRUE(world.RunUntil([] { return LevelController::IsGameplayActive(); }, 600));
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), coins - 100);
    EXPECT_EQ(LevelController::CurrentRoomIndex(), room);
    EXPECT_FALSE(CharacterBehaviour::IsDead());
    world.RunFor(1.0f);
    EXPECT_TRUE(UIController::GetPage<UIGame>()->IsPageDisplayed());
    EXPECT_FALSE(UIController::GetPage<UIGameOver>()->IsPageDisplayed());
}

TEST_F(GameScreensScenarioTest, TheClaimButtonLeavesThePageOnceAndCreditsNothingOfItsOwn) {
    PrepareSave(0, 0, 0, PastTheUpgradeTutorials());
    Load();
    StartPublisherAds();
    ASSERT_TRUE(PlayFromTheMenu());
    ASSERT_TRUE(PlayLevel());
    ASSERT_TRUE(WaitForPage<UIComplete>());
    world.RunFor(1.5f);
    // A rewarded video can show: the claim is offered beside Continue.
    ASSERT_TRUE(Element("Complete/CompleteContent/Claim Multiplied Button")->gameObject()->activeSelf());
    const int coins = CurrenciesController::Get(CurrencyType::Coins);
    const engine::Vector2 claim = PointOf("Complete/CompleteContent/Claim Multiplied Button");
    TapAt(claim);
    EXPECT_TRUE(UIController::GetPage<UIComplete>()->IsLeaving());
    EXPECT_FALSE(Element("Complete/CompleteContent/Continue Button")
                     ->gameObject()
                     ->GetComponent<engine::Button>()
                     ->interactable());
    TapAt(claim);
    Tap("Complete/CompleteContent/Continue Button");
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    world.RunFor(2.5f);
    // Back on the menu once, with the next level loaded; the claim credited nothing of its own.
    EXPECT_FALSE(UIController::GetPage<UIComplete>()->IsPageDisplayed());
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "AREA 1-2");
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), coins);
}

TEST_F(GameScreensScenarioTest, AFirstRoomWithoutAnEnemyFinishesTheTutorialAtOnceSoItsExitStillOpens) {
    // Content whose first room lost its enemy: nothing to kill, so no arrow or label to follow.
    engine::Resources::Load<WorldData>("levels/World_01")->levels[0].rooms[0].enemyEntities.clear();
    engine::LogCapture log;
    Load();
    ASSERT_TRUE(world.RunUntil([] { return LevelController::IsGameplayActive(); }, 240));
    EXPECT_TRUE(log.ContainsSubstring("the first level tutorial is finished"));
    EXPECT_TRUE(FirstLevelSave()->isFinished);
    EXPECT_EQ(NavigationArrowController::ActiveArrowsCount(), 0);
    EXPECT_TRUE(engine::FindObjectsOfType<TutorialLabelBehaviour>().empty());
    EXPECT_TRUE(Element("Game/Pause Button")->gameObject()->activeSelf());
    // The empty room's exit opens by itself and leads on.
    ASSERT_TRUE(WalkOut());
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 1);
}

TEST_F(GameScreensScenarioTest, LeavingTheCharactersPageDuringItsUnlockQueueLeavesNothingBlockedOrHalfDrawn) {
    PrepareSave(0, 1, 0, PastTheUpgradeTutorials(1));
    Load();
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    world.RunFor(0.5f);
    ASSERT_TRUE(OpenCharactersPage());
    Tap("Characters/Background/Back Button");
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    world.RunFor(1.0f);
    ExperienceController::SetCurrentLevel(6);
    // Open the page and leave it while its queue still waits to start.
    ASSERT_TRUE(OpenCharactersPage());
    ASSERT_TRUE(UICharactersPanel::IsControlBlocked());
    Tap("Characters/Background/Back Button");
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    world.RunFor(1.0f);
    // Back again: what the queue held back is drawn at once and the page answers.
    Tap("Main Menu/Bottom Panel/Character Tab");
    ASSERT_TRUE(WaitForPage<UICharactersPanel>());
    world.Frame();
    EXPECT_FALSE(PanelOf(CharacterType::Character_02)->lockedStateObject->activeSelf());
    EXPECT_FALSE(PanelOf(CharacterType::Character_03)->lockedStateObject->activeSelf());
    EXPECT_FALSE(UICharactersPanel::IsControlBlocked());
    EXPECT_TRUE(UIController::GetPage<UICharactersPanel>()->ScrollView()->enabled());
}

TEST_F(GameScreensScenarioTest, InALevelStartedWithoutPlayThePadStillPauses) {
    // The first level starts by itself; its first room without an enemy ends the tutorial at once,
    // so the pause button is there from the start.
    engine::Resources::Load<WorldData>("levels/World_01")->levels[0].rooms[0].enemyEntities.clear();
    Load(InputType::Gamepad);
    ASSERT_TRUE(world.RunUntil([] { return LevelController::IsGameplayActive(); }, 240));
    world.RunFor(0.5f);
    ASSERT_TRUE(Element("Game/Pause Button")->gameObject()->activeSelf());
    Press(pad->startButton());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    world.Frames(3);
    Press(pad->buttonSouth());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameScreensScenarioTest, ThePadPausesResumesAndLeavesALevelStartedFromTheMenu) {
    PrepareSave(0, 0, 0, PastTheUpgradeTutorials());
    Load(InputType::Gamepad);
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    world.RunFor(0.5f);
    Press(pad->buttonSouth());
    ASSERT_TRUE(world.RunUntil([] { return LevelController::IsGameplayActive(); }, 240));
    world.RunFor(0.5f);
    Press(pad->startButton());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    world.Frames(3);
    Press(pad->buttonSouth());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    world.RunFor(0.5f);
    Press(pad->startButton());
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    world.Frames(3);
    Press(pad->buttonEast());
    ASSERT_TRUE(WaitForPage<UIMainMenu>());
    world.RunFor(1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(LevelController::IsGameplayActive());
    // The menu answers the pad again.
    Press(pad->buttonSouth());
    EXPECT_TRUE(world.RunUntil([] { return LevelController::IsGameplayActive(); }, 240));
}

