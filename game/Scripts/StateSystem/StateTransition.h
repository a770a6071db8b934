#pragma once
// One outgoing transition of a state: a test that, when true, names the next state.

#include <functional>

namespace Vornay {

enum class StateTransitionType { Independent = 0, OnFinish = 1 };

template <class T>
class StateTransition {
public:
    // Returns true and writes the next state when the transition should fire.
    using EvaluateDelegate = std::function<bool(T& nextState)>;

    StateTransition(EvaluateDelegate evaluate, StateTransitionType type = StateTransitionType::Independent)
        : transitionType(type), Evaluate(std::move(evaluate)) {}

    StateTransitionType transitionType;
    EvaluateDelegate Evaluate;
};

}  // namespace Vornay
