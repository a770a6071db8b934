/*
 * Keeps a rig's weight within 0..1 when set through SetWeight.
 */
#include "engine/animation/Rig.h"

#include "engine/assets/Registration.h"
#include "engine/math/Mathf.h"

namespace engine {

ENGINE_COMPONENT(Rig);

void Rig::SetWeight(float weight) { weight_ = Mathf::Clamp01(weight); }

}  // namespace engine
