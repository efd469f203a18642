// The two halves of a transition, for each of its shapes.
#include "shell/transition/scene_transition_manager.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "engine/scene/scenes.h"
#include "shell/transition/cut_mask_ui.h"

namespace Varnholt::Framework {
namespace {

constexpr float kCoverMargin = 1.25f;
constexpr Vec3 kHalfTurn{0, 0, 180};

// Shared by all managers, so MaxSize() answers without an instance; maxSize stays 0 until a
// manager has started or played a half.
struct State {
    Ref<SceneTransitionManager> instance;
    float maxSize = 0;
};
Static<State> state;

}  // namespace

Ref<SceneTransitionManager> SceneTransitionManager::Instance() {
    return state->instance;
}

float SceneTransitionManager::MaxSize() {
    return state->maxSize;
}

// The canvas goes up and BeforeLoad is raised at once, before the delay; only the cover waits for
// it. The view is copied first because the routine outlives this call.
void SceneTransitionManager::LoadLevel(std::string_view sceneName, float delay) {
    const std::string name(sceneName);
    canvas->SetActive(true);
    BeforeLoad(name);
    StartRoutine(LoadLevelWithWait(name, delay));
}

motion::Tween SceneTransitionManager::StartAnimationForLoad(std::optional<float> totalTime) {
    return PlayHalf(Half::In, totalTime.value_or(individualTransitionTime));
}

void SceneTransitionManager::EndAnimation(std::optional<float> totalTime) {
    // On its end rather than its completion: the cover must not stay up when someone stops every tween.
    PlayHalf(Half::Out, totalTime.value_or(individualTransitionTime)).OnKill([this] {
        maskRect->SetSizeDelta(Vec2(0));
        canvas->SetActive(false);
        AfterLoad("");
    });
}

// Both halves are queued now, each waiting in a routine of its own. With time 3 and startDelay 1,
// the cover comes in from 1 s to 2 s and leaves from 2 s to 3 s.
void SceneTransitionManager::PlayTransition(float time, float startDelay) {
    const float third = time / 3;
    PlayStartHalfTransition(third, startDelay);
    PlayEndHalfTransition(third, startDelay + third);
}

void SceneTransitionManager::PlayStartHalfTransition(float time, float startDelay) {
    StartRoutine(PlayAfter(Half::In, time, startDelay));
}

void SceneTransitionManager::PlayEndHalfTransition(float time, float startDelay) {
    StartRoutine(PlayAfter(Half::Out, time, startDelay));
}

void SceneTransitionManager::OnCreate() {
    if (state->instance) {
        Object().Destroy();
    } else {
        state->instance = this;
    }
    Object().KeepAcrossLoads();
}

void SceneTransitionManager::OnStart() {
    parentMaskImage->SetSprite(transitionImage);
    cutoutMask->SetSprite(transitionImage);
    cutoutMask->SetColor(transitionColor);
    // Worked out once, here: a later change of transitionTime doesn't reach halves played without
    // a time of their own.
    individualTransitionTime = transitionTime / 2;
    SetupMaxSize();
}

void SceneTransitionManager::SetupMaxSize() {
    screenWidth = transitionCanvas->Size().x;
    screenHeight = transitionCanvas->Size().y;
    // A canvas of 1920 by 1080 gives a side of 2400.
    state->maxSize = std::max(screenWidth, screenHeight) * kCoverMargin;
}

void SceneTransitionManager::ResetMaskStateForTransition() {
    // The callback is emptied before the kill. Otherwise stopping an unfinished out half would run
    // its OnKill, hiding the canvas and raising AfterLoad while the next half is starting.
    playing.OnKill({}).Kill();
    // Different shapes leave different traces: a slide an offset, a squeeze a flat scale, a turn
    // an angle. All three are put back, since the next half may use another shape.
    for (const Ref<SceneObject>& rect : {maskRect, parentMaskRect}) {
        motion::Kill(*rect);
        rect->SetAnchoredPosition(Vec2(0));
        rect->SetLocalScale(1);
        rect->SetLocalEulerAngles(Vec3(0));
    }
    cutoutMask->SetType(ImageType::Simple);
    cutoutMask->SetFillAmount(1);
}

motion::Tween SceneTransitionManager::PlayHalf(Half half, float time) {
    ResetMaskStateForTransition();
    SetupMaxSize();  // the window may have been resized
    cutoutMask->SetColor(half == Half::In ? transitionColor : transitionEndColor);
    // The common start is a full cover and a closed hole; JoinTweens then changes just what its
    // shape needs.
    maskRect->SetSizeDelta(Vec2(state->maxSize));
    parentMaskRect->SetSizeDelta(Vec2(0));

    const motion::Sequence sequence = motion::Sequence::Create();
    JoinTweens(sequence, half, time);
    playing = sequence.SetUnscaled().SetOwner(*this);
    return playing;
}

// Starts from the cover at full size, with no hole.
void SceneTransitionManager::JoinTweens(const motion::Sequence& sequence, Half half, float time) {
    const bool arrives = half == Half::In;
    const float size = state->maxSize;
    const auto join = [&](motion::Tween tween) { sequence.Join(tween.SetEase(motion::Ease::InOutQuad)); };
    const auto turn = [&](SceneObject& rect, motion::Turn mode) {
        if (rotation) join(motion::Rotate(rect, kHalfTurn, time, mode));
    };
    // Both halves travel the same way. With size 2400, LeftToRight comes in from x = -2400 to 0
    // and leaves from 0 to 2400.
    const auto slide = [&](Vec2 direction) {
        if (arrives) maskRect->SetAnchoredPosition(-direction * size);
        join(motion::AnchoredMove(*maskRect, arrives ? Vec2(0) : direction * size, time));
    };
    const auto squeeze = [&](Vec3 flat) {
        if (arrives) maskRect->SetLocalScale(flat);
        join(motion::Scale(*maskRect, arrives ? Vec3(1) : flat, time));
    };

    switch (arrives ? transitionInType : transitionOutType) {
        case TransitionType::Scale: {
            // On the way in the cover itself grows from nothing; on the way out it stays full and
            // the hole grows to the same size, cutting it away from the middle.
            SceneObject& growing = arrives ? *maskRect : *parentMaskRect;
            growing.SetSizeDelta(Vec2(0));
            join(motion::Resize(growing, Vec2(size), time));
            return turn(growing, arrives ? motion::Turn::Full : motion::Turn::Shortest);
        }
        case TransitionType::Radial360:
            cutoutMask->SetType(ImageType::Filled);
            cutoutMask->SetFillMethod(FillMethod::Radial360);
            cutoutMask->SetFillOrigin(FillOrigin::Top);
            // The direction flips between the halves so that the edge keeps sweeping clockwise:
            // in, the fill grows clockwise from the top; out, a counterclockwise fill shrinks back
            // to it.
            cutoutMask->SetFillClockwise(arrives);
            cutoutMask->SetFillAmount(arrives ? 0 : 1);
            join(motion::Fill(*cutoutMask, arrives ? 1 : 0, time));
            return turn(*maskRect, motion::Turn::Full);
        case TransitionType::LeftToRight: return slide({1, 0});
        case TransitionType::RightToLeft: return slide({-1, 0});
        case TransitionType::TopToBottom: return slide({0, -1});
        case TransitionType::BottomToTop: return slide({0, 1});
        case TransitionType::TvHorizontal: return squeeze({0, 1, 1});
        case TransitionType::TvVertical: return squeeze({1, 0, 1});
    }
}

Routine SceneTransitionManager::LoadLevelWithWait(std::string sceneName, float delay) {
    co_await RealSeconds(delay);
    co_await StartAnimationForLoad();
    // Started only after the cover's tween has been awaited. A null load skips the wait below, and
    // the cover still leaves.
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(sceneName);
    while (load && !load->isDone) co_await NextFrame();
    EndAnimation();
}

Routine SceneTransitionManager::PlayAfter(Half half, float time, float delay) {
    co_await RealSeconds(delay);
    if (half == Half::In) {
        StartAnimation(time);
    } else {
        EndAnimation(time);
    }
}

}  // namespace Varnholt::Framework
