/*
 * Moves a list of interface items between their places and hidden positions set off from them.
 * Play and Hide each build a new sequence through BeginSequence, which kills the former one, and
 * Slide makes the move for an item. Targets are computed from the stored end positions, so cutting
 * a move short doesn't shift an item's place.
 */
#include "shell/animation/home_ui_animator.h"

#include <algorithm>

#include "engine/motion/tweens.h"

namespace Varnholt::Framework {

// The hook's listener and the sequence both end with their owner.
void HomeUIAnimator::OnCreate() {
    // The places must be stored before the reset moves the items. An item at x = 100 with an
    // offset of -500 is put at -400, and Play brings it back to 100.
    StoreEndPositions();
    if (resetOnStart) ResetToStart();
    OnSceneLoadComplete.Add(this, &HomeUIAnimator::Play);
    if (playOnCreate) Play();
}

void HomeUIAnimator::StoreEndPositions() {
    for (UIItem& item : uiItems) {
        if (item.rect) item.endPosition = item.rect->AnchoredPosition();
    }
}

void HomeUIAnimator::ResetToStart() {
    for (const UIItem& item : uiItems) {
        if (item.rect) item.rect->SetAnchoredPosition(item.endPosition + item.startOffset);
    }
}

void HomeUIAnimator::Play() {
    BeginSequence();
    for (const UIItem& item : uiItems) {
        if (!item.rect) continue;
        if (playMode == PlayMode::Together) {
            sequence.Join(Slide(item, Vec2(0)).SetDelay(item.delay));
        } else {
            sequence.Append(Slide(item, Vec2(0))).AppendInterval(item.delay);
        }
    }
    sequence.SetDelay(overAllDelayOnStart).OnComplete([this] {
        OnAnimationComplete();
        OnShowComplete();
    });
}

void HomeUIAnimator::Hide(SimpleCallback onComplete) {
    BeginSequence();
    // A copy is reversed, so uiItems keeps its order for the next Play. With InOrder, the last
    // item in is the first one out.
    std::vector<UIItem> items = uiItems;
    if (playMode == PlayMode::InOrder) std::ranges::reverse(items);
    for (const UIItem& item : items) {
        if (!item.rect) continue;
        // The delay comes before the slide in both modes, whereas an ordered Play puts the pause
        // after it.
        const motion::Tween slide = Slide(item, item.startOffset).SetDelay(item.delay);
        if (playMode == PlayMode::Together) {
            sequence.Join(slide);
        } else {
            sequence.Append(slide);
        }
    }
    sequence.OnComplete([this, onComplete] {
        // The caller's callback runs before the listeners of OnHideComplete.
        if (onComplete) onComplete();
        OnHideComplete();
    });
}

void HomeUIAnimator::BeginSequence() {
    OnAnimationStarted();
    KillSequence();
    sequence = motion::Sequence::Create();
    sequence.SetUnscaled().SetOwner(*this);
}

motion::Tween HomeUIAnimator::Slide(const UIItem& item, Vec2 offset) const {
    return motion::AnchoredMove(*item.rect, item.endPosition + offset, duration).SetEase(ease);
}

}  // namespace Varnholt::Framework
