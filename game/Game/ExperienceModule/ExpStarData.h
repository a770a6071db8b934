#pragma once
// One flying experience star.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Vornay {

class ExperienceStarsFlightData;

struct ExpStarData {
    engine::Ref<engine::RectTransform> star;
    engine::Vector2 startPoint;
    engine::Vector2 middlePoint;
    engine::Vector2 key1;
    engine::Vector2 key2;
    engine::Vector2 endPoint;
    float startTime = 0.0f;
    float duration1 = 0.0f;
    float duration2 = 0.0f;
    const ExperienceStarsFlightData* data = nullptr;
    engine::Ref<engine::GameObject> trail;

    // Moves the star for the time since it started; true once it has arrived.
    bool Update(float time);
};

}  // namespace Vornay
