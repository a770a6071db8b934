#pragma once
// How the experience stars fly: a burst outwards, then a curve into the experience icon.

#include "engine/assets/Asset.h"
#include "engine/math/AnimationCurve.h"
#include "game/Scripts/Utils/DuoFloat.h"
#include "game/Scripts/Utils/DuoVector3.h"

namespace Vornay {

class ExperienceStarsFlightData : public engine::Asset {
public:
    engine::AnimationCurve pathCurve1;
    engine::AnimationCurve starsScale1;
    DuoFloat firstStageDistance{100.0f, 200.0f};  // pixels
    DuoFloat firstStageDuration{0.2f, 0.3f};      // seconds
    engine::AnimationCurve pathCurve2;
    engine::AnimationCurve starsScale2;
    DuoFloat key1{100.0f, 300.0f};                // pixels along the burst direction
    DuoVector3 key2;                              // read as a 2-vector
    DuoFloat secondStageDuration{0.5f, 0.8f};     // seconds

    template <class V>
    void Fields(V& v) {
        v("pathCurve1", pathCurve1);
        v("starsScale1", starsScale1);
        v("firstStageDistance", firstStageDistance);
        v("firstStageDuration", firstStageDuration);
        v("pathCurve2", pathCurve2);
        v("starsScale2", starsScale2);
        v("key1", key1);
        v("key2", key2);
        v("secondStageDuration", secondStageDuration);
    }
};

}  // namespace Vornay
