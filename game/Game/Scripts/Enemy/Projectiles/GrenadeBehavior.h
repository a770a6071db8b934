#pragma once
// The grenade thrower's grenade: a ballistic flight stepped once per frame, half a second of real
// physics after it lands, then a blast that hurts the player and every living enemy in reach.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/Modules/Tween/Easing/Ease.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Scripts/Utils/DuoVector3.h"

namespace Vornay {

class GrenadeBehavior : public engine::Behaviour {
public:
    // Launch angle in degrees, strictly between 0 and 90.
    float angle = 45.0f;
    float gravity = 150.0f;
    DuoVector3 angularVelocityDuo;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::MeshRenderer> sphereRenderer;
    float explosionRadius = 2.5f;
    engine::Color startColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    engine::Color endColor = engine::Color(1.0f, 0.0f, 0.0f, 0.5f);
    Ease::Type easing = Ease::Type::Linear;

    void OnAfterFieldsRead() override;
    void OnDisable() override;

    void Throw(const engine::Vector3& startPosition, const engine::Vector3& targetPosition, float damage);

    // The flight's length for a throw over `distance`: d ÷ Vx, 0 when there is no distance.
    [[nodiscard]] static float FlightDuration(float distance, float angleDegrees, float gravity);
    [[nodiscard]] float Duration() const { return duration; }
    [[nodiscard]] engine::Vector3 AngularVelocity() const { return angularVelocity; }

    template <class V>
    void Fields(V& v) {
        v("angle", angle);
        v("gravity", gravity);
        v("angularVelocityDuo", angularVelocityDuo);
        v("rb", rb);
        v("sphereRenderer", sphereRenderer);
        v("explosionRadius", explosionRadius);
        v("startColor", startColor);
        v("endColor", endColor);
        v("easing", easing);
    }

private:
    engine::Routine Flight(engine::Vector3 start, engine::Vector3 target, float damage);
    void Explode(float damage);
    void KillTweens();

    engine::Vector3 angularVelocity;
    float duration = 0.0f;
    std::shared_ptr<TweenCase> colorCase;
    std::shared_ptr<TweenCase> scaleCase;
};

}  // namespace Vornay
