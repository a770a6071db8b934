/*
 * Runs one state at a time from a map of cases. StartMachine enters startState; Update gives the
 * current state its frame and then tries its Independent transitions, while a finish event from
 * the state tries the OnFinish ones. Both paths take the first test that passes and go through
 * SwitchTo, which ends the old state before starting the new. StartState takes the finish
 * subscription and EndState gives it back.
 */
#pragma once
// A state machine over an enumeration of states: each state has its behaviour and its transitions,
// tested every frame (Independent) or when the state reports it has finished (OnFinish).

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Enum.h"
#include "game/Scripts/StateSystem/IStateBehavior.h"
#include "game/Scripts/StateSystem/IStateMachine.h"
#include "game/Scripts/StateSystem/StateTransition.h"

namespace Vornay {

template <class T>
class AbstractStateMachine : public engine::Behaviour, public IStateMachine {
public:
    // Transitions are tried in list order, so an earlier one wins when two pass. A null state gets
    // no start, update or end calls, yet its Independent transitions are still tested.
    struct StateCase {
        std::shared_ptr<IStateBehavior> state;
        std::vector<StateTransition<T>> transitions;
    };

    T startState{};
    std::map<T, StateCase> states;

    [[nodiscard]] T CurrentState() const { return currentState_; }
    [[nodiscard]] bool IsPlaying() const { return isPlaying_; }

    void StartMachine() override {
        isPlaying_ = true;
        currentState_ = startState;
        StartState();
    }

    // currentState_ isn't reset here, so CurrentState can still name the state that was ended.
    void StopMachine() override {
        isPlaying_ = false;
        EndState();
    }

    [[nodiscard]] int GetCurentState() const override { return static_cast<int>(currentState_); }

    void Update() override {
        if (!isPlaying_) return;
        StateCase* current = Find(currentState_);
        if (!current) return;
        // The case of the state current at the start of the step is the one whose transitions run,
        // even if the state switched through its finish during OnUpdate.
        const std::shared_ptr<IStateBehavior> keepAlive = current->state;
        // Copied, so the loop stays valid if OnUpdate changes the states map or this case's list.
        const std::vector<StateTransition<T>> transitions = current->transitions;
        if (keepAlive) keepAlive->OnUpdate();
        // OnUpdate may have stopped the machine, and a transition now would start a state on a
        // stopped one.
        if (!isPlaying_) return;
        for (const auto& t : transitions) {
            if (t.transitionType != StateTransitionType::Independent) continue;
            // Seeded with the current state: a test that returns true without writing next ends
            // and restarts that same state.
            T next = currentState_;
            if (t.Evaluate && t.Evaluate(next)) {
                SwitchTo(next);
                return;
            }
        }
    }

protected:
    // Reached from inside the state's finish event. If no OnFinish test passes, the state simply
    // stays current.
    void OnStateFinished() {
        StateCase* current = Find(currentState_);
        if (!current) return;
        const std::vector<StateTransition<T>> transitions = current->transitions;
        for (const auto& t : transitions) {
            if (t.transitionType != StateTransitionType::OnFinish) continue;
            T next = currentState_;
            if (t.Evaluate && t.Evaluate(next)) {
                SwitchTo(next);
                return;
            }
        }
    }

private:
    StateCase* Find(T state) {
        auto it = states.find(state);
        if (it == states.end()) {
            engine::Debug::LogError("State machine has no case for state " + engine::EnumToString(state));
            return nullptr;
        }
        return &it->second;
    }

    void SwitchTo(T next) {
        EndState();
        currentState_ = next;
        StartState();
    }

    void StartState() {
        StateCase* c = Find(currentState_);
        if (!c || !c->state) return;
        // Subscribed before OnStart, so a state that finishes at once is still heard; the switch
        // then happens inside this call.
        finishToken_ = c->state->SubscribeOnFinish([this] { OnStateFinished(); });
        subscribed_ = c->state;
        c->state->OnStart();
    }

    void EndState() {
        StateCase* c = Find(currentState_);
        if (!c || !c->state) return;
        // Goes to the state that took the subscription, as the map entry may hold another by now.
        // Done before OnEnd, so a finish raised while ending doesn't switch again.
        if (auto s = subscribed_.lock()) s->UnsubscribeFromFinish(finishToken_);
        subscribed_.reset();
        c->state->OnEnd();
    }

    T currentState_{};
    bool isPlaying_ = false;
    engine::EventToken finishToken_ = 0;
    std::weak_ptr<IStateBehavior> subscribed_;
};

}  // namespace Vornay
