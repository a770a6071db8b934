/*
 * Holds a label's target as a reference and its offset as a plain vector, both set by `Activate`
 * and read by `Update`.
 */
#pragma once
// A world-space tutorial label that sits above a transform.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/DistanceFieldText.h"

namespace Vornay {

class TutorialLabelBehaviour : public engine::Behaviour {
public:
    engine::Ref<engine::DistanceFieldText> label;

    void Awake() override;
    void Update() override;

    void Activate(const std::string& text, engine::Transform* parentTransform, const engine::Vector3& offset);
    void Disable();

    [[nodiscard]] engine::Transform* ParentTransform() const { return parentTransform.Get(); }

    template <class V>
    void Fields(V& v) {
        v("label", label);
    }

private:
    engine::Ref<engine::Behaviour> labelAnimation;
    // Read through `Get`, which `Update` tests for null, since the followed object can go away
    // before the label does.
    engine::Ref<engine::Transform> parentTransform;
    engine::Vector3 offset;
};

}  // namespace Vornay
