/*
 * Tags ad reports; Interstitial and RewardedVideo ones restart the interstitial gap.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Vornay {

ENGINE_ENUM(AdType, Banner = 0, Interstitial = 1, RewardedVideo = 2)

}  // namespace Vornay
