/*
 * Steps running tween cases in three phases, one for each frame callback of the scheduler
 * component. AddTween gives a case the next free slot, and a float case also gets a compact record
 * that RunPass steps in its place. Killing only queues a case; RemoveKilled empties its slot after
 * the walk, and Reorganize closes the holes before the next walk or insertion. The phases are
 * file-level state, so cases can be started before a scheduler exists, but they advance only while
 * one receives frame callbacks.
 */
#include "game/Modules/Tween/Tween.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Registration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"

namespace Vornay {

ENGINE_COMPONENT(Tween);

namespace {

// PhaseOf uses the integer value of an UpdateMethod as the index, so this order must follow the
// enumeration.
Tween::Phase phases[3] = {Tween::Phase("update"), Tween::Phase("fixed"), Tween::Phase("late")};

// Cases dropped by DestroyObject from inside a pass are kept here until no pass runs, because one
// of them may be the case whose step is on the stack.
std::vector<std::shared_ptr<TweenCase>> releasedDuringPass;

bool AnyPassRunning() {
    return phases[0].running || phases[1].running || phases[2].running;
}

// Empties a record that no case owns; the callback's captures are destroyed last, since their
// destructors may start or drop cases.
void ClearRecord(TweenFloatRecord& record) {
    std::function<void(float)> callback;
    callback.swap(record.callback);
    record = TweenFloatRecord{};
}

// Progress gained by one step. A duration of 0 or less (or NaN) completes in the first pass in
// which time advances.
float ProgressStep(float step, float duration) {
    // The negated comparison also catches NaN. With a duration of 0.5, a step of 0.02 adds 0.04,
    // while a step of 2 gives 4 and is capped at 1.
    if (!(duration > 0.0f)) return step > 0.0f ? 1.0f : 0.0f;
    return std::min(step / duration, 1.0f);
}

void DropSlot(std::shared_ptr<TweenCase>& slot) {
    if (AnyPassRunning()) {
        releasedDuringPass.push_back(std::move(slot));
    }
    slot.reset();
}

}  // namespace

engine::Ref<Tween> Tween::instance;
std::shared_ptr<TweenCaseCollection> Tween::activeTweenCaseCollection;
bool Tween::isActiveTweenCaseCollectionEnabled = false;

// The initializer runs once during static initialization and adds ResetAll to the engine's reset
// event.
const bool Tween::resetHookRegistered = [] {
    engine::Engine::onReset().Add([] { Tween::ResetAll(); });
    return true;
}();

void Tween::Awake() {
    // The first component to wake keeps the role; the frame callbacks of a later one return early
    // because instance is not that component.
    if (instance) return;
    instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void Tween::FixedUpdate() {
    if (instance.Get() != this) return;
    RunPass(phases[1], engine::Time::fixedDeltaTime(), engine::Time::fixedUnscaledDeltaTime());
}

void Tween::Update() {
    if (instance.Get() != this) return;
    RunPass(phases[0], engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
}

void Tween::LateUpdate() {
    if (instance.Get() != this) return;
    RunPass(phases[2], engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
}

// Each phase gets the largest of the requested capacity, the occupied range and 0. A request for
// 10 while slot 14 is the highest in use gives 15 slots.
void Tween::Initialise(int tweensUpdateCount, int tweensPhysicsStepCount, int tweensAfterFrameCount, bool systemLogs_) {
    const int capacities[3] = {tweensUpdateCount, tweensPhysicsStepCount, tweensAfterFrameCount};
    for (int i = 0; i < 3; ++i) {
        Phase& phase = phases[i];
        // Cases started before the scheduler existed keep their slots.
        const int length = std::max({capacities[i], phase.maxActiveLookupID + 1, 0});
        ResizeSlots(phase, static_cast<std::size_t>(length));
    }
    systemLogs = systemLogs_;
}

Tween::Phase* Tween::PhaseOf(UpdateMethod phase) {
    const int index = static_cast<int>(phase);
    if (index < 0 || index > 2) return nullptr;
    return &phases[index];
}

const Tween::Phase* Tween::GetPhase(UpdateMethod phase) { return PhaseOf(phase); }

// A length of 300 needs one chunk of records and 513 needs two. The length must cover the occupied
// slots, since shrinking drops what lies beyond.
void Tween::ResizeSlots(Phase& phase, std::size_t length) {
    phase.tweens.resize(length);
    // Chunks are only ever added: a pass may be walking them.
    constexpr std::size_t kChunkLength = std::size_t{1} << kRecordChunkShift;
    while (phase.floatRecords.size() * kChunkLength < length) {
        phase.floatRecords.push_back(std::make_unique<TweenFloatRecord[]>(kChunkLength));
    }
}

// The high bits pick the chunk and the low nine bits the place in it: slot 1000 is chunk 1, place
// 488. The range is not checked.
TweenFloatRecord& Tween::RecordAt(Phase& phase, int slot) {
    return phase.floatRecords[static_cast<std::size_t>(slot >> kRecordChunkShift)][slot & kRecordChunkMask];
}

// Copies a float case into the record beside its slot. The static cast below depends on AddTween
// having tested isFloatCase.
void Tween::AttachFloatRecord(Phase& phase, int slot, TweenCase& tweenCase) {
    TweenFloatRecord* record = &RecordAt(phase, slot);
    // A record released during this pass may still hold the running callback: the case then runs
    // from its own fields.
    if (record->callback) return;
    auto& source = static_cast<SystemTweenCases::Float&>(tweenCase);
    record->owner = &tweenCase;
    record->callback.swap(source.callback);
    record->state = tweenCase.state;
    record->SetDuration(tweenCase.duration);
    record->startValue = source.startValue;
    record->resultValue = source.resultValue;
    record->Set(TweenFloatRecord::NoCallback, !record->callback);
    record->Set(TweenFloatRecord::Completed, tweenCase.isCompleted);
    record->Set(TweenFloatRecord::Active, tweenCase.isActive);
    record->Set(TweenFloatRecord::Paused, tweenCase.isPaused);
    record->Set(TweenFloatRecord::Unscaled, tweenCase.isUnscaled);
    // The two refresh calls write through floatRecord and do nothing while it is null, so the
    // pointer is set first.
    tweenCase.floatRecord = record;
    tweenCase.RefreshRecordDelay();
    tweenCase.RefreshRecordEasing();
}

void Tween::DetachFloatRecord(TweenCase& tweenCase) {
    TweenFloatRecord* record = tweenCase.floatRecord;
    if (!record) return;
    // RunPass advances progress and completion in the record alone, so both are copied back for
    // holders that keep the case. The pause and active flags are already current in the case.
    tweenCase.state = record->state;
    tweenCase.isCompleted = record->Has(TweenFloatRecord::Completed);
    tweenCase.floatRecord = nullptr;
    record->owner = nullptr;
    // With the flags cleared, RunPass's test after the callback fails and does not follow the
    // owner pointer, now null.
    record->flags = 0;
    Phase* phase = PhaseOf(tweenCase.updateMethod);
    if (phase && phase->running) {
        phase->recordsReleasedDuringPass.push_back(record);
    } else {
        ClearRecord(*record);
    }
}

void Tween::ReleaseRecordsOfPass(Phase& phase) {
    for (TweenFloatRecord* record : phase.recordsReleasedDuringPass) {
        // AttachFloatRecord can reuse a parked record whose callback is empty during the same
        // pass; it then has an owner and must keep its values.
        if (!record->owner) ClearRecord(*record);
    }
    phase.recordsReleasedDuringPass.clear();
}

void Tween::AddTween(const std::shared_ptr<TweenCase>& tweenCase, UpdateMethod method) {
    if (!tweenCase) return;
    if (Phase* phase = PhaseOf(method)) {
        if (phase->tweensCount >= static_cast<int>(phase->tweens.size())) {
            ResizeSlots(*phase, phase->tweens.size() + kGrowthStep);
            engine::Debug::LogWarning(std::string("[Tween]: The amount of the tweens (") + phase->name +
                                      ") was adjusted. Current size - " + std::to_string(phase->tweens.size()) +
                                      ". Change the default amount to prevent performance leak!");
        }
        // The count equals the first free slot only when there are no holes. With slot 1 of four
        // emptied the count is 3, yet slot 3 stays occupied until the sweep closes the gap.
        if (phase->requiresActiveReorganization) Reorganize(*phase);
        const int slot = phase->tweensCount;
        tweenCase->isActive = true;
        tweenCase->activeID = slot;
        phase->maxActiveLookupID = slot;
        phase->tweens[static_cast<std::size_t>(slot)] = tweenCase;
        if (tweenCase->isFloatCase) AttachFloatRecord(*phase, slot, *tweenCase);
        phase->hasActiveTweens = true;
        ++phase->tweensCount;
    }
    if (isActiveTweenCaseCollectionEnabled && activeTweenCaseCollection) activeTweenCaseCollection->AddTween(tweenCase);
}

void Tween::QueueRemoval(TweenCase* tweenCase) {
    if (Phase* phase = PhaseOf(tweenCase->updateMethod)) phase->killingTweens.push_back(tweenCase);
}

// Walks the occupied slots once. Cases with a record take the first half of the loop body; the
// others, including float cases that got no record, are stepped through their own fields. Kills
// are only queued during the walk.
void Tween::RunPass(Phase& phase, float scaledStep, float unscaledStep) {
    // A pass started from inside a pass of the same phase would step its cases twice and could move
    // the records under the running one: it is not run.
    if (phase.running) return;
    ++phase.framesCount;
    if (!phase.hasActiveTweens) return;
    if (phase.requiresActiveReorganization) Reorganize(phase);

    const bool timeStopped = engine::Time::timeScale() == 0.0f;
    // While time stands still no record takes the common step (no flags match this).
    const std::uint8_t commonStep = timeStopped ? 0xFF : TweenFloatRecord::Active;
    phase.running = true;
    // The count is re-read every step: a case started during the pass is stepped in it too. The
    // slots and their records always cover the count.
    TweenFloatRecord* chunk = nullptr;
    for (int i = 0; i < phase.tweensCount; ++i) {
        // The pointer is fetched at slots 0, 512, 1024 and so on. Between them it survives a
        // growing chunk vector, because reallocation moves only the owning pointers.
        if ((i & kRecordChunkMask) == 0) chunk = phase.floatRecords[static_cast<std::size_t>(i >> kRecordChunkShift)].get();
        if (TweenFloatRecord* r = chunk + (i & kRecordChunkMask); r->owner) {
            // The step below, read from the record alone.
            try {
                // One comparison requires the active flag and excludes the other masked flags. The
                // branch relies on it, since it uses the scaled step, the raw progress and the
                // callback without further tests.
                if ((r->flags & TweenFloatRecord::kCommonStepMask) == commonStep) [[likely]] {
                    r->state += std::min(scaledStep / r->duration, 1.0f);
                    if (r->state >= 1.0f) r->Set(TweenFloatRecord::Completed, true);
                    r->callback(r->startValue + (r->resultValue - r->startValue) * r->state);
                } else {
                    const std::uint8_t flags = r->flags;
                    if ((flags & (TweenFloatRecord::Active | TweenFloatRecord::Paused)) != TweenFloatRecord::Active) {
                        continue;
                    }
                    const bool unscaled = (flags & TweenFloatRecord::Unscaled) != 0;
                    if (!unscaled && timeStopped) continue;
                    const float step = unscaled ? unscaledStep : scaledStep;

                    TweenCase* c = r->owner;
                    if (flags & TweenFloatRecord::Delayed) {
                        // A pass spent on the delay adds no progress, and its surplus is lost.
                        // With a delay of 0.1 and steps of 0.03 the counter reaches 0.12 in the
                        // fourth pass, and progress starts in the fifth.
                        c->currentDelay += step;
                        c->RefreshRecordDelay();
                    } else {
                        r->state += ProgressStep(step, r->duration);
                        if (r->state >= 1.0f) r->Set(TweenFloatRecord::Completed, true);
                        if (r->callback) {
                            const float p = (flags & TweenFloatRecord::Eased) ? c->Interpolate(r->state) : r->state;
                            r->callback(r->startValue + (r->resultValue - r->startValue) * p);
                        }
                    }
                }

                // A case killed during its own step does not complete; a released record is inactive.
                constexpr std::uint8_t kFinished = TweenFloatRecord::Completed | TweenFloatRecord::Active;
                // Delayed records reach this test too, so a case marked by Complete during its
                // delay finishes without waiting it out.
                if ((r->flags & kFinished) == kFinished) [[unlikely]] Finish(*r->owner);
            } catch (...) {
                engine::detail::ReportCallbackException("tween case", std::current_exception());
                // The owner is read again because the callback may have dropped the case before it
                // threw.
                if (TweenCase* c = r->owner) c->KillCase();
            }
            continue;
        }

        TweenCase* c = phase.tweens[static_cast<std::size_t>(i)].get();
        if (!c) continue;
        // A failing case is reported and killed while the walk goes on. If the exception escaped,
        // running would stay true and later passes of the phase would be refused.
        try {
            // Validation comes before the pause test, so a paused case that fails it is killed as
            // well.
            if (c->needsValidation && !c->Validate()) {
                c->KillCase();
                continue;
            }
            if (!c->isActive || c->isPaused) continue;

            float step = unscaledStep;
            if (!c->isUnscaled) {
                if (timeStopped) continue;
                step = scaledStep;
            }

            if (c->delay > 0.0f && c->delay > c->currentDelay) {
                c->currentDelay += step;
            } else {
                c->state += ProgressStep(step, c->duration);
                if (c->state >= 1.0f) c->isCompleted = true;
                c->Invoke(step);
            }

            // A case killed during its own step does not complete.
            if (c->isCompleted && c->isActive) Finish(*c);
        } catch (...) {
            engine::detail::ReportCallbackException("tween case", std::current_exception());
            c->KillCase();
        }
    }
    // Cleared before the removals so that RemoveKilled empties this phase's records directly
    // instead of parking them.
    phase.running = false;

    RemoveKilled(phase);
    ReleaseRecordsOfPass(phase);
    if (!AnyPassRunning()) releasedDuringPass.clear();
}

// Listeners run while the case still holds its slot; KillCase comes last and queues it for
// removal. If a listener has already killed the case, that last call does nothing.
void Tween::Finish(TweenCase& tweenCase) {
    tweenCase.DefaultComplete();
    if (!tweenCase.tweenCompleted.Empty()) tweenCase.tweenCompleted.Invoke();
    tweenCase.KillCase();
}

void Tween::RemoveKilled(Phase& phase) {
    auto& killing = phase.killingTweens;
    for (auto it = killing.rbegin(); it != killing.rend(); ++it) {
        TweenCase* c = *it;
        const int slot = c->activeID;
        // Only the slot that still holds this very case is emptied.
        if (slot < 0 || slot >= static_cast<int>(phase.tweens.size()) ||
            phase.tweens[static_cast<std::size_t>(slot)].get() != c) {
            continue;
        }
        c->activeID = -1;
        // A removed case never completes again; dropping its listeners also frees groups and
        // captures that point back at it.
        c->tweenCompleted.Clear();
        phase.requiresActiveReorganization = true;
        // Keeps the lowest emptied slot: removing slots 7, 3 and 5 leaves 3, where the next sweep
        // starts.
        if (phase.reorganizeFromID == -1 || phase.reorganizeFromID > slot) phase.reorganizeFromID = slot;
        --phase.tweensCount;
        phase.hasActiveTweens = phase.tweensCount > 0;
        DetachFloatRecord(*c);
        DropSlot(phase.tweens[static_cast<std::size_t>(slot)]);
    }
    killing.clear();
}

// Closes holes while keeping the order. With cases A, C and E in slots 0, 2 and 4, the sweep
// starts at 1 and moves C there; the empty slot 3 raises gap to 2, so E goes to 2. The highest
// used slot is then 2, matching a count of 3.
void Tween::Reorganize(Phase& phase) {
    if (phase.tweensCount <= 0) {
        phase.reorganizeFromID = -1;
        phase.maxActiveLookupID = -1;
    } else if (phase.reorganizeFromID == phase.maxActiveLookupID) {
        // The lowest emptied slot is also the highest used one, so no case lies beyond it to move.
        --phase.maxActiveLookupID;
        phase.reorganizeFromID = -1;
    } else {
        const int oldMax = phase.maxActiveLookupID;
        phase.maxActiveLookupID = phase.reorganizeFromID - 1;
        int gap = 1;
        for (int i = phase.reorganizeFromID + 1; i <= oldMax; ++i) {
            auto& slot = phase.tweens[static_cast<std::size_t>(i)];
            if (slot) {
                const int target = i - gap;
                slot->activeID = target;
                phase.maxActiveLookupID = target;
                phase.tweens[static_cast<std::size_t>(target)] = std::move(slot);
                slot.reset();
                // Never during the phase's own pass, so no moved callback is running.
                TweenFloatRecord& from = RecordAt(phase, i);
                if (TweenCase* owner = from.owner) {
                    TweenFloatRecord& to = RecordAt(phase, target);
                    to = std::move(from);
                    from = TweenFloatRecord{};
                    // The case writes pause, kill and duration changes through this pointer, so it
                    // must follow the record.
                    owner->floatRecord = &to;
                }
            } else {
                ++gap;
            }
        }
        phase.reorganizeFromID = -1;
    }
    phase.requiresActiveReorganization = false;
}

// After the sweep the first tweensCount slots hold the cases. An action must leave the slots
// alone; KillCase does, because it only queues.
void Tween::ForEachLive(Phase& phase, void (*action)(TweenCase&)) {
    if (phase.requiresActiveReorganization) Reorganize(phase);
    for (int i = 0; i < phase.tweensCount; ++i) {
        if (TweenCase* c = phase.tweens[static_cast<std::size_t>(i)].get()) action(*c);
    }
}

void Tween::Pause(UpdateMethod tweenType) {
    if (Phase* phase = PhaseOf(tweenType)) ForEachLive(*phase, [](TweenCase& c) { c.SetPausedFlag(true); });
}

void Tween::Resume(UpdateMethod tweenType) {
    if (Phase* phase = PhaseOf(tweenType)) ForEachLive(*phase, [](TweenCase& c) { c.SetPausedFlag(false); });
}

// The cases turn inactive at once but keep their slots until a pass of the phase ends.
void Tween::Remove(UpdateMethod tweenType) {
    if (Phase* phase = PhaseOf(tweenType)) ForEachLive(*phase, [](TweenCase& c) { c.KillCase(); });
}

void Tween::PauseAll() {
    for (auto m : {UpdateMethod::PerFrame, UpdateMethod::PhysicsStep, UpdateMethod::AfterFrame}) Pause(m);
}

void Tween::ResumeAll() {
    for (auto m : {UpdateMethod::PerFrame, UpdateMethod::PhysicsStep, UpdateMethod::AfterFrame}) Resume(m);
}

void Tween::RemoveAll() {
    for (auto m : {UpdateMethod::PerFrame, UpdateMethod::PhysicsStep, UpdateMethod::AfterFrame}) Remove(m);
}

// Empties the slots directly rather than through KillCase, so nothing waits for the next pass. It
// walks the full capacity, since unswept holes can leave cases beyond the count. Listeners are
// dropped without being called.
void Tween::DestroyObject() {
    if (Tween* scheduler = instance.Get()) scheduler->StopAllCoroutines();
    for (Phase& phase : phases) {
        for (auto& slot : phase.tweens) {
            if (!slot) continue;
            slot->isActive = false;
            slot->isKilling = true;
            slot->activeID = -1;
            slot->tweenCompleted.Clear();
            DetachFloatRecord(*slot);
            DropSlot(slot);
        }
        // A pass walking this phase re-reads the count and stops after the current step, unless
        // new cases have been started by then.
        phase.tweensCount = 0;
        phase.hasActiveTweens = false;
        phase.requiresActiveReorganization = false;
        phase.reorganizeFromID = -1;
        phase.maxActiveLookupID = -1;
        // The list holds raw pointers to cases whose slots were just emptied, so it must not
        // outlive them.
        phase.killingTweens.clear();
    }
}

// Unlike DestroyObject, this also gives back the slot storage, so the next case started grows its
// phase from 0 to 50 slots unless Initialise provides some first.
void Tween::ResetAll() {
    DestroyObject();
    for (Phase& phase : phases) {
        phase.framesCount = 0;
        phase.tweens.clear();
        phase.tweens.shrink_to_fit();
        // A running pass may still be walking the records.
        if (!phase.running) {
            ReleaseRecordsOfPass(phase);
            phase.floatRecords.clear();
            phase.floatRecords.shrink_to_fit();
        }
    }
    releasedDuringPass.clear();
    instance.Reset();
    activeTweenCaseCollection.reset();
    isActiveTweenCaseCollectionEnabled = false;
}

std::shared_ptr<TweenCase> Tween::DelayedCall(float delay, SimpleCallback callback, bool unscaledTime,
                                              UpdateMethod tweenType) {
    if (delay <= 0.0f) {
        if (callback) callback();
        return nullptr;
    }
    auto tweenCase = std::make_shared<SystemTweenCases::Default>();
    tweenCase->SetUnscaledMode(unscaledTime);
    // The wait is stored as the duration, so its end is the case's completion. For a delay of 0.05
    // and steps of 0.02, progress goes 0.4, 0.8, 1.2 and the callback runs in the third pass.
    tweenCase->SetDuration(delay);
    tweenCase->OnComplete(std::move(callback));
    tweenCase->SetUpdateMethod(tweenType);
    return tweenCase->StartTween();
}

std::shared_ptr<TweenCase> Tween::NextFrame(SimpleCallback callback, int framesOffset, bool unscaledTime,
                                            UpdateMethod updateMethod) {
    if (!PhaseOf(updateMethod)) return nullptr;
    auto tweenCase = std::make_shared<SystemTweenCases::NextFrameCase>(std::move(callback), framesOffset);
    tweenCase->SetUnscaledMode(unscaledTime);
    tweenCase->SetDuration(SystemTweenCases::kEndless);
    tweenCase->SetUpdateMethod(updateMethod);
    return tweenCase->StartTween();
}

std::shared_ptr<TweenCase> Tween::DoFloat(float startValue, float resultValue, float time, TweenFloatCallback callback,
                                          float delay, bool unscaledTime, UpdateMethod tweenType) {
    auto tweenCase = std::make_shared<SystemTweenCases::Float>(startValue, resultValue, std::move(callback));
    tweenCase->SetUnscaledMode(unscaledTime);
    tweenCase->SetDuration(time);
    tweenCase->SetDelay(delay);
    tweenCase->SetUpdateMethod(tweenType);
    // From here the update method is fixed, while delay, duration and easing can still be changed
    // on the returned case, because their setters also update the record.
    return tweenCase->StartTween();
}

std::shared_ptr<TweenCase> Tween::DoColor(engine::Color startValue, engine::Color resultValue, float time,
                                          TweenColorCallback callback, bool unscaledTime, UpdateMethod tweenType) {
    auto tweenCase = std::make_shared<SystemTweenCases::ColorCase>(startValue, resultValue, std::move(callback));
    tweenCase->SetUnscaledMode(unscaledTime);
    tweenCase->SetUpdateMethod(tweenType);
    tweenCase->SetDuration(time);
    return tweenCase->StartTween();
}

std::shared_ptr<TweenCase> Tween::DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime,
                                                     UpdateMethod tweenType) {
    auto tweenCase = std::make_shared<SystemTweenCases::Condition>(std::move(callback));
    tweenCase->SetUnscaledMode(unscaledTime);
    tweenCase->SetDuration(SystemTweenCases::kEndless);
    tweenCase->SetUpdateMethod(tweenType);
    return tweenCase->StartTween();
}

engine::Coroutine Tween::InvokeCoroutine(engine::Routine enumerator) {
    if (Tween* scheduler = instance.Get()) return scheduler->StartCoroutine(std::move(enumerator));
    return engine::Routines::Start(std::move(enumerator), nullptr);
}

void Tween::StopCustomCoroutine(const engine::Coroutine& routine) { engine::Routines::Stop(routine); }

std::shared_ptr<TweenCaseCollection> Tween::BeginTweenCaseCollection() {
    if (isActiveTweenCaseCollectionEnabled) {
        engine::Debug::LogError("[Tween]: A tween case collection is already open! Call EndTweenCaseCollection first.");
        return nullptr;
    }
    isActiveTweenCaseCollectionEnabled = true;
    activeTweenCaseCollection = std::make_shared<TweenCaseCollection>();
    return activeTweenCaseCollection;
}

void Tween::EndTweenCaseCollection() {
    isActiveTweenCaseCollectionEnabled = false;
    // Drops only the scheduler's reference; the group lives on with whoever kept the pointer
    // returned by BeginTweenCaseCollection.
    activeTweenCaseCollection.reset();
}

}  // namespace Vornay
