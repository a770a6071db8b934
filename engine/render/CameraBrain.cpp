/*
 * Steps each active brain once per post-late update and moves its object to the view of the live
 * virtual camera. Brains are listed from Awake to OnDestroy, so a disabled one stays listed and is
 * skipped. ManualUpdate compares the live camera with the last one, starts a blend if they differ,
 * and hands Apply either the target or a mix. Apply records the result in current_, from which the
 * next blend starts.
 */
#include "engine/render/CameraBrain.h"

#include <vector>

#include "engine/assets/Registration.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

#include "engine/core/RefList.h"

namespace engine {

ENGINE_COMPONENT(CameraBrain);

namespace {

// Runs the brains after every late update, so the rig sees where everything went this frame.
class BrainClock final : public EngineSystem {
public:
    BrainClock() { Engine::Get().RegisterSystem(this); }

    void OnPostLateUpdate() override {
        for (const auto& ref : brains.Snapshot()) {
            CameraBrain* b = ref.Get();
            // With ignoreTimeScale the brain steps by unscaled time, so a slowed or stopped time
            // scale doesn't hold up its blends.
            if (b && b->isActiveAndEnabled()) b->ManualUpdate(b->ignoreTimeScale() ? Time::unscaledDeltaTime() : Time::deltaTime());
        }
        brains.Prune();
    }

    void OnReset() override { brains.Clear(); }

    RefList<CameraBrain> brains;
};

BrainClock& TheClock() {
    static BrainClock clock;
    return clock;
}

// Builds the clock, and so registers it, during static initialisation instead of at the first
// brain's Awake.
[[maybe_unused]] BrainClock& registered = TheClock();

}  // namespace

// At t 0.5, EaseIn gives 0.375, EaseOut 0.625 and EaseInOut 0.5. EaseIn starts from rest, EaseOut
// comes to rest, and EaseInOut does both.
float CameraBrain::BlendDefinition::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    switch (style) {
        case CameraBlendStyle::Cut:
            return 1.0f;
        case CameraBlendStyle::Linear:
            return t;
        case CameraBlendStyle::EaseIn:
            return t * t * (2.0f - t);
        case CameraBlendStyle::EaseOut:
            return t * (1.0f + t - t * t);
        case CameraBlendStyle::EaseInOut:
        default:
            return t * t * (3.0f - 2.0f * t);
    }
}

void CameraBrain::Awake() { TheClock().brains.Add(this); }

void CameraBrain::OnDestroy() { TheClock().brains.Remove(this); }

// Switched back on, the brain starts over: it cuts to the live camera.
void CameraBrain::OnEnable() {
    started_ = false;
    blending_ = false;
    live_.Reset();
    blendFrom_.Reset();
}

float CameraBrain::blendProgress() const {
    if (!blending_ || defaultBlend_.time <= 0.0f) return 1.0f;
    return Mathf::Clamp01(blendElapsed_ / defaultBlend_.time);
}

void CameraBrain::ManualUpdate(float deltaTime) {
    VirtualCamera* best = VirtualCamera::Live();
    // Without a live camera the view stays put and a running blend pauses, as its elapsed time
    // isn't advanced.
    if (!best) return;
    if (best != live_.Get()) {
        const bool blend = started_ && defaultBlend_.style != CameraBlendStyle::Cut && defaultBlend_.time > 0.0f;
        if (blend) {
            // From where the view is now: the old live camera, or a frozen view if a blend was running.
            frozenFrom_ = current_;
            // Must run before blending_ and live_ are overwritten below. If C takes over during a
            // blend from A to B, the start is the mix on view at that moment, not A or B.
            blendFrom_ = blending_ ? nullptr : live_.Get();
            blendElapsed_ = 0.0f;
        }
        blending_ = blend;
        live_ = best;
    }
    started_ = true;
    const CameraState target = best->UpdateState(deltaTime);
    if (!blending_) {
        Apply(target);
        return;
    }
    // The old camera keeps updating during the blend; if it is disabled or gone, its last state
    // stays as the start.
    if (VirtualCamera* from = blendFrom_.Get(); from && from->isActiveAndEnabled()) frozenFrom_ = from->UpdateState(deltaTime);
    blendElapsed_ += deltaTime;
    const float t = Mathf::Clamp01(blendElapsed_ / defaultBlend_.time);
    if (t >= 1.0f) {
        blending_ = false;
        blendFrom_.Reset();
        Apply(target);
        return;
    }
    // Half a second into a 2 s blend t is 0.25, which EaseInOut turns into about 0.16 of the way.
    Apply(CameraState::Lerp(frozenFrom_, target, defaultBlend_.Evaluate(t)));
}

void CameraBrain::Apply(const CameraState& state) {
    current_ = state;
    Transform* t = transform();
    t->SetPosition(state.position);
    t->SetRotation(state.rotation);
    // An object without a Camera is still moved; only the lens is skipped.
    if (Camera* camera = GetComponent<Camera>()) {
        if (camera->orthographic()) {
            camera->SetOrthographicSize(state.lens.orthographicSize);
        } else {
            camera->SetFieldOfView(state.lens.fieldOfView);
        }
        camera->SetNearClipPlane(state.lens.nearClipPlane);
        camera->SetFarClipPlane(state.lens.farClipPlane);
    }
}

}  // namespace engine
