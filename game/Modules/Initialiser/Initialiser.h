#pragma once
// The start-up object of the first scene: applies the screen settings, runs the init modules that
// create the framework's services, survives scene loads, makes sure the publisher's singletons
// exist, fetches the remote configuration and then hands over to the loading screen. Saves the
// game whenever the app loses focus.

#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sdk/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/Modules/Initialiser/ProjectInitSettings.h"
#include "game/Modules/Initialiser/ScreenSettings.h"

namespace Vornay {

class Initialiser : public engine::Behaviour {
public:
    // The publisher's ad units of this build.
    static constexpr const char* INTERSTITIAL_AD_UNIT_ID = "3f2a9c7e1b5d8046";
    static constexpr const char* BANNER_AD_UNIT_ID = "a71c04e9d2b35f68";
    static constexpr const char* REWARDED_AD_UNIT_ID = "5e8d1a3c9f07b24e";

    ProjectInitSettings* initSettings = nullptr;
    engine::Ref<engine::Canvas> systemCanvas;
    engine::Ref<engine::EventSystem> eventSystem;
    // Templates of the publisher's singletons, created at start when none exists.
    engine::Ref<engine::GameObject> adsManager;
    engine::Ref<engine::GameObject> configurationManager;
    engine::Ref<engine::GameObject> tambleDataManager;
    engine::Ref<engine::GameObject> touchManager;
    ScreenSettings screenSettings;

    static inline engine::Ref<engine::Canvas> SystemCanvas;
    // The first initialiser's object: modules put their components on it.
    static inline engine::Ref<engine::GameObject> InitialiserGameObject;
    static inline bool IsInititalized = false;
    // Set once the loading of the game scene has started; stays set for the run.
    static inline bool IsStartInitialized = false;
    static inline ProjectInitSettings* InitSettings = nullptr;

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

    // Continuation of the remote-configuration fetch, on the main thread.
    void FetchComplete(const engine::sdk::Task<>& task);
    void CheckIfAvailable();
    // Starts the loading once: the game scene when loadingScene, else only the loading tasks.
    static void Initialise(bool loadingScene);
    static void OnGameSceneLoaded();

    // Whether the modules that were run hold one of exactly this type.
    template <class T>
    [[nodiscard]] static bool IsModuleInitialised() {
        return IsModuleInitialised(typeid(T));
    }
    [[nodiscard]] static bool IsModuleInitialised(const std::type_info& type);

    // Back to a fresh process (the world was reset).
    static void ResetStatics();

    template <class V>
    void Fields(V& v) {
        v("initSettings", initSettings);
        v("systemCanvas", systemCanvas);
        v("eventSystem", eventSystem);
        v("adsManager", adsManager);
        v("configurationManager", configurationManager);
        v("tambleDataManager", tambleDataManager);
        v("touchManager", touchManager);
        v("screenSettings", screenSettings);
    }

private:
    // This one ran the creation step (a second initialiser of a reloaded first scene does not).
    bool initialisedHere = false;
};

}  // namespace Vornay
