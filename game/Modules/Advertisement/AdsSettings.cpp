/*
 * Registers the ads settings asset and tells whether the dummy provider serves at least one ad
 * type.
 */
#include "game/Modules/Advertisement/AdsSettings.h"

#include "engine/assets/Registration.h"

namespace Vornay {

ENGINE_ASSET(AdsSettings);

bool AdsSettings::IsDummyEnabled() const {
    return bannerType == AdProvider::Dummy || interstitialType == AdProvider::Dummy ||
           rewardedVideoType == AdProvider::Dummy;
}

}  // namespace Vornay
