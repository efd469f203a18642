/*
 * Stores cases in consecutive slots and advances them in slot order. A kill only marks a case;
 * after the pass, marked cases leave their slots and their callbacks are released. The gaps are
 * closed later, before the next pass, addition or allocation. This delay keeps slots and objects
 * stable while callbacks start, kill or unload cases in the middle of a pass.
 */
#include "presentation/tween/tweens_holder.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/time.h"

namespace Varnholt::Framework::Core {
namespace {

constexpr int GROWTH_STEP = 50;

void Advance(TweenCase& tweenCase, float deltaTime) {
    // Time beyond the delay is not carried over: with a delay of 0.1 and steps of 0.04, three
    // passes wait and the fourth is the first to advance. A completed case skips the rest of its
    // delay.
    const bool isWaiting = tweenCase.Delay() > tweenCase.CurrentDelay() && !tweenCase.IsCompleted();
    if (isWaiting) {
        tweenCase.UpdateDelay(deltaTime);
        return;
    }

    // Each step runs callbacks, and any of them may kill the case.
    tweenCase.UpdateState(deltaTime);
    if (tweenCase.IsActive) tweenCase.Invoke(deltaTime);
    if (tweenCase.IsActive && tweenCase.IsCompleted()) {
        tweenCase.DefaultComplete();
        tweenCase.InvokeCompleteEvent();
        tweenCase.Kill();
    }
}

}  // namespace

TweensHolder::TweensHolder(int length, UpdateMethod updateMethod) : updateMethod(updateMethod) {
    Allocate(length);
}

TweensHolder::~TweensHolder() {
    Unload();
}

void TweensHolder::Allocate(int length) {
    // Closing the gaps first puts the held cases below tweensCount, so the resize can't cut one
    // off.
    ReorganizeUpdateActiveTweens();
    tweens.resize(std::max(length, tweensCount));
}

void TweensHolder::AddTween(TweenCasePtr tweenCase) {
    if (Holds(*tweenCase)) return;

    if (tweensCount >= std::ssize(tweens)) {
        tweens.resize(tweens.size() + GROWTH_STEP);
        Log::Warning(
            "[Tween]: The amount of the tweens (update) was adjusted. Current size - {}. Change the default amount to "
            "prevent performance leak!",
            tweens.size());
    }
    // The new case goes to index tweensCount, which is free only without gaps. With slot 2 of 0 to
    // 4 emptied, the count is 4 but slot 4 is still taken.
    ReorganizeUpdateActiveTweens();

    tweenCase->Enter(tweensCount);
    maxActiveLookupID = tweensCount;
    tweens[tweensCount] = std::move(tweenCase);
    hasActiveTweens = true;
    ++tweensCount;
}

void TweensHolder::MarkForKilling(TweenCase& tweenCase) {
    if (Holds(tweenCase)) killingTweens.push_back(&tweenCase);
}

void TweensHolder::Update(float deltaTime, float unscaledDeltaTime) {
    if (!hasActiveTweens) return;
    ReorganizeUpdateActiveTweens();

    isUpdating = true;
    // The count is read anew for each slot: a case that a callback starts advances in this same pass.
    for (int slot = 0; slot < tweensCount; ++slot) {
        // Refers to the case and not to its slot, since a callback that starts a case may make the
        // array reallocate.
        TweenCase& tweenCase = *tweens[slot];
        try {
            // Checked before the pause, so a paused case also goes once its target or owner is
            // gone.
            if (!tweenCase.IsAlive()) tweenCase.Kill();
            if (!tweenCase.IsActive || tweenCase.IsPaused()) continue;

            if (tweenCase.IsUnscaled()) {
                Advance(tweenCase, unscaledDeltaTime);
            } else if (Time::Scale() != 0) {
                Advance(tweenCase, deltaTime);
            }
        } catch (...) {
            // Left running, it would throw on every frame and starve the cases behind it.
            Log::CurrentException();
            tweenCase.Kill();
        }
    }
    isUpdating = false;

    // Runs after the loop, because emptying slots earlier would leave null entries in its path.
    RemoveKilledTweens();
    ReleaseRetired();
}

void TweensHolder::Unload() {
    for (TweenCasePtr& slot : tweens) {
        if (slot) Retire(slot);
    }
    killingTweens.clear();
    tweensCount = 0;
    hasActiveTweens = false;
    requiresActiveReorganization = false;
    reorganizeFromID = -1;
    maxActiveLookupID = -1;
    // During a pass the running case may be the one that unloads the table, so Update releases the
    // retired cases when it is done.
    if (!isUpdating) ReleaseRetired();
}

bool TweensHolder::Holds(const TweenCase& tweenCase) const {
    const int id = tweenCase.ActiveID;
    // The id alone proves nothing: it starts at 0 and may be a slot of another table.
    return id >= 0 && id < std::ssize(tweens) && tweens[id].get() == &tweenCase;
}

void TweensHolder::RemoveKilledTweens() {
    for (; !killingTweens.empty(); killingTweens.pop_back()) {
        const int id = killingTweens.back()->ActiveID;
        if (id < 0) continue;  // marked twice

        Retire(tweens[id]);
        requiresActiveReorganization = true;
        // Keeps the lowest freed slot, where closing the gaps has to begin: marks on 7 and 3 leave
        // 3.
        if (reorganizeFromID == -1 || reorganizeFromID > id) reorganizeFromID = id;
        --tweensCount;
    }
    hasActiveTweens = tweensCount > 0;
}

void TweensHolder::Retire(TweenCasePtr& slot) {
    slot->ActiveID = -1;
    slot->IsActive = false;
    retiredTweens.push_back(std::move(slot));
}

void TweensHolder::ReleaseRetired() {
    // One at a time, because destroying what a callback captured may reach this table again.
    while (!retiredTweens.empty()) {
        const TweenCasePtr tweenCase = std::move(retiredTweens.back());
        retiredTweens.pop_back();
        tweenCase->ReleaseCallbacks();
    }
}

void TweensHolder::ReorganizeUpdateActiveTweens() {
    if (!requiresActiveReorganization) return;

    int firstFree = reorganizeFromID;
    for (int slot = firstFree + 1; slot <= maxActiveLookupID; ++slot) {
        if (!tweens[slot]) continue;
        // The id must follow the move, or Holds would no longer find the case. With slots 1 and 3
        // of 0 to 4 empty, 2 moves to 1 and 4 to 2, which keeps the order.
        tweens[slot]->ActiveID = firstFree;
        tweens[firstFree++] = std::move(tweens[slot]);
    }
    maxActiveLookupID = firstFree - 1;
    reorganizeFromID = -1;
    requiresActiveReorganization = false;
}

}  // namespace Varnholt::Framework::Core
