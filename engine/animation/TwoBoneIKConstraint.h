#pragma once
// Reaches a limb (root, mid, tip bones) for a target, bending toward a hint. Kept as data: the
// game moves the targets and weights; no pose is solved here.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class TwoBoneIKConstraint : public Behaviour {
public:
    struct Data {
        Ref<Transform> root;
        Ref<Transform> mid;
        Ref<Transform> tip;
        Ref<Transform> target;
        Ref<Transform> hint;
        float targetPositionWeight = 1.0f;
        float targetRotationWeight = 1.0f;
        float hintWeight = 1.0f;
        bool maintainTargetPositionOffset = false;
        bool maintainTargetRotationOffset = false;

        template <class V>
        void Fields(V& v) {
            v("root", root);
            v("mid", mid);
            v("tip", tip);
            v("target", target);
            v("hint", hint);
            v("targetPositionWeight", targetPositionWeight);
            v("targetRotationWeight", targetRotationWeight);
            v("hintWeight", hintWeight);
            v("maintainTargetPositionOffset", maintainTargetPositionOffset);
            v("maintainTargetRotationOffset", maintainTargetRotationOffset);
        }
    };

    [[nodiscard]] float weight() const { return weight_; }
    // Clamped to 0..1.
    void SetWeight(float weight);
    [[nodiscard]] Data& data() { return data_; }
    [[nodiscard]] const Data& data() const { return data_; }

    template <class V>
    void Fields(V& v) {
        v("weight", weight_);
        v("data", data_);
    }

private:
    float weight_ = 1.0f;
    Data data_;
};

}  // namespace engine
