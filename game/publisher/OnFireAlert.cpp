/*
 * Runs the alert that offers other games or tasks to the player. Show takes a snapshot of the
 * games and the next interstitial time, picks the alert type, enables the canvas and lets UpdateUI
 * fill it. Update then redraws the countdown from the stored time, and Close hides the canvas
 * again. The button methods act on the game from the snapshot or on settings read at the click.
 * Show must therefore run first, or the alert has no current data.
 */
#include "game/publisher/OnFireAlert.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Registration.h"
#include "engine/core/Clock.h"
#include "engine/core/MethodRegistry.h"
#include "engine/sdk/AnalyticsParameter.h"
#include "engine/sdk/UrlOpener.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/publisher/AdsManager.h"
#include "game/publisher/ConfigurationManager.h"
#include "game/publisher/OnFireOtherGame.h"
#include "game/publisher/TambleDataManager.h"

namespace Ostrel {

ENGINE_COMPONENT(Ostrel::OnFireAlert);
ENGINE_METHOD(OnFireAlert, Show);
ENGINE_METHOD(OnFireAlert, Close);
ENGINE_METHOD(OnFireAlert, OpenOnFireGame);
ENGINE_METHOD(OnFireAlert, OpenAllGames);
ENGINE_METHOD(OnFireAlert, OpenTapJoy);

using engine::PlayerPrefs;

namespace {

// Toggles only the Canvas component and leaves the game object's active state alone; an object
// without a Canvas is skipped.
void SetCanvas(engine::GameObject* go, bool enabled) {
    if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->SetEnabled(enabled);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

}  // namespace

void OnFireAlert::Show() {
    AdsManager::HideBannerAd();
    _tambleGameOnFireConfiguration = TambleDataManager::GetNextGameToPlay();
    _tambleGamesConfigurations = TambleDataManager::GetOtherGamesToPlay();
    _nextInterstitialUnixTimestamp = AdsManager::NextInterstitialUnixTimestamp();
    // Both sections start hidden; UpdateUI turns on the one whose type matches, and neither if the
    // type is unknown.
    SetActive(gamesSectionObject, false);
    SetActive(tasksSectionObject, false);

    // Counted per alert shown, so both types come round whatever the occasions' skip count is.
    const int count = PlayerPrefs::GetInt(AdsManager::OnFireAlertDisplayedCountKey, 0) + 1;
    PlayerPrefs::SetInt(AdsManager::OnFireAlertDisplayedCountKey, count);
    const int k = ConfigurationManager::OnFireAdditionalAlertSkipCount();
    // With k = 3, alerts 1 and 2 use the default type and alert 3 the additional one, then again 6
    // and 9. With k = 0 each alert is additional, and testing that first keeps the modulo from
    // dividing by zero.
    const bool additional = k == 0 || (count != 0 && count % k == 0);
    _type = (additional ? ConfigurationManager::OnFireAdditionalAlertType() : ConfigurationManager::OnFireDefaultAlertType())
                .value_or("");

    SetCanvas(gameObject(), true);
    UpdateUI();

    // The event is sent only when a user id is known; the display counter above goes up either
    // way.
    if (TambleDataManager::GetUserID()) {
        const std::vector<engine::sdk::AnalyticsParameter> parameters = {
            {"interstitials_count", PlayerPrefs::GetInt(AdsManager::InterstitialsCountKey, 0)}};
        TambleDataManager::SendEvent("alert_onfire_show", &parameters);
    }
}

void OnFireAlert::UpdateUI() {
    SetActive(gamesSectionObject, _type == GamesType);
    SetActive(tasksSectionObject, _type == TasksType);

    // Without a game the icon and texts keep what they showed before.
    if (const auto& game = _tambleGameOnFireConfiguration) {
        if (OnFireImageLoader* loader = iconImageLoader.Get()) loader->Load(game->iconURL.value_or(""));
        if (engine::Text* title = titleText.Get()) title->SetText(game->title.value_or(""));
        if (engine::Text* description = descriptionText.Get()) description->SetText(game->description.value_or(""));
    }

    engine::VerticalLayoutGroup* group = otherTambleGamesVerticalLayoutGroup.Get();
    if (!group) return;
    engine::Transform* parent = group->transform();
    // Going from the last child to the first keeps the remaining indices valid if a child leaves
    // the list at once. Every child goes, so the row template must not sit under this group.
    for (int i = parent->childCount() - 1; i >= 0; --i) Destroy(parent->GetChild(i)->gameObject());
    if (const engine::GameObject* source = otherTambleGameTemplate.Get()) {
        for (const auto& game : _tambleGamesConfigurations) {
            engine::GameObject* row = engine::Instantiate(source);
            row->SetActive(true);
            row->transform()->SetParent(parent, false);
            if (auto* other = row->GetComponent<OnFireOtherGame>()) other->SetTambleGameConfiguration(game);
        }
    }
    // The layout is rebuilt after the rows are in place, and the scroll position is set later
    // still, in the coroutine.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(parent)) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    engine::Canvas::ForceUpdateCanvases();
    StartCoroutine(ScrollToTop());
}

engine::Routine OnFireAlert::ScrollToTop() {
    // Waiting for the end of the frame sets the position after the new rows have been laid out;
    // 1.0 is the top.
    co_await engine::WaitForEndOfFrame();
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

// Rows, texts and the stored time stay in place until the next Show replaces them.
void OnFireAlert::Close() {
    AdsManager::ShowBannerAd();
    SetCanvas(gameObject(), false);
}

std::string OnFireAlert::CountdownText(std::int64_t remaining) {
    if (remaining < 1) return "00h 00m 00s";
    // 3725 seconds gives 1, 2 and 5, shown as "01h 02m 05s". Hours are not wrapped into days, so
    // 360000 reads "100h 00m 00s".
    return engine::Format("{0:D2}h {1:D2}m {2:D2}s", remaining / 3600, (remaining % 3600) / 60, remaining % 60);
}

void OnFireAlert::Update() {
    if (engine::Text* timer = timerValueText.Get()) {
        // The target time dates from Show, so a later change to the ad schedule appears only when
        // the alert is shown again. Once the time has passed, the text stays at zeros.
        timer->SetText(CountdownText(_nextInterstitialUnixTimestamp - engine::Clock::UnixTimeSeconds()));
    }
}

void OnFireAlert::OpenOnFireGame() {
    if (TambleDataManager::GetUserID()) TambleDataManager::SendEvent("alert_onfire_button_click");
    const auto& game = _tambleGameOnFireConfiguration;
    // Without a bundle nothing opens, not even the store link.
    if (!game || !game->bundle) return;
    if (!TambleDataManager::CanOpenURL(*game->bundle)) {
        // The store page is the fallback for a game that cannot be opened on this device.
        if (game->GooglePlayURL) engine::sdk::UrlOpener::Open(*game->GooglePlayURL);
        return;
    }
    TambleDataManager::LaunchApp(*game->bundle);
}

void OnFireAlert::OpenAllGames() {
    if (TambleDataManager::GetUserID()) TambleDataManager::SendEvent("alert_allgames_button_click");
    // The link is read at the click, not taken from the snapshot; with none configured, only the
    // event is sent.
    if (const auto url = ConfigurationManager::AllGamesGooglePlayURLString()) engine::sdk::UrlOpener::Open(*url);
}

void OnFireAlert::OpenTapJoy() {
    // If the parent app cannot be opened the tap does nothing, and unlike the other two buttons no
    // event is sent.
    if (!TambleDataManager::CanOpenURL(ParentAppPackage)) return;
    TambleDataManager::LaunchApp(ParentAppPackage, std::string("action"), std::string("TapJoy"));
}

}  // namespace Ostrel
