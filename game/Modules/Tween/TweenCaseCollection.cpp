#include "game/Modules/Tween/TweenCaseCollection.h"

#include <utility>

namespace Vornay {

void TweenCaseCollection::AddTween(const std::shared_ptr<TweenCase>& tweenCase) {
    if (!tweenCase) return;
    // The member keeps the group alive until it completes or is removed (its events are cleared
    // then), so a caller may drop its handle after chaining OnComplete.
    tweenCase->TweenCompleted().Add([self = shared_from_this()] { self->OnTweenCaseComplete(); });
    tweenCases.push_back(tweenCase);
    ++tweensCount;
}

bool TweenCaseCollection::IsComplete() const {
    for (const auto& c : tweenCases) {
        if (!c->IsCompleted()) return false;
    }
    return true;
}

void TweenCaseCollection::Complete() {
    for (const auto& c : tweenCases) c->Complete();
}

void TweenCaseCollection::Kill() {
    for (const auto& c : tweenCases) c->Kill();
}

void TweenCaseCollection::OnComplete(SimpleCallback callback) { tweensCompleted.Add(std::move(callback)); }

void TweenCaseCollection::OnTweenCaseComplete() {
    ++completedTweensCount;
    if (completedTweensCount == tweensCount) tweensCompleted.Invoke();
}

std::shared_ptr<TweenCaseCollection> operator+(const std::shared_ptr<TweenCaseCollection>& collection,
                                               const std::shared_ptr<TweenCase>& tweenCase) {
    if (collection) collection->AddTween(tweenCase);
    return collection;
}

}  // namespace Vornay
