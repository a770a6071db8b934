#pragma once
// The publisher's remote-configuration reader: the ad policy ("ad_setup"), a blocking pop-up
// ("blocking_popup") and the list of the publisher's games ("apps"). Every query reads the active
// remote value again, so newly activated values apply at once; nothing is cached. The queries are
// static so that callers need no live instance.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/publisher/AdsConfiguration.h"
#include "game/publisher/BlockingConfiguration.h"
#include "game/publisher/TambleGameConfiguration.h"

namespace Ostrel {

class ConfigurationManager : public engine::Behaviour {
public:
    static constexpr const char* AdsConfigurationKey = "ad_setup";
    static constexpr const char* BlockingConfigurationKey = "blocking_popup";
    static constexpr const char* TambleAppsConfigurationKey = "apps";

    // The live one; it stores itself here when created.
    static inline engine::Ref<ConfigurationManager> instance;

    void Awake() override;

    // The remote texts; none when the key has no value.
    [[nodiscard]] static std::optional<std::string> AdsConfigurationString();
    [[nodiscard]] static std::optional<std::string> BlockingConfigurationString();
    [[nodiscard]] static std::optional<std::string> TambleAppsConfigurationString();

    // The parsed ad policy; none when "ad_setup" has no value or is not a JSON object.
    [[nodiscard]] static std::optional<AdsConfiguration> AdsConfigurationValue();

    [[nodiscard]] static bool AdsIsInterstitialLevelStartEnabled();
    [[nodiscard]] static float AdsInterstitialDelayDuration();
    [[nodiscard]] static double AdsInterstitialRevenueDropMultiplier();
    [[nodiscard]] static int AdsInterstitialsMinNumberBeforeDropMultiplier();
    [[nodiscard]] static int AdsInterstitialDisablePeriod();
    [[nodiscard]] static int GameOnFirePeriod();
    [[nodiscard]] static int GamePlayDuration();
    [[nodiscard]] static bool IsRewardedEnabled();
    [[nodiscard]] static bool OnFireAlertEnabled();
    [[nodiscard]] static int OnFireAlertSkipCount();
    // "games" and "tasks" without an "ad_setup" value; none when the object lacks the key.
    [[nodiscard]] static std::optional<std::string> OnFireDefaultAlertType();
    [[nodiscard]] static std::optional<std::string> OnFireAdditionalAlertType();
    [[nodiscard]] static int OnFireAdditionalAlertSkipCount();
    [[nodiscard]] static std::optional<std::string> AllGamesAppStoreURLString();
    [[nodiscard]] static std::optional<std::string> AllGamesGooglePlayURLString();

    [[nodiscard]] static std::optional<BlockingConfiguration> GetBlockingConfiguration();
    // None when "apps" has no value or does not read as an array of games.
    [[nodiscard]] static std::optional<std::vector<TambleGameConfiguration>> TambleGamesConfigurations();

    // Reads a JSON array of games through the {"configurations": ...} wrapper; none when it fails.
    [[nodiscard]] static std::optional<std::vector<TambleGameConfiguration>> ParseGames(const std::string& arrayText);
};

}  // namespace Ostrel
