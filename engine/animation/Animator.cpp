/*
 * Runs an animator controller's state machines. Parameter setters write to values_ and Play queues
 * a jump, and both take effect when Step runs. For each layer Step applies the queued jumps,
 * advances the current state and any blend destination while firing clip events, and then looks
 * for a transition to take. The run-time state mirrors the controller by index, so code that reads
 * values_ or layers_ first goes through EnsureBuilt, which restarts everything when the state
 * machines differ from those it was built for. Event handlers can destroy or disable the animator,
 * so a false result travels up to Step and ends it.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"

namespace engine {

ENGINE_COMPONENT(Animator);

namespace {

// Each entry is one byte value pushed through eight shifts of the reflected CRC-32 polynomial, so
// that StringToHash can take a whole byte per lookup.
std::array<std::uint32_t, 256> CrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

// Calls made by hash carry no text, so their warnings show the number instead.
std::string ParameterName(int id, std::string_view name) {
    return name.empty() ? "Hash " + std::to_string(id) : std::string(name);
}

// Events are cut off after this many loops in one step (a huge step must not hang the frame).
constexpr int kMaxLoopsPerStep = 64;

}  // namespace

int Animator::StringToHash(std::string_view name) {
    static const auto table = CrcTable();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : name) crc = table[(crc ^ ch) & 0xFFu] ^ (crc >> 8);
    // The cast keeps the bits, so a hash with its top bit set is a negative int. A negative id is
    // therefore valid and must not be taken for "not found".
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // Both the bare state name and the full path match.
    const int h = Animator::StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

// ---------------------------------------------------------------------------------------------
// Life

void Animator::Awake() { AnimationSystem::Add(this); }

void Animator::OnEnable() {
    // The flag starts out true, so the first enable always builds fresh state. Later enables
    // restart only if OnDisable asked for it.
    if (restartOnEnable_) Restart();
    restartOnEnable_ = false;
}

void Animator::OnDisable() { restartOnEnable_ = !keepStateOnDisable_; }

void Animator::OnDestroy() { AnimationSystem::Remove(this); }

void Animator::SetRuntimeAnimatorController(RuntimeAnimatorController* controller) {
    controller_ = controller;
    // Restarts even when the same controller is set again.
    Restart();
}

const AnimatorController* Animator::machines() const {
    const RuntimeAnimatorController* c = controller_.Get();
    return c ? c->stateMachines() : nullptr;
}

void Animator::EnsureBuilt() const {
    // Compares state machines, not controllers, so a different controller that yields the same
    // machines does not cause a restart here. It is const because getters call it too; the members
    // it rebuilds are mutable.
    if (built_ != machines()) Restart();
}

void Animator::Restart() const {
    // Plays asked for before the restart still happen.
    std::vector<std::vector<PendingPlay>> pending;
    for (auto& l : layers_) pending.push_back(std::move(l.pending));
    built_ = machines();
    values_.clear();
    layers_.clear();
    if (!built_) return;
    for (const auto& p : built_->parameters()) {
        ParameterValue v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        // Only a Bool takes its default from the asset. A Trigger starts unset even if defaultBool
        // is true.
        v.b = p.type == AnimatorControllerParameterType::Bool && p.defaultBool;
        values_.push_back(v);
    }
    const auto& layers = built_->layers();
    layers_.resize(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        layers_[i].state = layers[i].defaultStateIndex;
        // The first layer starts at full weight, whatever weight the controller gives it.
        layers_[i].weight = i == 0 ? 1.0f : layers[i].defaultWeight;
        if (i < pending.size()) layers_[i].pending = std::move(pending[i]);
    }
}

// ---------------------------------------------------------------------------------------------
// Parameters

int Animator::Parameter(int id, std::string_view name, Kind kind) const {
    // The returned index is used on both the controller's parameters and values_, so the two must
    // match before the lookup.
    EnsureBuilt();
    if (!built_) {
        Debug::LogWarning("Animator is not playing an AnimatorController");
        return -1;
    }
    const int index = built_->FindParameter(id);
    if (index < 0) {
        Debug::LogWarning("Parameter '" + ParameterName(id, name) + "' does not exist.");
        return -1;
    }
    const auto type = built_->parameters()[static_cast<std::size_t>(index)].type;
    bool fits = false;
    switch (kind) {
        case Kind::Trigger:
        case Kind::ResetTrigger:
            fits = type == AnimatorControllerParameterType::Trigger;
            break;
        case Kind::Bool:
            // Bool access also fits triggers, so SetBool can raise or clear one and GetBool can
            // read it without consuming it.
            fits = type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
            break;
        case Kind::Float:
            fits = type == AnimatorControllerParameterType::Float;
            break;
        case Kind::Int:
            fits = type == AnimatorControllerParameterType::Int;
            break;
    }
    if (!fits) {
        Debug::LogWarning("Parameter type of '" + ParameterName(id, name) + "' does not match.");
        return -1;
    }
    return index;
}

// One float carries every kind of value: a bool arrives as 0 or 1, and the trigger kinds ignore
// it.
void Animator::SetValue(int id, std::string_view name, Kind kind, float value) {
    const int index = Parameter(id, name, kind);
    if (index < 0) return;
    ParameterValue& v = values_[static_cast<std::size_t>(index)];
    switch (kind) {
        case Kind::Trigger:
            v.b = true;
            break;
        case Kind::ResetTrigger:
            v.b = false;
            break;
        case Kind::Bool:
            v.b = value != 0.0f;
            break;
        case Kind::Float:
            v.f = value;
            break;
        case Kind::Int:
            v.i = static_cast<int>(value);
            break;
    }
}

float Animator::GetValue(int id, std::string_view name, Kind kind) const {
    const int index = Parameter(id, name, kind);
    // After the warning, a missing or mismatched parameter reads as 0, which the typed getters
    // turn into false or 0.
    if (index < 0) return 0.0f;
    const ParameterValue& v = values_[static_cast<std::size_t>(index)];
    switch (kind) {
        case Kind::Float:
            return v.f;
        case Kind::Int:
            return static_cast<float>(v.i);
        default:
            return v.b ? 1.0f : 0.0f;
    }
}

int Animator::parameterCount() const {
    const AnimatorController* m = machines();
    return m ? static_cast<int>(m->parameters().size()) : 0;
}

std::vector<AnimatorControllerParameter> Animator::parameters() const {
    const AnimatorController* m = machines();
    return m ? m->parameters() : std::vector<AnimatorControllerParameter>{};
}

// ---------------------------------------------------------------------------------------------
// Layers and states

int Animator::layerCount() const {
    const AnimatorController* m = machines();
    return m ? static_cast<int>(m->layers().size()) : 0;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    const AnimatorController* m = machines();
    return m ? m->FindLayer(layerName) : -1;
}

std::string_view Animator::GetLayerName(int layer) const {
    const AnimatorController* m = machines();
    if (!m || layer < 0 || layer >= layerCount()) return {};
    return m->layers()[static_cast<std::size_t>(layer)].name;
}

float Animator::GetLayerWeight(int layer) const {
    EnsureBuilt();
    // Without a controller layers_ is empty, so this range test covers that case as well.
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0.0f;
    return layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    EnsureBuilt();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        Debug::LogWarning("Animator.SetLayerWeight: layer " + std::to_string(layer) + " does not exist");
        return;
    }
    layers_[static_cast<std::size_t>(layer)].weight = weight;
}

bool Animator::HasState(int layer, int stateNameHash) const {
    const AnimatorController* m = machines();
    return m && m->FindState(layer, stateNameHash) >= 0;
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    EnsureBuilt();
    if (!built_) {
        Debug::LogWarning("Animator is not playing an AnimatorController");
        return;
    }
    int target = layer;
    if (layer < 0) {
        target = -1;
        // Layers are tried in index order and the first hit ends the loop: a state found in layers
        // 1 and 2 is played in layer 1.
        for (int i = 0; i < layerCount() && target < 0; ++i) {
            if (built_->FindState(i, stateNameHash) >= 0) target = i;
        }
    }
    const int state = built_->FindState(target, stateNameHash);
    if (state < 0) {
        Debug::LogWarning("Animator.GotoState: State could not be found");
        return;
    }
    // Only queued here. The state getters keep reporting the old state until the next Step, and
    // several plays queued for one layer are applied in order, so the last one decides.
    layers_[static_cast<std::size_t>(target)].pending.push_back({state, normalizedTime});
}

float Animator::ClipLength(const AnimatorState& state) const {
    const RuntimeAnimatorController* c = controller_.Get();
    const AnimationClip* clip = c ? c->Resolve(state.motion) : state.motion;
    // A state with no clip, or with one of no positive length, counts as one second long. This
    // keeps the divisions by length in Info and Step away from zero.
    return clip && clip->length() > 0.0f ? clip->length() : 1.0f;
}

float Animator::StateSpeed(const AnimatorState& state) const {
    const float multiplier =
        state.speedParameterIndex >= 0 ? values_[static_cast<std::size_t>(state.speedParameterIndex)].f : 1.0f;
    return state.speed * multiplier;
}

AnimatorStateInfo Animator::Info(int layer, int stateIndex, float time) const {
    AnimatorStateInfo info;
    // A state index below zero stands for "no state" and gives the default info.
    if (!built_ || stateIndex < 0) return info;
    const AnimatorState& s = built_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(stateIndex)];
    const RuntimeAnimatorController* c = controller_.Get();
    const AnimationClip* clip = c ? c->Resolve(s.motion) : s.motion;
    const float length = ClipLength(s);
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.nameHash;
    info.tagHash = s.tagHash;
    // Not wrapped: 3 seconds into a looping 2-second clip gives 1.5, meaning the second loop is
    // half done.
    info.normalizedTime = time / length;
    info.speed = s.speed;
    info.speedMultiplier = s.speedParameterIndex >= 0 ? values_[static_cast<std::size_t>(s.speedParameterIndex)].f : 1.0f;
    const float total = std::fabs(info.speed * info.speedMultiplier);
    // The reported length is in playing time: a 2-second clip at speed 0.5 reports 4 seconds. At a
    // total speed of zero the plain clip length is reported, which avoids dividing by zero.
    info.length = total > 0.0f ? length / total : length;
    info.loop = clip && clip->isLooping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    EnsureBuilt();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const LayerState& l = layers_[static_cast<std::size_t>(layer)];
    return Info(layer, l.state, l.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    EnsureBuilt();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const LayerState& l = layers_[static_cast<std::size_t>(layer)];
    return l.next < 0 ? AnimatorStateInfo{} : Info(layer, l.next, l.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    EnsureBuilt();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return false;
    return layers_[static_cast<std::size_t>(layer)].next >= 0;
}

// During a blend this is still the clip of the state being left, since state changes only once the
// blend completes.
AnimationClip* Animator::GetCurrentClip(int layer) const {
    EnsureBuilt();
    if (!built_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
    const AnimatorState& s =
        built_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(layers_[static_cast<std::size_t>(layer)].state)];
    const RuntimeAnimatorController* c = controller_.Get();
    return c ? c->Resolve(s.motion) : s.motion;
}

// ---------------------------------------------------------------------------------------------
// Stepping

bool Animator::StillRunning() const { return IsAlive() && isActiveAndEnabled() && built_ == machines(); }

bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    // Every condition must hold. An empty list passes, which is how a transition with only an exit
    // time gets through.
    for (const AnimatorCondition& c : t.conditions) {
        const auto& p = built_->parameters()[static_cast<std::size_t>(c.parameterIndex)];
        const ParameterValue& v = values_[static_cast<std::size_t>(c.parameterIndex)];
        bool ok = false;
        switch (p.type) {
            case AnimatorControllerParameterType::Bool:
            case AnimatorControllerParameterType::Trigger:
                // For bools and triggers, any mode other than IfNot asks for the value to be true.
                ok = c.mode == AnimatorConditionMode::IfNot ? !v.b : v.b;
                break;
            case AnimatorControllerParameterType::Float:
                ok = c.mode == AnimatorConditionMode::Greater ? v.f > c.threshold
                   : c.mode == AnimatorConditionMode::Less    ? v.f < c.threshold
                   : c.mode == AnimatorConditionMode::NotEqual ? v.f != c.threshold
                                                                : v.f == c.threshold;
                break;
            case AnimatorControllerParameterType::Int: {
                // The threshold loses its fraction before the comparison: with 2.7 it becomes 2,
                // so Greater already passes at 3 and Less fails at 2.
                const auto threshold = static_cast<int>(c.threshold);
                ok = c.mode == AnimatorConditionMode::Greater ? v.i > threshold
                   : c.mode == AnimatorConditionMode::Less    ? v.i < threshold
                   : c.mode == AnimatorConditionMode::NotEqual ? v.i != threshold
                                                                : v.i == threshold;
                break;
            }
        }
        if (!ok) return false;
    }
    return true;
}

// Called only for the transition that is taken. A trigger whose transition still waits, for
// instance for its exit time, stays set for later steps.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        if (built_->parameters()[static_cast<std::size_t>(c.parameterIndex)].type == AnimatorControllerParameterType::Trigger) {
            values_[static_cast<std::size_t>(c.parameterIndex)].b = false;
        }
    }
}

bool Animator::ExitTimeCrossed(const AnimatorStateTransition& t, float from, float to) const {
    // A state that stands still or plays backwards never reaches an exit time.
    if (to <= from) return false;
    // From 1 upwards the exit is a single point in unwrapped time: 2.5 is crossed once, halfway
    // through the third loop.
    if (t.exitTime >= 1.0f) return from < t.exitTime && t.exitTime <= to;
    // Below 1 the exit comes round once per loop: the first one after `from`.
    const float loops = from < t.exitTime ? 0.0f : std::floor(from - t.exitTime) + 1.0f;
    // With an exit time of 0.75, a step from 1.5 to 1.8 gives floor(0.75) + 1 = 1, so the exit
    // lies at 1.75 and is crossed. A step starting exactly at 1.75 looks for 2.75, so one exit is
    // not crossed twice.
    return t.exitTime + loops <= to;
}

void Animator::Transitions(int layerIndex, float fromNormalized, float toNormalized) {
    const AnimatorControllerLayer& layer = built_->layers()[static_cast<std::size_t>(layerIndex)];
    LayerState& l = layers_[static_cast<std::size_t>(layerIndex)];
    const bool blending = l.next >= 0;
    const AnimatorStateTransition* taken = nullptr;
    const auto consider = [&](const AnimatorStateTransition& t, bool anyState) {
        // The first transition that passes wins, so the order in the controller is the priority.
        if (taken) return;
        if (!t.hasExitTime && t.conditions.empty()) return;  // never valid, as in the editor
        const int destination = t.isExit ? layer.defaultStateIndex : t.destinationIndex;
        // "Self" is the state the layer is heading for: the blend's destination during a blend,
        // otherwise the current state.
        if (anyState && !t.canTransitionToSelf && destination == (blending ? l.next : l.state)) return;
        // The range belongs to the layer's current state, so during a blend the exit time is
        // measured on the state being left.
        if (t.hasExitTime && !ExitTimeCrossed(t, fromNormalized, toNormalized)) return;
        if (!ConditionsHold(t)) return;
        taken = &t;
    };
    // Any-state transitions go before the state's own, and they are the only ones that can
    // interrupt a blend.
    for (const auto& t : layer.anyStateTransitions) consider(t, true);
    if (!blending) {
        for (const auto& t : layer.states[static_cast<std::size_t>(l.state)].transitions) consider(t, false);
    }
    if (!taken) return;
    ConsumeTriggers(*taken);
    if (blending) {
        // A blend cut short: its destination becomes the source of the new one.
        l.state = l.next;
        l.time = l.nextTime;
        // The destination was already advanced during the blend and its entry events have had
        // their turn, so they must not fire again.
        l.fresh = false;
        l.next = -1;
    }
    const AnimatorState& source = layer.states[static_cast<std::size_t>(l.state)];
    const float sourceSpeed = std::fabs(StateSpeed(source));
    // How long the source takes at its present speed. A duration without hasFixedDuration is a
    // fraction of this: 0.25 of a 2-second clip at speed 2 is 0.25 seconds.
    const float sourceSeconds = sourceSpeed > 0.0f ? ClipLength(source) / sourceSpeed : ClipLength(source);
    const float duration = taken->hasFixedDuration ? taken->duration : taken->duration * sourceSeconds;
    const int destination = taken->isExit ? layer.defaultStateIndex : taken->destinationIndex;
    // The offset is a fraction of the destination's clip, unaffected by speed: 0.5 of a 1.2-second
    // clip starts at 0.6 seconds.
    const float start = taken->offset * ClipLength(layer.states[static_cast<std::size_t>(destination)]);
    // Without a duration the layer jumps at once. Marking it fresh lets an event exactly at the
    // start time fire in the next step.
    if (duration <= 0.0f) {
        l.state = destination;
        l.time = start;
        l.fresh = true;
        return;
    }
    // The source stays the current state while the blend runs. The destination starts moving in
    // the next Step, which also promotes it when the time is up.
    l.next = destination;
    l.nextTime = start;
    l.nextFresh = true;
    l.transitionElapsed = 0.0f;
    l.transitionDuration = duration;
}

bool Animator::Dispatch(const AnimationEvent& event, const AnimationClip& clip) {
    GameObject* go = gameObject();
    if (!go) return false;
    // The receiving method's parameter kind is not known here, so each parameter is offered in an
    // order where only a method of that kind (or one without a parameter) takes it: a float method
    // takes the float before the int is offered, a string method refuses both numbers.
    std::vector<MethodArg> args;
    if (!event.stringParameter.empty()) args.emplace_back(event.stringParameter);
    args.emplace_back(event.floatParameter);
    args.emplace_back(event.intParameter);
    // An empty string is still offered, but last, so that a string method is called even when the
    // event carries no text.
    if (event.stringParameter.empty()) args.emplace_back(event.stringParameter);
    bool received = false;
    // A copy of the list, because a called method may add or remove components while the loop
    // runs.
    const std::vector<Component*> receivers = go->components();
    for (Component* c : receivers) {
        if (!c->IsAlive() || !MethodRegistry::Has(c, event.functionName)) continue;
        // Set once the method exists, even if it then refuses every argument or throws, so the
        // error below is only about a missing method.
        received = true;
        try {
            for (const MethodArg& arg : args) {
                // The first accepted argument ends the offers, so a receiver is called once per
                // event.
                if (MethodRegistry::Call(c, event.functionName, arg)) break;
            }
        } catch (const std::exception& e) {
            // An exception is logged and the remaining receivers still get the event.
            Debug::LogError(std::string(e.what()) + "\n  in animation event " + event.functionName);
        }
        // The method may have destroyed or disabled this animator. False makes FireEvents, Advance
        // and Step return without touching the layers again.
        if (!StillRunning()) return false;
    }
    if (!received) {
        Debug::LogError("AnimationEvent '" + event.functionName + "' on animation '" + clip.name() +
                        "' has no receiver! Are you missing a component?");
    }
    return StillRunning();
}

bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool inclusive) {
    const auto& events = clip.events();
    // Playing backwards fires nothing. A step of no length fires only on entry, for events exactly
    // at the entry time.
    if (events.empty() || to < from || (to == from && !inclusive)) return true;
    const float length = clip.length();
    // The range excludes its start and includes its end, so an event at 0.5 fires in the step from
    // 0 to 0.5 and not again in the one from 0.5 to 1. Only a freshly entered state includes the
    // start.
    const auto due = [&](float t) { return (inclusive ? t >= from : t > from) && t <= to; };
    // Without looping each event has one moment in the unwrapped time. A length of zero must also
    // go this way, as the code below divides by it.
    if (!clip.isLooping() || length <= 0.0f) {
        for (const AnimationEvent& e : events) {
            if (due(e.time) && !Dispatch(e, clip)) return false;
        }
        return true;
    }
    // Each loop shifts the events by one length. For a 1.2-second clip with an event at 0.5, a
    // step from 1.0 to 1.8 covers loops 0 and 1: 0.5 has passed, but 0.5 + 1.2 = 1.7 is due.
    const int firstLoop = static_cast<int>(std::floor(from / length));
    const int lastLoop = std::min(static_cast<int>(std::floor(to / length)), firstLoop + kMaxLoopsPerStep);
    for (int k = firstLoop; k <= lastLoop; ++k) {
        for (const AnimationEvent& e : events) {
            if (due(e.time + static_cast<float>(k) * length) && !Dispatch(e, clip)) return false;
        }
    }
    return true;
}

bool Animator::Advance(int layer, int stateIndex, float& time, bool& fresh, float delta) {
    const AnimatorState& s = built_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(stateIndex)];
    const float from = time;
    // time and fresh refer to the layer's own fields and are updated before any event fires, so a
    // handler that asks for the state info sees the time after this step.
    time += delta * StateSpeed(s);
    const bool inclusive = fresh;
    fresh = false;
    const RuntimeAnimatorController* c = controller_.Get();
    const AnimationClip* clip = c ? c->Resolve(s.motion) : s.motion;
    // A state without a clip still moves on in time, so its exit times and transitions work.
    if (!clip) return true;
    return FireEvents(*clip, from, time, inclusive);
}

void Animator::Step(float deltaTime) {
    EnsureBuilt();
    if (!built_) return;
    const float delta = deltaTime * speed_;
    for (int li = 0; li < static_cast<int>(layers_.size()); ++li) {
        LayerState& l = layers_[static_cast<std::size_t>(li)];
        const AnimatorControllerLayer& layer = built_->layers()[static_cast<std::size_t>(li)];
        std::vector<PendingPlay> pending;
        // The queue is emptied before any event fires, so a Play that a handler makes on this
        // layer waits for the next step.
        pending.swap(l.pending);
        for (const PendingPlay& p : pending) {
            // A layer in the middle of a blend does not count as playing the state, so playing its
            // source again cancels the blend and starts that state over.
            const bool same = p.state == l.state && l.next < 0;
            if (p.normalizedTime == kKeepTime && same) continue;
            const float normalized = p.normalizedTime == kKeepTime ? 0.0f : p.normalizedTime;
            l.state = p.state;
            // The normalized time becomes seconds: 0.5 of a 1.2-second clip starts at 0.6.
            l.time = normalized * ClipLength(layer.states[static_cast<std::size_t>(p.state)]);
            l.fresh = true;
            l.next = -1;
        }
        // Measured once, after the queued plays, so both ends of the normalized range use the same
        // length even if a handler changes the clip.
        const float length = ClipLength(layer.states[static_cast<std::size_t>(l.state)]);
        const float fromNormalized = l.time / length;
        const int state = l.state;
        if (!Advance(li, state, l.time, l.fresh, delta)) return;
        LayerState& after = layers_[static_cast<std::size_t>(li)];
        const float toNormalized = after.time / length;
        if (after.next >= 0) {
            if (!Advance(li, after.next, after.nextTime, after.nextFresh, delta)) return;
            LayerState& blended = layers_[static_cast<std::size_t>(li)];
            // The absolute value lets a blend finish under a negative animator speed too. With a
            // duration of 0.25 and steps of 0.1 it ends in the third step.
            blended.transitionElapsed += std::fabs(delta);
            if (blended.transitionElapsed >= blended.transitionDuration) {
                // The destination takes over at the time it reached while blending, so its clip
                // runs on without a jump.
                blended.state = blended.next;
                blended.time = blended.nextTime;
                blended.fresh = false;
                blended.next = -1;
                continue;  // the new state's own transitions are looked at from the next step
            }
        }
        // The range was measured on this state and would mean nothing for another one.
        if (layers_[static_cast<std::size_t>(li)].state == state) Transitions(li, fromNormalized, toNormalized);
    }
}

}  // namespace engine
