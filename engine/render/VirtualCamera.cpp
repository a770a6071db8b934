/*
 * Picks the live camera and works out the pose each camera asks for. Enabling adds a camera to a
 * shared registry and stamps it with a growing number, and Live ranks the registry by priority and
 * then by that stamp. UpdateState moves the object itself and reads the pose back, so noise
 * reaches only the returned state and does not pile up in the transform.
 */
#include "engine/render/VirtualCamera.h"

#include <algorithm>

#include "engine/assets/Registration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/VirtualCameraNoise.h"

namespace engine {

ENGINE_COMPONENT(VirtualCamera);

namespace {

struct Registry {
    std::vector<VirtualCamera*> enabled;
    long long nextActivation = 1;
};

Registry& TheRegistry() {
    static Registry r;
    return r;
}

// The value only serves to run the registration during static initialisation.
[[maybe_unused]] const bool resetHooked = [] {
    Engine::onReset().Add([] {
        TheRegistry().enabled.clear();
        TheRegistry().nextActivation = 1;
    });
    return true;
}();

}  // namespace

std::vector<VirtualCamera*> VirtualCamera::enabledCameras() {
    std::vector<VirtualCamera*> out;
    for (VirtualCamera* c : TheRegistry().enabled) {
        if (c->IsAlive() && c->isActiveAndEnabled()) out.push_back(c);
    }
    return out;
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : enabledCameras()) {
        // With priorities 10, 10 and 5 stamped 1, 2 and 3, the second camera wins.
        if (!best || c->priority_ > best->priority_ || (c->priority_ == best->priority_ && c->activation_ > best->activation_)) {
            best = c;
        }
    }
    return best;
}

void VirtualCamera::OnEnable() {
    auto& r = TheRegistry();
    // Enabling again takes a new stamp, which puts the camera ahead of its equals.
    activation_ = r.nextActivation++;
    if (std::find(r.enabled.begin(), r.enabled.end(), this) == r.enabled.end()) r.enabled.push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(TheRegistry().enabled, this); }

VirtualCameraNoise* VirtualCamera::noise() const { return GetComponent<VirtualCameraNoise>(); }

CameraState VirtualCamera::UpdateState(float deltaTime) {
    Transform* t = transform();
    // Following comes first because the look direction is measured from the new position.
    if (const Transform* target = follow_.Get()) t->SetPosition(target->position() + followOffset_);
    if (const Transform* target = lookAt_.Get()) {
        const Vector3 toTarget = target->position() - t->position();
        // Closer than 1e-5 units there is no usable direction, so the rotation stays.
        if (toTarget.sqrMagnitude() > 1e-10f) t->SetRotation(Quaternion::LookRotation(toTarget));
    }
    CameraState state;
    state.position = t->position();
    state.rotation = t->rotation();
    state.lens = lens_;
    if (VirtualCameraNoise* n = noise()) {
        Vector3 positionOffset;
        Quaternion rotationOffset;
        n->Advance(deltaTime, positionOffset, rotationOffset);
        state.position += state.rotation * positionOffset;
        state.rotation = state.rotation * rotationOffset;
    }
    return state;
}

}  // namespace engine
