#pragma once
// Plays an animator controller: per layer one current state (and the next one while a
// transition blends), parameters that drive the transitions, and the clips' events, which call
// methods registered by name on the components of this object. Stepped once per frame after the
// updates (or per physics step, or in unscaled time, by update mode).
// Parameters and states may be named or given by StringToHash; unknown names log a warning.

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AnimatorUpdateMode.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationClip;
struct AnimationEvent;
class AnimatorController;
struct AnimatorState;
struct AnimatorStateTransition;

class Animator : public Behaviour {
public:
    // CRC-32 of the text: the hash parameter and state names are known by.
    static int StringToHash(std::string_view name);

    [[nodiscard]] RuntimeAnimatorController* runtimeAnimatorController() const { return controller_.Get(); }
    // Starts the new controller from its default states and parameter values.
    void SetRuntimeAnimatorController(RuntimeAnimatorController* controller);

    [[nodiscard]] float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    [[nodiscard]] AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    // Off (the default): switching the animator or its object off and on again starts over from
    // the default states and parameter values.
    [[nodiscard]] bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
    void SetKeepAnimatorStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    void SetTrigger(std::string_view name) { SetValue(StringToHash(name), name, Kind::Trigger, 0.0f); }
    void SetTrigger(int id) { SetValue(id, {}, Kind::Trigger, 0.0f); }
    void ResetTrigger(std::string_view name) { SetValue(StringToHash(name), name, Kind::ResetTrigger, 0.0f); }
    void ResetTrigger(int id) { SetValue(id, {}, Kind::ResetTrigger, 0.0f); }
    void SetBool(std::string_view name, bool value) { SetValue(StringToHash(name), name, Kind::Bool, value ? 1.0f : 0.0f); }
    void SetBool(int id, bool value) { SetValue(id, {}, Kind::Bool, value ? 1.0f : 0.0f); }
    void SetFloat(std::string_view name, float value) { SetValue(StringToHash(name), name, Kind::Float, value); }
    void SetFloat(int id, float value) { SetValue(id, {}, Kind::Float, value); }
    void SetInteger(std::string_view name, int value) { SetValue(StringToHash(name), name, Kind::Int, static_cast<float>(value)); }
    void SetInteger(int id, int value) { SetValue(id, {}, Kind::Int, static_cast<float>(value)); }
    [[nodiscard]] bool GetBool(std::string_view name) const { return GetValue(StringToHash(name), name, Kind::Bool) != 0.0f; }
    [[nodiscard]] bool GetBool(int id) const { return GetValue(id, {}, Kind::Bool) != 0.0f; }
    [[nodiscard]] float GetFloat(std::string_view name) const { return GetValue(StringToHash(name), name, Kind::Float); }
    [[nodiscard]] float GetFloat(int id) const { return GetValue(id, {}, Kind::Float); }
    [[nodiscard]] int GetInteger(std::string_view name) const { return static_cast<int>(GetValue(StringToHash(name), name, Kind::Int)); }
    [[nodiscard]] int GetInteger(int id) const { return static_cast<int>(GetValue(id, {}, Kind::Int)); }
    [[nodiscard]] int parameterCount() const;
    [[nodiscard]] std::vector<AnimatorControllerParameter> parameters() const;

    // Jumps to the state at the next step. Layer -1: the first layer with that state.
    // normalizedTime left at its default starts a state that is not playing from its beginning
    // and leaves one that is playing where it is.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);
    [[nodiscard]] bool HasState(int layer, int stateNameHash) const;

    [[nodiscard]] int layerCount() const;
    // -1 when absent.
    [[nodiscard]] int GetLayerIndex(std::string_view layerName) const;
    [[nodiscard]] std::string_view GetLayerName(int layer) const;
    [[nodiscard]] float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Empty (all zero) for a layer that does not exist.
    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    [[nodiscard]] bool IsInTransition(int layer) const;
    // The clip the layer's current state plays (after overrides), for the drawing front end.
    [[nodiscard]] AnimationClip* GetCurrentClip(int layer) const;

    // Advances by a step in seconds (before the animator's speed): the clock calls this.
    void Step(float deltaTime);

    template <class V>
    void Fields(V& v) {
        v("runtimeAnimatorController", controller_);
        v("speed", speed_);
        v("updateMode", updateMode_);
        v("keepAnimatorStateOnDisable", keepStateOnDisable_);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct PendingPlay {
        int state = -1;
        float normalizedTime = 0.0f;
    };
    struct LayerState {
        int state = 0;
        float time = 0.0f;  // seconds into the clip
        bool fresh = true;  // entered since the last step: events at the entry time fire
        int next = -1;
        float nextTime = 0.0f;
        bool nextFresh = true;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
        float weight = 1.0f;
        std::vector<PendingPlay> pending;
    };

    enum class Kind { Trigger, ResetTrigger, Bool, Float, Int };

    [[nodiscard]] const AnimatorController* machines() const;
    // Rebuilds the run-time state when the controller's state machines changed.
    void EnsureBuilt() const;
    void Restart() const;
    // The parameter's index if it exists with a type fit for `kind`; warns otherwise.
    [[nodiscard]] int Parameter(int id, std::string_view name, Kind kind) const;
    void SetValue(int id, std::string_view name, Kind kind, float value);
    [[nodiscard]] float GetValue(int id, std::string_view name, Kind kind) const;
    [[nodiscard]] float ClipLength(const AnimatorState& state) const;
    [[nodiscard]] float StateSpeed(const AnimatorState& state) const;
    [[nodiscard]] AnimatorStateInfo Info(int layer, int stateIndex, float time) const;
    [[nodiscard]] bool ConditionsHold(const AnimatorStateTransition& t) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    [[nodiscard]] bool ExitTimeCrossed(const AnimatorStateTransition& t, float from, float to) const;
    // Takes the first transition that fires in the layer this step.
    void Transitions(int layer, float fromNormalized, float toNormalized);
    // Advances one state and fires its clip's events; false when the animator went away meanwhile.
    bool Advance(int layer, int stateIndex, float& time, bool& fresh, float delta);
    bool FireEvents(const AnimationClip& clip, float from, float to, bool inclusive);
    bool Dispatch(const AnimationEvent& event, const AnimationClip& clip);
    [[nodiscard]] bool StillRunning() const;

    Ref<RuntimeAnimatorController> controller_;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable_ = false;

    // Run-time state, rebuilt lazily for the controller's state machines.
    mutable const AnimatorController* built_ = nullptr;
    mutable std::vector<ParameterValue> values_;
    mutable std::vector<LayerState> layers_;
    bool restartOnEnable_ = true;
};

}  // namespace engine
