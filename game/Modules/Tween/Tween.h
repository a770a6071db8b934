#pragma once
// The tween scheduler: three independent phases of running cases, stepped by the three frame
// callbacks of one component (physics step, frame, after frame), plus the utility entry points
// built on them. Main thread only.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "game/Modules/Tween/Cases/SystemTweenCases.h"
#include "game/Modules/Tween/TweenCase.h"
#include "game/Modules/Tween/TweenCaseCollection.h"
#include "game/Modules/Tween/UpdateMethod.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class Tween : public engine::Behaviour {
public:
    // The slots of one phase. Finished cases are removed at the end of the pass that finished
    // them; the holes are closed by one order-preserving sweep just before the next walk or
    // insertion, so an idle phase costs one test per pass.
    struct Phase {
        explicit Phase(const char* name_) : name(name_) {}
        const char* name;                                // "update", "fixed", "late" in warnings
        int framesCount = 0;                             // passes run so far, idle ones included
        std::vector<std::shared_ptr<TweenCase>> tweens;  // the slots; the length is the capacity
        // Beside each slot, the record for a float case in it, in chunks that never move: a
        // record whose callback is running stays where it is whatever the callback starts.
        std::vector<std::unique_ptr<TweenFloatRecord[]>> floatRecords;
        int tweensCount = 0;                             // started, not yet removed cases
        bool hasActiveTweens = false;
        bool requiresActiveReorganization = false;
        int reorganizeFromID = -1;   // lowest slot emptied since the last sweep
        int maxActiveLookupID = -1;  // highest slot that may hold a case
        // Killed since the last end of pass; their slots keep them alive until they are removed.
        std::vector<TweenCase*> killingTweens;
        bool running = false;  // a pass of this phase is on the stack
        // Records released while the phase's pass runs: one of their callbacks may be running.
        std::vector<TweenFloatRecord*> recordsReleasedDuringPass;
    };

    static constexpr int kGrowthStep = 50;
    static constexpr int kRecordChunkShift = 9;  // 512 records a chunk
    static constexpr int kRecordChunkMask = (1 << kRecordChunkShift) - 1;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    // Creates the three phases' slots with these capacities.
    void Initialise(int tweensUpdateCount, int tweensPhysicsStepCount, int tweensAfterFrameCount, bool systemLogs);

    // The first scheduler component created; null when none lives.
    [[nodiscard]] static Tween* Instance() { return instance.Get(); }
    [[nodiscard]] bool SystemLogs() const { return systemLogs; }

    // Called by TweenCase::StartTween. A phase outside the enumeration only joins the open group.
    static void AddTween(const std::shared_ptr<TweenCase>& tweenCase, UpdateMethod phase);

    // Calls back once after `delay` seconds; a delay of 0 or less calls back at once and returns
    // no case.
    static std::shared_ptr<TweenCase> DelayedCall(float delay, SimpleCallback callback, bool unscaledTime = false,
                                                  UpdateMethod tweenType = UpdateMethod::PerFrame);
    // Calls back when the phase has run `framesOffset` more passes. No case for an unknown phase.
    static std::shared_ptr<TweenCase> NextFrame(SimpleCallback callback, int framesOffset = 1,
                                                bool unscaledTime = false,
                                                UpdateMethod updateMethod = UpdateMethod::PerFrame);
    static std::shared_ptr<TweenCase> DoFloat(float startValue, float resultValue, float time,
                                              TweenFloatCallback callback, float delay = 0.0f,
                                              bool unscaledTime = false,
                                              UpdateMethod tweenType = UpdateMethod::PerFrame);
    static std::shared_ptr<TweenCase> DoColor(engine::Color startValue, engine::Color resultValue, float time,
                                              TweenColorCallback callback, bool unscaledTime = false,
                                              UpdateMethod tweenType = UpdateMethod::PerFrame);
    // The callback runs every pass with the case and calls Complete() on it when its condition holds.
    static std::shared_ptr<TweenCase> DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime = false,
                                                         UpdateMethod tweenType = UpdateMethod::PerFrame);

    // Runs a routine hosted by the scheduler component, so plain classes can run routines. Without
    // a scheduler the routine is engine-owned.
    static engine::Coroutine InvokeCoroutine(engine::Routine enumerator);
    static void StopCustomCoroutine(const engine::Coroutine& routine);

    // Every case started until EndTweenCaseCollection joins the group. A second Begin while a group
    // is open is refused (error log, null).
    static std::shared_ptr<TweenCaseCollection> BeginTweenCaseCollection();
    static void EndTweenCaseCollection();

    static void Pause(UpdateMethod tweenType);
    static void Resume(UpdateMethod tweenType);
    static void Remove(UpdateMethod tweenType);
    static void PauseAll();
    static void ResumeAll();
    static void RemoveAll();

    // Stops the scheduler's routines and empties all three phases; the dropped cases read as killed.
    static void DestroyObject();

    // Read access for diagnostics and tests; null for an unknown phase.
    [[nodiscard]] static const Phase* GetPhase(UpdateMethod phase);

private:
    friend class TweenCase;
    static void QueueRemoval(TweenCase* tweenCase);
    static Phase* PhaseOf(UpdateMethod phase);
    static void RunPass(Phase& phase, float scaledStep, float unscaledStep);
    static void Finish(TweenCase& tweenCase);
    static void ResizeSlots(Phase& phase, std::size_t length);
    static TweenFloatRecord& RecordAt(Phase& phase, int slot);
    static void AttachFloatRecord(Phase& phase, int slot, TweenCase& tweenCase);
    static void DetachFloatRecord(TweenCase& tweenCase);
    static void ReleaseRecordsOfPass(Phase& phase);
    static void Reorganize(Phase& phase);
    static void RemoveKilled(Phase& phase);
    static void ForEachLive(Phase& phase, void (*action)(TweenCase&));
    static void ResetAll();

    static engine::Ref<Tween> instance;
    static std::shared_ptr<TweenCaseCollection> activeTweenCaseCollection;
    static bool isActiveTweenCaseCollectionEnabled;
    // Empties the phases and forgets the instance when the world is torn down (tests).
    static const bool resetHookRegistered;

    bool systemLogs = false;
};

}  // namespace Vornay
