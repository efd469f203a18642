/*
 * Groups cases by adding a completion callback to each member, which checks whether the whole
 * group is done.
 */
#include "presentation/tween/tween_case_collection.h"

#include <algorithm>

namespace Varnholt::Framework::Core {

void TweenCaseCollection::AddTween(const TweenCasePtr& tweenCase) {
    if (!tweenCase) return;
    // The callback shares ownership, so the collection lives on while a member runs, even if
    // nobody else keeps it. The resulting cycle ends when the table releases the member's
    // callbacks.
    tweenCase->OnComplete([self = shared_from_this()] { self->OnTweenCaseComplete(); });
    tweenCases.push_back(tweenCase);
}

bool TweenCaseCollection::IsComplete() const {
    // True for an empty collection. A member killed before completing keeps this false.
    return std::ranges::all_of(tweenCases, &TweenCase::IsCompleted);
}

void TweenCaseCollection::Complete() {
    std::ranges::for_each(tweenCases, &TweenCase::Complete);
}

void TweenCaseCollection::Kill() {
    std::ranges::for_each(tweenCases, &TweenCase::Kill);
}

void TweenCaseCollection::OnComplete(SimpleCallback callback) {
    if (callback) tweensCompleted.Add(std::move(callback));
}

void TweenCaseCollection::OnTweenCaseComplete() {
    // After Complete on three running members all three are already flagged, so this invokes the
    // event three times.
    if (IsComplete()) tweensCompleted.Invoke();
}

TweenCaseCollectionPtr operator+(TweenCaseCollectionPtr collection, const TweenCasePtr& tweenCase) {
    if (!collection) collection = std::make_shared<TweenCaseCollection>();
    collection->AddTween(tweenCase);
    return collection;
}

}  // namespace Varnholt::Framework::Core
