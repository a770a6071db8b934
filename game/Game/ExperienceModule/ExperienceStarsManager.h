/*
 * Holds the star and trail pools, the stars now in flight and the one callback for their end.
 * Initialise has to come first, since without pools the stars have no object to move and finish at
 * the next Update. PlayXpGainedAnimation appends to the list and Update shortens it as stars land.
 */
#pragma once
// Flies up to ten stars from a world point to the menu's experience icon.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "game/Game/ExperienceModule/ExpStarData.h"
#include "game/Game/ExperienceModule/ExperienceStarsFlightData.h"
#include "game/Modules/PoolManager/Pool.h"
#include "game/Scripts/Animations/JuicyBounce.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class ExperienceUIController;

class ExperienceStarsManager : public engine::Behaviour {
public:
    static constexpr const char* TRAIL_POOL_NAME = "Custom UI Trail";
    static constexpr const char* PARTICLE_POOL_NAME = "Custom UI Particle";
    // Limits one call, not the total in flight, and is also given to both pools' settings.
    static constexpr int MAX_STARS = 10;
    // Drawn for x and y separately, which spreads the starts over a square 50 pixels wide.
    static constexpr float START_SPREAD = 25.0f;  // pixels around the start point

    ExperienceStarsFlightData* starsData = nullptr;
    // Parent of the pooled stars and the space their path points are in; unset, the stars go under
    // this component's own transform.
    engine::Ref<engine::RectTransform> starsHolder;
    engine::Ref<engine::GameObject> starUITemplate;
    engine::Ref<engine::RectTransform> starIconTransform;
    JuicyBounce starIconBounce;
    engine::Ref<engine::Transform> particlesParent;
    engine::Ref<engine::GameObject> trailTemplate;
    engine::Ref<engine::GameObject> particleTemplate;

    void Initialise(ExperienceUIController* controller);
    void Update() override;
    // min(amount, 10) stars, at least one.
    void PlayXpGainedAnimation(int starsAmount, const engine::Vector3& worldPos, SimpleCallback onComplete);
    [[nodiscard]] int FlyingStars() const { return static_cast<int>(starsInfo.size()); }

#if GAME_DEVELOPMENT
    void Spawn2Stars();
    void Spawn5Stars();
    void Spawn10Stars();
#endif

    template <class V>
    void Fields(V& v) {
        v("starsData", starsData);
        v("starsHolder", starsHolder);
        v("starUITemplate", starUITemplate);
        v("starIconTransform", starIconTransform);
        v("starIconBounce", starIconBounce);
        v("particlesParent", particlesParent);
        v("trailTemplate", trailTemplate);
        v("particleTemplate", particleTemplate);
    }

private:
    std::shared_ptr<Pool> starsPool;
    std::shared_ptr<Pool> trailsPool;
    std::vector<ExpStarData> starsInfo;
    // A single slot, emptied before it is run.
    SimpleCallback OnComplete;
    engine::Ref<ExperienceUIController> experienceUIController;
};

}  // namespace Vornay
