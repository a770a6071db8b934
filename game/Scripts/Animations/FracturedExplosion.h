#pragma once
// Swaps a solid model for its pre-cut fragments, throws them apart with a physics force and
// shrinks them away; Restore puts everything back.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/Modules/Tween/Easing/Ease.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class FracturedExplosion {
public:
    // One fragment as it sat under the fractured model when recorded.
    struct FractureData {
        engine::Ref<engine::Transform> transform;
        engine::Ref<engine::Transform> parent;
        engine::Ref<engine::Rigidbody> rb;
        engine::Vector3 localPos;
        engine::Vector3 localRot;  // Euler angles
        engine::Vector3 localScale = engine::Vector3::one;
        std::shared_ptr<TweenCase> scaleCase;  // the shrink, stopped by Restore
    };

    engine::Ref<engine::GameObject> solidObject;
    engine::Ref<engine::GameObject> fracturedObject;
    float force = 500.0f;
    float scaleDuration = 0.3f;
    float scaleDelay = 0.3f;
    Ease::Type scaleEasing = Ease::Type::QuadOut;

    template <class V>
    void Fields(V& v) {
        v("solidObject", solidObject);
        v("fracturedObject", fracturedObject);
        v("force", force);
        v("scaleDuration", scaleDuration);
        v("scaleDelay", scaleDelay);
        v("scaleEasing", scaleEasing);
    }

    // Records the fragments (the children of the fractured model) and shows the solid model.
    void Initialise();
    // From the fractured model's own position. Ignored while exploded.
    void Explode(SimpleCallback onExploded = nullptr);
    void Explode(const engine::Vector3& epicenterPosition, SimpleCallback onExploded = nullptr);
    // Every fragment back in place, its shrink stopped; the solid model shown; no late callback.
    void Restore();

    [[nodiscard]] bool IsExploded() const { return isExploded; }
    [[nodiscard]] const std::vector<FractureData>& Fractures() const { return fractures; }

private:
    std::vector<FractureData> fractures;
    std::shared_ptr<TweenCase> explodeTweenCase;
    bool isExploded = false;
};

}  // namespace Vornay
