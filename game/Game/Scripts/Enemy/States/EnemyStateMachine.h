#pragma once
// Base of the enemy kinds' machines: holds the kind's behaviour (found on the same object when the
// machine is created) and the tests the transitions read.

#include <functional>
#include <memory>

#include "game/Game/Scripts/Enemy/BaseEnemyBehavior.h"
#include "game/Game/Scripts/Player/CharacterBehaviour.h"
#include "game/Scripts/StateSystem/AbstractStateMachine.h"

namespace Vornay {

template <class TState, class TEnemy>
class EnemyStateMachine : public AbstractStateMachine<TState> {
public:
    void Awake() override { EnsureBuilt(); }

    // Objects made in code may add the machine before the enemy: the states are built at the
    // latest when the machine starts.
    void StartMachine() override {
        EnsureBuilt();
        if (enemy) AbstractStateMachine<TState>::StartMachine();
    }

    [[nodiscard]] TEnemy* Enemy() const { return enemy; }

    template <class TBehaviour>
    [[nodiscard]] TBehaviour* StateOf(TState state) const {
        auto it = this->states.find(state);
        return it == this->states.end() ? nullptr : dynamic_cast<TBehaviour*>(it->second.state.get());
    }

protected:
    void EnsureBuilt() {
        if (enemy) return;
        enemy = this->template GetComponent<TEnemy>();
        if (enemy) Build();
    }

    // Creates the states and their transitions.
    virtual void Build() = 0;

    template <class TBehaviour, class... Args>
    TBehaviour* AddState(TState state, Args&&... args) {
        auto behaviour = std::make_shared<TBehaviour>(enemy, std::forward<Args>(args)...);
        TBehaviour* raw = behaviour.get();
        this->states[state].state = std::move(behaviour);
        return raw;
    }

    void AddTransition(TState from, std::function<bool(TState&)> evaluate,
                       StateTransitionType type = StateTransitionType::Independent) {
        this->states[from].transitions.emplace_back(std::move(evaluate), type);
    }

    // The wiring the fleeing kinds share: a patrol that notices the player goes where `pick` says;
    // following flees when the player is close, else goes to `engage` once `canEngage` holds;
    // fleeing follows again out of attack range; a finished attack picks again while the player lives.
    void AddFleeingKindTransitions(std::function<TState()> pick, std::function<bool()> canEngage, TState engage,
                                   const bool* attackFinished) {
        AddTransition(TState::Patrolling, [this, pick](TState& next) {
            if (!V()) return false;
            next = pick();
            return true;
        });
        AddTransition(TState::Following, [this, canEngage, engage](TState& next) {
            if (F()) {
                next = TState::Fleeing;
                return true;
            }
            if (!canEngage()) return false;
            next = engage;
            return true;
        });
        AddTransition(TState::Fleeing, [this](TState& next) {
            if (A()) return false;
            next = TState::Following;
            return true;
        });
        AddTransition(TState::Attacking, [attackFinished, pick](TState& next) {
            if (!*attackFinished || !L()) return false;
            next = pick();
            return true;
        });
    }

    // The player noticed (in vision range, or this enemy was hit).
    [[nodiscard]] bool V() const { return enemy->IsTargetInVisionRange() || enemy->HasTakenDamage(); }
    [[nodiscard]] bool A() const { return enemy->IsTargetInAttackRange(); }
    [[nodiscard]] bool F() const { return enemy->IsTargetInFleeRange(); }
    [[nodiscard]] bool S() const { return enemy->IsTargetInSight(); }
    // The player lives.
    [[nodiscard]] static bool L() { return !CharacterBehaviour::IsDead(); }

    TEnemy* enemy = nullptr;
};

}  // namespace Vornay
