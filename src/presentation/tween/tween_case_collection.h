// A group of tweens that can be ended together, with one callback for when all have completed.
#pragma once

#include <memory>
#include <vector>

#include "presentation/tween/tween_case.h"

namespace Varnholt::Framework::Core {

class TweenCaseCollection : public std::enable_shared_from_this<TweenCaseCollection> {
public:
    void AddTween(const TweenCasePtr& tweenCase);

    bool IsComplete() const;
    void Complete();
    void Kill();
    // Runs whenever a member's completion finds every member completed.
    void OnComplete(SimpleCallback callback);

    const std::vector<TweenCasePtr>& TweenCases() const { return tweenCases; }

private:
    void OnTweenCaseComplete();

    std::vector<TweenCasePtr> tweenCases;
    Event<> tweensCompleted;
};
using TweenCaseCollectionPtr = std::shared_ptr<TweenCaseCollection>;

// Makes the collection when there is none yet.
TweenCaseCollectionPtr operator+(TweenCaseCollectionPtr collection, const TweenCasePtr& tweenCase);

}  // namespace Varnholt::Framework::Core
