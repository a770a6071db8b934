#pragma once
// The ad-break overlay on the scene object "AdsBreak": its canvas is turned on a few seconds
// before an interstitial and off when the interstitial starts. It survives scene loads.

#include "engine/core/Behaviour.h"

namespace Ostrel {

class AdsBreak : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "AdsBreak";

    void Awake() override;

    template <class V>
    void Fields(V&) {}
};

}  // namespace Ostrel
