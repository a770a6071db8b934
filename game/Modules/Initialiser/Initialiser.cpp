/*
 * Starts the game's services and then loads the game scene. In Awake the first initialiser claims
 * the shared statics, makes itself persistent and runs the authored modules; in Start it creates
 * the publisher singletons and begins the remote config fetch. When the fetch ends, FetchComplete
 * schedules CheckIfAvailable, which starts the loading through Initialise, and the banner follows
 * once the scene is in. Two static flags separately guard the set-up and the loading against
 * running twice.
 */
#include "game/Modules/Initialiser/Initialiser.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MethodRegistry.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/InputSystemUIInputModule.h"
#include "game/Modules/LoadingSystem/GameLoading.h"
#include "game/Modules/SaveModule/SaveController.h"
#include "game/publisher/AdsManager.h"
#include "game/publisher/ConfigurationManager.h"
#include "game/publisher/TambleDataManager.h"
#include "game/publisher/TouchManager.h"

namespace Vornay {

using engine::Debug;
using engine::sdk::RemoteConfig;

ENGINE_COMPONENT(Initialiser);
// Registers the method under its name, which is how the Invoke call in FetchComplete refers to it;
// the two names must match.
ENGINE_METHOD(Initialiser, CheckIfAvailable);

namespace {

// Hooks the engine's reset at static initialisation, so flags and pointers from one run do not
// block or mislead the next.
[[maybe_unused]] const bool resetHooked = [] {
    engine::Engine::onReset().Add([] { Initialiser::ResetStatics(); });
    return true;
}();

// Each of the publisher's singletons stores itself as the instance when it is created.
template <class T>
void CreateIfMissing(const engine::Ref<engine::GameObject>& source) {
    // An existing instance is kept, and an unset template is skipped, so the instance can still be
    // null afterwards.
    if (!T::instance && source) engine::Instantiate(source.Get());
}

}  // namespace

void Initialiser::Awake() {
    // Comes before the guard, so a second initialiser still applies its own screen settings.
    screenSettings.Initialise();
    if (IsInititalized) return;

    IsInititalized = true;
    // Belongs to this object, unlike the static flag, and tells Start and OnDestroy which
    // initialiser did the set-up.
    initialisedHere = true;
    SystemCanvas = systemCanvas.Get();
    InitSettings = initSettings;
    InitialiserGameObject = gameObject();

    if (engine::EventSystem* events = eventSystem.Get()) {
        engine::GameObject* go = events->gameObject();
        // Adds the input module only when the event system has none.
        if (!go->GetComponent<engine::InputSystemUIInputModule>()) go->AddComponent<engine::InputSystemUIInputModule>();
    }
    // The modules put their components on this object, so it has to survive the change to the game
    // scene.
    DontDestroyOnLoad(gameObject());
    if (initSettings) initSettings->Initialise(this);
}

void Initialiser::Start() {
    // A second initialiser leaves the running services alone.
    if (!initialisedHere) return;

    CreateIfMissing<Ostrel::AdsManager>(adsManager);
    // Read again after creation, because the new manager registers itself as the instance.
    if (Ostrel::AdsManager* ads = Ostrel::AdsManager::instance.Get()) {
        ads->Initialize(INTERSTITIAL_AD_UNIT_ID, BANNER_AD_UNIT_ID, REWARDED_AD_UNIT_ID,
                        Ostrel::InterstitialLogicType::OnLevelStart);
    }
    CreateIfMissing<Ostrel::ConfigurationManager>(configurationManager);
    CreateIfMissing<Ostrel::TambleDataManager>(tambleDataManager);
    CreateIfMissing<Ostrel::TouchManager>(touchManager);

    Debug::Log("Fetching data...");
    // The fetch may outlast this object, so the continuation checks a Ref before using it.
    engine::Ref<Initialiser> self(this);
    RemoteConfig::DefaultInstance()
        .FetchAsync(engine::TimeSpan::Zero())
        .ContinueWithOnMainThread([self](const engine::sdk::Task<>& task) {
            if (Initialiser* initialiser = self.Get()) initialiser->FetchComplete(task);
        });
}

void Initialiser::FetchComplete(const engine::sdk::Task<>& task) {
    if (task.IsCanceled()) {
        Debug::Log("Fetch canceled.");
    } else if (task.IsFaulted()) {
        Debug::Log("Fetch encountered an error.");
    } else {
        Debug::Log("Fetch completed successfully!");
    }
    // On a later frame, whatever the outcome; Initialise starts the loading only once.
    Invoke("CheckIfAvailable", 0.0f);

    RemoteConfig& config = RemoteConfig::DefaultInstance();
    const engine::sdk::ConfigInfo info = config.Info();
    // Loading has already been scheduled above, so this part only activates fetched values and
    // logs; the scene does not wait for activation.
    switch (info.lastFetchStatus) {
        case engine::sdk::LastFetchStatus::Success:
            config.ActivateAsync().ContinueWithOnMainThread([info](const engine::sdk::Task<bool>&) {
                Debug::Log("Remote data loaded and ready (last fetch time " + info.fetchTime.ToString() + ").");
                Debug::Log("ad_setup: " + RemoteConfig::DefaultInstance().GetValue("ad_setup").StringValue());
            });
            break;
        case engine::sdk::LastFetchStatus::Failure:
            switch (info.lastFetchFailureReason) {
                case engine::sdk::FetchFailureReason::Throttled:
                    Debug::Log("Fetch throttled until " + info.throttledEndTime.ToString());
                    break;
                case engine::sdk::FetchFailureReason::Error:
                    Debug::Log("Fetch failed for unknown reason");
                    break;
                default:
                    break;
            }
            break;
        case engine::sdk::LastFetchStatus::Pending:
            Debug::Log("Latest Fetch call still pending.");
            break;
    }
}

void Initialiser::CheckIfAvailable() { Initialise(true); }

void Initialiser::Initialise(bool loadingScene) {
    // Shared by both ways of loading, so whichever call comes first decides how the scene is
    // loaded.
    if (IsStartInitialized) return;
    IsStartInitialized = true;
    if (loadingScene) {
        GameLoading::LoadGameScene(OnGameSceneLoaded);
    } else {
        GameLoading::SimpleLoad(OnGameSceneLoaded);
    }
}

void Initialiser::OnGameSceneLoaded() {
    if (Ostrel::AdsManager* ads = Ostrel::AdsManager::instance.Get()) ads->ShowBannerAd();
}

void Initialiser::OnApplicationFocus(bool hasFocus) {
    // Losing focus may be the last event before the system closes the app, so progress is saved
    // here.
    if (!hasFocus) SaveController::Save(false);
}

void Initialiser::OnDestroy() {
    // Only the object that did the set-up clears the flag; destroying a duplicate leaves the
    // running one in charge.
    if (initialisedHere) IsInititalized = false;
}

// Compares exact dynamic types, so asking for a base class does not find a derived module. It
// tells whether the module is listed in the active settings, not whether its service was created.
bool Initialiser::IsModuleInitialised(const std::type_info& type) {
    if (!InitSettings) return false;
    for (const auto* list : {&InitSettings->coreModules, &InitSettings->modules}) {
        for (const InitModule* module : *list) {
            if (module && typeid(*module) == type) return true;
        }
    }
    return false;
}

void Initialiser::ResetStatics() {
    SystemCanvas = nullptr;
    InitialiserGameObject = nullptr;
    IsInititalized = false;
    IsStartInitialized = false;
    InitSettings = nullptr;
}

}  // namespace Vornay
