// One table of running tweens. Removal leaves a hole that is closed later, so callbacks may start and kill tweens
// while the table is being advanced.
#pragma once

#include <span>
#include <vector>

#include "presentation/tween/tween_case.h"

namespace Varnholt::Framework::Core {

class TweensHolder {
public:
    TweensHolder(int length, UpdateMethod updateMethod);
    TweensHolder(const TweensHolder&) = delete;
    TweensHolder& operator=(const TweensHolder&) = delete;
    ~TweensHolder();

    void AddTween(TweenCasePtr tweenCase);
    // Removes the case at the end of the current or next pass. A case that is not in this table is ignored.
    void MarkForKilling(TweenCase& tweenCase);
    void Update(float deltaTime, float unscaledDeltaTime);

    // Calls a TweenCase function, such as Pause or Kill, on every case.
    template <class Function>
    void ForEach(Function function) {
        ReorganizeUpdateActiveTweens();
        for (int slot = 0; slot < tweensCount; ++slot) (*tweens[slot].*function)();
    }

    // Drops every case without completing it.
    void Unload();
    // Gives the table this many slots, or as many as its cases need.
    void Allocate(int length);

    std::span<const TweenCasePtr> Slots() const { return tweens; }
    int TweensCount() const { return tweensCount; }
    int MaxActiveLookupID() const { return maxActiveLookupID; }
    UpdateMethod Method() const { return updateMethod; }

private:
    bool Holds(const TweenCase& tweenCase) const;
    void RemoveKilledTweens();
    void Retire(TweenCasePtr& slot);
    void ReleaseRetired();
    void ReorganizeUpdateActiveTweens();

    std::vector<TweenCasePtr> tweens;
    int tweensCount = 0;
    bool hasActiveTweens = false;
    bool requiresActiveReorganization = false;
    int reorganizeFromID = -1;   // the lowest hole
    int maxActiveLookupID = -1;  // the highest slot used since the last compaction
    std::vector<TweenCase*> killingTweens;
    UpdateMethod updateMethod;

    // Cases that left their slots live on here until no callback of theirs can still be running.
    std::vector<TweenCasePtr> retiredTweens;
    bool isUpdating = false;
};

}  // namespace Varnholt::Framework::Core
