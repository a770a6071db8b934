#pragma once
// The cross-promotion alert on the scene object "OnFireCanvas": promotes the publisher's game on
// fire (icon, title, description, the countdown to the end of this game's interstitial pause) and
// lists up to three other games ("games" type) or shows a tasks section ("tasks" type). Its
// buttons are bound by name to OpenOnFireGame, OpenAllGames, OpenTapJoy and Close.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/publisher/OnFireImageLoader.h"
#include "game/publisher/TambleGameConfiguration.h"

namespace Ostrel {

class OnFireAlert : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "OnFireCanvas";
    static constexpr const char* GamesType = "games";
    static constexpr const char* TasksType = "tasks";
    static constexpr const char* ParentAppPackage = "com.pindwell.tamble";

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Text> timerValueText;
    engine::Ref<OnFireImageLoader> iconImageLoader;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::GameObject> gamesSectionObject;
    engine::Ref<engine::GameObject> tasksSectionObject;
    engine::Ref<engine::VerticalLayoutGroup> otherTambleGamesVerticalLayoutGroup;
    engine::Ref<engine::GameObject> otherTambleGameTemplate;

    void Show();
    // Shows the banner again and turns the canvas off.
    void Close();
    void OpenOnFireGame();
    void OpenAllGames();
    void OpenTapJoy();
    void Update() override;

    // "00h 00m 00s" for less than a second left.
    [[nodiscard]] static std::string CountdownText(std::int64_t remainingSeconds);

    [[nodiscard]] const std::optional<TambleGameConfiguration>& gameOnFire() const { return _tambleGameOnFireConfiguration; }
    [[nodiscard]] const std::vector<TambleGameConfiguration>& otherGames() const { return _tambleGamesConfigurations; }
    [[nodiscard]] const std::string& type() const { return _type; }

    template <class V>
    void Fields(V& v) {
        v("scrollRect", scrollRect);
        v("timerValueText", timerValueText);
        v("iconImageLoader", iconImageLoader);
        v("titleText", titleText);
        v("descriptionText", descriptionText);
        v("gamesSectionObject", gamesSectionObject);
        v("tasksSectionObject", tasksSectionObject);
        v("otherTambleGamesVerticalLayoutGroup", otherTambleGamesVerticalLayoutGroup);
        v("otherTambleGameTemplate", otherTambleGameTemplate);
    }

private:
    void UpdateUI();
    engine::Routine ScrollToTop();

    std::optional<TambleGameConfiguration> _tambleGameOnFireConfiguration;
    std::vector<TambleGameConfiguration> _tambleGamesConfigurations;
    std::string _type;
    std::int64_t _nextInterstitialUnixTimestamp = 0;
};

}  // namespace Ostrel
