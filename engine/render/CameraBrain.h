#pragma once
// Drives the Camera on its object from the live virtual camera, after all late updates. When the
// live camera changes, the view blends from the old one to the new over the default blend (2 s,
// ease in and out); the first camera, and the first after the brain is switched on, is cut to.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/CameraBlendStyle.h"
#include "engine/render/CameraState.h"

namespace engine {

class VirtualCamera;

class CameraBrain : public Behaviour {
public:
    struct BlendDefinition {
        CameraBlendStyle style = CameraBlendStyle::EaseInOut;
        float time = 2.0f;

        // Eased progress for a linear t in 0..1.
        [[nodiscard]] float Evaluate(float t) const;

        template <class V>
        void Fields(V& v) {
            v("style", style);
            v("time", time);
        }
    };

    [[nodiscard]] BlendDefinition& defaultBlend() { return defaultBlend_; }
    [[nodiscard]] const BlendDefinition& defaultBlend() const { return defaultBlend_; }
    [[nodiscard]] bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void SetIgnoreTimeScale(bool value) { ignoreTimeScale_ = value; }

    [[nodiscard]] VirtualCamera* activeVirtualCamera() const { return live_.Get(); }
    [[nodiscard]] bool isBlending() const { return blending_; }
    // 0..1 through the running blend (1 when none runs).
    [[nodiscard]] float blendProgress() const;
    // What was applied to the camera last.
    [[nodiscard]] const CameraState& currentState() const { return current_; }

    // One step: picks the live camera, blends and moves the Camera (the clock calls this).
    void ManualUpdate(float deltaTime);

    template <class V>
    void Fields(V& v) {
        v("defaultBlend", defaultBlend_);
        v("ignoreTimeScale", ignoreTimeScale_);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Apply(const CameraState& state);

    BlendDefinition defaultBlend_;
    bool ignoreTimeScale_ = false;

    Ref<VirtualCamera> live_;
    bool started_ = false;
    bool blending_ = false;
    Ref<VirtualCamera> blendFrom_;  // null: blending from a frozen state
    CameraState frozenFrom_;
    float blendElapsed_ = 0.0f;
    CameraState current_;
};

}  // namespace engine
