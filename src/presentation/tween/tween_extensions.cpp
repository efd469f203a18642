#include "presentation/tween/tween_extensions.h"

namespace Varnholt::Framework::Core::TweenExtensions {

bool ExistsAndActive(const TweenCasePtr& tweenCase) {
    return tweenCase && tweenCase->IsActive;
}

bool KillActive(const TweenCasePtr& tweenCase) {
    if (!ExistsAndActive(tweenCase)) return false;
    tweenCase->Kill();
    return true;
}

bool KillActive(const TweenCaseCollectionPtr& collection) {
    if (!collection || collection->IsComplete()) return false;
    collection->Kill();
    return true;
}

void KillActive(std::span<const TweenCasePtr> tweenCases) {
    for (const TweenCasePtr& tweenCase : tweenCases) KillActive(tweenCase);
}

bool CompleteActive(const TweenCasePtr& tweenCase) {
    if (!tweenCase || tweenCase->IsCompleted()) return false;
    tweenCase->Complete();
    return true;
}

void CompleteActive(std::span<const TweenCasePtr> tweenCases) {
    for (const TweenCasePtr& tweenCase : tweenCases) {
        if (ExistsAndActive(tweenCase)) tweenCase->Complete();
    }
}

}  // namespace Varnholt::Framework::Core::TweenExtensions
