#pragma once
// Owns the game scene: finds the controllers on its object, starts them in one fixed order on its
// first frame and runs the flow around a level (complete, back to the menu, failed, revive, replay).

#include <string>
#include <typeindex>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/Game/Scripts/LevelSystem/GameSettings.h"
#include "game/Modules/UIManager/UIController.h"

namespace Vornay {

class CurrenciesController;
class UpgradesController;
class ParticlesController;
class FloatingTextController;
class ExperienceController;
class WeaponsController;
class CharactersController;
class BalanceController;
class EnemyController;
class TutorialController;

class GameController : public engine::Behaviour {
public:
    static constexpr float MUSIC_FADE_TIME = 0.3f;

    engine::Ref<UIController> uiController;
    GameSettings* settings = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The start order; runs on the component's first frame.
    void InitialiseGame();

    static void OnGameStarted();
    static void LevelComplete();
    static void OnCompletePageOpened(UIPage* page, std::type_index pageType);
    static void OnFailedPageOpened(UIPage* page, std::type_index pageType);
    static void OnLevelCompleteClosed();
    static void OnCharacterSugessionClosed();
    static void ShowMainMenuAfterLevelComplete();
    static void OnLevelFailded();
    static void OnReplayLevel();
    static void OnRevive();
    static void OnLevelExit();

    [[nodiscard]] static GameController* Instance() { return instance.Get(); }
    [[nodiscard]] static bool IsGameActive() { return isGameActive; }
    // The pause panel's exit ends the level's activity before the game flow hears of it.
    static void SetGameActive(bool value) { isGameActive = value; }
    [[nodiscard]] static GameSettings* Settings();

    [[nodiscard]] CurrenciesController* GetCurrenciesController() const { return currenciesController.Get(); }
    [[nodiscard]] UpgradesController* GetUpgradesController() const { return upgradesController.Get(); }
    [[nodiscard]] ExperienceController* GetExperienceController() const { return experienceController.Get(); }
    [[nodiscard]] BalanceController* GetBalanceController() const { return balanceController.Get(); }

    // Page calls that skip a page class the scene does not hold, so the flow runs before every
    // page exists.
    // The page of exactly that class, or null when the scene holds none.
    [[nodiscard]] static UIPage* FindPage(std::type_index pageClass);
    template <class T>
    [[nodiscard]] static T* FindPage() {
        return static_cast<T*>(FindPage(std::type_index(typeid(T))));
    }
    template <class T>
    static void ShowPageIfPresent() {
        if (FindPage<T>()) UIController::ShowPage<T>();
    }
    template <class T>
    static void HidePageIfPresent(SimpleCallback onClosed = nullptr) {
        if (FindPage<T>()) {
            UIController::HidePage<T>(std::move(onClosed));
        } else if (onClosed) {
            onClosed();
        }
    }

    static void Reset();

    template <class V>
    void Fields(V& v) {
        v("uiController", uiController);
        v("settings", settings);
    }

private:
    // Logs "Scripts Holder doesn't have {0} script added to it" when the object has no T.
    template <class T>
    bool CacheComponent(engine::Ref<T>& component) {
        T* found = gameObject()->GetComponent<T>();
        if (!found) {
            engine::Debug::LogError("Scripts Holder doesn't have " + ShortName(typeid(T)) + " script added to it");
            component = nullptr;
            return false;
        }
        component = found;
        return true;
    }
    static std::string ShortName(const std::type_info& type);
    static void ShowMenuCamera();

    engine::Ref<CurrenciesController> currenciesController;
    engine::Ref<UpgradesController> upgradesController;
    engine::Ref<ParticlesController> particlesController;
    engine::Ref<FloatingTextController> floatingTextController;
    engine::Ref<ExperienceController> experienceController;
    engine::Ref<WeaponsController> weaponsController;
    engine::Ref<CharactersController> charactersController;
    engine::Ref<BalanceController> balanceController;
    engine::Ref<EnemyController> enemyController;
    engine::Ref<TutorialController> tutorialController;

    static inline engine::Ref<GameController> instance;
    static inline bool isGameActive = false;
    static inline engine::EventToken completePageToken = 0;
    static inline engine::EventToken failedPageToken = 0;
    static const bool resetHookRegistered;
};

}  // namespace Vornay
