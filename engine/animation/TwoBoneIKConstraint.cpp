/*
 * Limits the constraint's overall weight to 0..1; the weights inside data() are not clamped here.
 */
#include "engine/animation/TwoBoneIKConstraint.h"

#include "engine/assets/Registration.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

ENGINE_COMPONENT(TwoBoneIKConstraint);

void TwoBoneIKConstraint::SetWeight(float weight) { weight_ = Mathf::Clamp01(weight); }

}  // namespace engine
