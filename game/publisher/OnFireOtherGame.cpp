/*
 * Fills one row from a game's configuration and opens that game on request.
 * SetTambleGameConfiguration has to run first, because OpenGame reads the bundle and store address
 * it keeps.
 */
#include "game/publisher/OnFireOtherGame.h"

#include "engine/assets/Registration.h"
#include "engine/core/MethodRegistry.h"
#include "engine/sdk/UrlOpener.h"
#include "engine/sdk/AnalyticsParameter.h"
#include "game/publisher/TambleDataManager.h"

namespace Ostrel {

ENGINE_COMPONENT(Ostrel::OnFireOtherGame);
ENGINE_METHOD(OnFireOtherGame, OpenGame);

void OnFireOtherGame::SetTambleGameConfiguration(const TambleGameConfiguration& configuration) {
    _tambleGameConfiguration = configuration;
    // A widget reference may be unset and is then skipped; absent fields become empty text, so a
    // row used again shows nothing of its earlier game.
    if (OnFireImageLoader* loader = iconImageLoader.Get()) loader->Load(configuration.iconURL.value_or(""));
    if (engine::Text* title = titleText.Get()) title->SetText(configuration.title.value_or(""));
    if (engine::Text* description = descriptionText.Get()) description->SetText(configuration.description.value_or(""));
}

void OnFireOtherGame::OpenGame() {
    const auto& bundle = _tambleGameConfiguration.bundle;
    if (TambleDataManager::GetUserID() && bundle) {
        const std::vector<engine::sdk::AnalyticsParameter> parameters = {{"bundle", *bundle}};
        TambleDataManager::SendEvent("alert_onfire_game_button_click", &parameters);
    }
    // Without a bundle or a launch intent for it, the store page opens instead, provided the
    // configuration has one.
    if (!bundle || !TambleDataManager::CanOpenURL(*bundle)) {
        if (const auto& store = _tambleGameConfiguration.GooglePlayURL) engine::sdk::UrlOpener::Open(*store);
        return;
    }
    TambleDataManager::LaunchApp(*bundle);
}

}  // namespace Ostrel
