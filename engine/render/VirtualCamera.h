#pragma once
// A camera placement the brain can blend the real camera to: it follows a target at an offset
// (in world axes), looks at a target, and asks for a lens. The enabled one with the highest
// priority is live; among equals the one enabled last.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraState.h"
#include "engine/render/LensSettings.h"

namespace engine {

class VirtualCameraNoise;

class VirtualCamera : public Behaviour {
public:
    // The live camera among the enabled ones, or null.
    static VirtualCamera* Live();
    static std::vector<VirtualCamera*> enabledCameras();

    [[nodiscard]] int priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    [[nodiscard]] Transform* follow() const { return follow_.Get(); }
    void SetFollow(Transform* target) { follow_ = target; }
    [[nodiscard]] Transform* lookAt() const { return lookAt_.Get(); }
    void SetLookAt(Transform* target) { lookAt_ = target; }
    // Camera position relative to the follow target.
    [[nodiscard]] const Vector3& followOffset() const { return followOffset_; }
    void SetFollowOffset(const Vector3& offset) { followOffset_ = offset; }
    [[nodiscard]] LensSettings& lens() { return lens_; }
    [[nodiscard]] const LensSettings& lens() const { return lens_; }
    // The noise on this object, or null.
    [[nodiscard]] VirtualCameraNoise* noise() const;

    // Places this object at its follow point looking at its target, and returns that with the
    // noise of this step added. Without a follow target it stays where it is; without a look-at
    // target it keeps its rotation.
    CameraState UpdateState(float deltaTime);

    template <class V>
    void Fields(V& v) {
        v("priority", priority_);
        v("follow", follow_);
        v("lookAt", lookAt_);
        v("followOffset", followOffset_);
        v("lens", lens_);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    int priority_ = 10;
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    Vector3 followOffset_{0.0f, 0.0f, -10.0f};
    LensSettings lens_;
    long long activation_ = 0;
};

}  // namespace engine
