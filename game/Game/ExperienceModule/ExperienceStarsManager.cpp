/*
 * Turns a gain of experience into stars that burst from a start point, then curve to an end point,
 * with a trail following each one. Initialise builds the pools, PlayXpGainedAnimation draws the
 * random path values and queues the stars, and Update moves the queue on once per frame. A landed
 * star is switched off, removed and reported to the UI controller, and the stored callback runs
 * once the queue is empty. Paths are kept in the holder's local space, while trails are placed by
 * world position.
 */
#include "game/Game/ExperienceModule/ExperienceStarsManager.h"

#include <algorithm>

#include "engine/assets/Registration.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/Game/ExperienceModule/ExperienceController.h"
#include "game/Game/ExperienceModule/ExperienceUIController.h"
#include "game/Scripts/Utils/Bezier.h"

namespace Vornay {

ENGINE_COMPONENT(ExperienceStarsManager);
ENGINE_ASSET(ExperienceStarsFlightData);

namespace {
// An unauthored curve runs straight through.
float Shape(const engine::AnimationCurve& curve, float t, float fallback) {
    return curve.keys.empty() ? fallback : curve.Evaluate(t);
}
}  // namespace

// Returns true when the star is finished, which includes a lost star object or missing flight
// data, so such an entry leaves the queue instead of blocking the callback.
bool ExpStarData::Update(float time) {
    engine::RectTransform* rect = star.Get();
    if (!rect || !data) return true;
    const float elapsed = time - startTime;
    engine::Vector2 position;
    float scale = 1.0f;
    if (elapsed < duration1) {
        const float t = duration1 > 0.0f ? elapsed / duration1 : 1.0f;
        // With no authored curves the path falls back to t and the scale to 1, a steady move at
        // full size.
        const float p = Shape(data->pathCurve1, t, t);
        position = startPoint + (middlePoint - startPoint) * p;
        scale = Shape(data->starsScale1, t, 1.0f);
    } else {
        // With durations of 0.25 and 0.5 seconds, an elapsed 0.5 gives t = (0.5 - 0.25) / 0.5 =
        // 0.5; the cap at 1 makes a late frame end the flight.
        const float t = duration2 > 0.0f ? std::min(1.0f, (elapsed - duration1) / duration2) : 1.0f;
        const float p = Shape(data->pathCurve2, t, t);
        position = Bezier::EvaluateCubic(middlePoint, key1, key2, endPoint, p);
        scale = Shape(data->starsScale2, t, 1.0f);
        if (t >= 1.0f) return true;
    }
    rect->SetLocalPosition(engine::Vector3(position.x, position.y, 0.0f));
    rect->SetLocalScale(engine::Vector3(scale, scale, scale));
    // The rect's world position is read after its local one is set, so the trail gets this frame's
    // place.
    if (engine::GameObject* t = trail.Get()) t->transform()->SetPosition(rect->position());
    return false;
}

void ExperienceStarsManager::Initialise(ExperienceUIController* controller) {
    experienceUIController = controller;
    if (starIconTransform) starIconBounce.Initialise(starIconTransform.Get());
    if (starUITemplate) {
        starsPool = std::make_shared<Pool>(PoolSettings("Experience Stars", starUITemplate.Get(), MAX_STARS, true,
                                                        starsHolder ? starsHolder.Get() : transform()));
        starsPool->Initialize();
    }
    if (trailTemplate) {
        trailsPool = std::make_shared<Pool>(PoolSettings(TRAIL_POOL_NAME, trailTemplate.Get(), MAX_STARS, true,
                                                         particlesParent ? particlesParent.Get() : transform()));
        trailsPool->Initialize();
    }
}

void ExperienceStarsManager::PlayXpGainedAnimation(int starsAmount, const engine::Vector3& worldPos,
                                                   SimpleCallback onComplete) {
    OnComplete = std::move(onComplete);
    const int count = std::clamp(starsAmount, 1, MAX_STARS);
    engine::RectTransform* holder = starsHolder ? starsHolder.Get() : nullptr;
    engine::Vector2 origin;
    if (engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(worldPos);
        if (holder) engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(holder, screen, nullptr, origin);
    }
    for (int i = 0; i < count; ++i) {
        ExpStarData star;
        star.data = starsData;
        star.startTime = engine::Time::time();
        // One draw per statement, the last coordinate first: the order of a call's arguments is up to the
        // compiler, and a seeded run must come out the same from every build (this is the order g++ used).
        const float spreadY = engine::Random::Range(-START_SPREAD, START_SPREAD);
        star.startPoint = origin + engine::Vector2(engine::Random::Range(-START_SPREAD, START_SPREAD), spreadY);
        // Only the direction is taken from this draw; the distances come from the flight data.
        const engine::Vector2 direction = engine::Random::insideUnitCircle().normalized();
        if (starsData) {
            star.middlePoint = star.startPoint + direction * starsData->firstStageDistance.Random();
            star.key1 = star.startPoint + direction * starsData->key1.Random();
            // Unlike key1, this point is not offset from the start, so it lies in the holder's
            // space wherever the burst begins.
            star.key2 = engine::Vector2(starsData->key2.Random());
            star.duration1 = starsData->firstStageDuration.Random();
            star.duration2 = starsData->secondStageDuration.Random();
        }
        if (starsPool) {
            // If the pool gives no object, star stays unset and the entry finishes in the next
            // Update, still counting as a landing.
            if (engine::GameObject* object = starsPool->GetPooledObject(true)) {
                star.star = dynamic_cast<engine::RectTransform*>(object->transform());
            }
        }
        if (trailsPool) star.trail = trailsPool->GetPooledObject(true);
        starsInfo.push_back(star);
    }
}

void ExperienceStarsManager::Update() {
    if (starsInfo.empty()) return;
    const float now = engine::Time::time();
    for (std::size_t i = 0; i < starsInfo.size();) {
        if (!starsInfo[i].Update(now)) {
            ++i;
            continue;
        }
        if (engine::RectTransform* rect = starsInfo[i].star.Get()) rect->gameObject()->SetActive(false);
        if (engine::GameObject* trail = starsInfo[i].trail.Get()) trail->SetActive(false);
        // The next star moves into slot i, so the index is not advanced after an erase.
        starsInfo.erase(starsInfo.begin() + static_cast<std::ptrdiff_t>(i));
        if (starIconTransform) starIconBounce.Bounce();
        if (ExperienceUIController* ui = experienceUIController.Get()) ui->OnStarHitted();
    }
    if (starsInfo.empty() && OnComplete) {
        // Taken out before the call, because the callback may start a new flight whose own
        // callback must not be cleared afterwards.
        SimpleCallback done = std::move(OnComplete);
        OnComplete = nullptr;
        done();
    }
}

#if GAME_DEVELOPMENT
void ExperienceStarsManager::Spawn2Stars() {
    if (ExperienceController* c = ExperienceController::Instance()) c->GainExperience(2);
}
void ExperienceStarsManager::Spawn5Stars() {
    if (ExperienceController* c = ExperienceController::Instance()) c->GainExperience(5);
}
void ExperienceStarsManager::Spawn10Stars() {
    if (ExperienceController* c = ExperienceController::Instance()) c->GainExperience(10);
}
#endif

}  // namespace Vornay
