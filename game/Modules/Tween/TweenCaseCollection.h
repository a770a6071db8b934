#pragma once
// A group of cases that reports once, when every member has completed. Its handler joins each
// member's completion event when the member starts, so it runs before callbacks chained later.

#include <memory>
#include <vector>

#include "game/Modules/Tween/TweenCase.h"
#include "game/Scripts/Utils/SimpleCallback.h"

namespace Vornay {

class TweenCaseCollection : public std::enable_shared_from_this<TweenCaseCollection> {
public:
    // Null cases are ignored.
    void AddTween(const std::shared_ptr<TweenCase>& tweenCase);
    // True when every member has completed (also for an empty group).
    [[nodiscard]] bool IsComplete() const;
    void Complete();
    void Kill();
    void OnComplete(SimpleCallback callback);

    [[nodiscard]] const std::vector<std::shared_ptr<TweenCase>>& TweenCases() const { return tweenCases; }
    [[nodiscard]] int CompletedTweensCount() const { return completedTweensCount; }
    [[nodiscard]] int TweensCount() const { return tweensCount; }

private:
    void OnTweenCaseComplete();

    std::vector<std::shared_ptr<TweenCase>> tweenCases;
    SimpleEvent tweensCompleted;
    int completedTweensCount = 0;
    int tweensCount = 0;
};

// Adds the case and returns the group.
std::shared_ptr<TweenCaseCollection> operator+(const std::shared_ptr<TweenCaseCollection>& collection,
                                               const std::shared_ptr<TweenCase>& tweenCase);

}  // namespace Vornay
