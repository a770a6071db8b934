#pragma once
// A UI button standing in the 3D world, pressed through a physics ray from the main camera (its
// box collider should match the button's size, a trigger with a depth of 1).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"

namespace engine {
class PointerEventData;
}

namespace Vornay {

class WorldSpaceButton : public engine::Behaviour {
public:
    static constexpr float MAX_RAY_DISTANCE = 100.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Whether the ray hits the button's collider within MAX_RAY_DISTANCE.
    [[nodiscard]] bool Raycast(const engine::Ray& ray) const;
    // Pointer down to the UI button.
    void Press(engine::PointerEventData& eventData);
    // Pointer up, then a click.
    void Release(engine::PointerEventData& eventData);

    [[nodiscard]] engine::Button* Button() const { return button.Get(); }

private:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::BoxCollider> boxCollider;
};

}  // namespace Vornay
