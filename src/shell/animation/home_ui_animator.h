// Slides the home screen's items into place, and out again while a page or a panel covers them. Unscaled time.
#pragma once

#include "engine/motion/tween.h"
#include "presentation/ui/ui_page.h"

namespace Varnholt::Framework {

struct UIItem {
    Ref<SceneObject> rect;
    Vec2 startOffset{0};  // from its place to where it hides
    float delay = 0;      // Together: after the previous item started. InOrder: a pause on the way to the next.
    Vec2 endPosition{0};  // its place, taken when the animator is created
};

enum class PlayMode { Together, InOrder };

class HomeUIAnimator final : public Component, public IHomeUIAnimator {
public:
    // Raised by start-up as the loading screen goes; every animator then plays.
    using OnLoadingScreenCompleteDelegate = StaticEvent<>;
    static inline OnLoadingScreenCompleteDelegate OnSceneLoadComplete;

    Event<> OnAnimationStarted;   // by a play and by a hide
    Event<> OnAnimationComplete;  // by a play alone, before OnShowComplete
    Event<> OnShowComplete;
    Event<> OnHideComplete;

    float overAllDelayOnStart = 0;
    float duration = 0.45f;
    motion::Ease ease = motion::Ease::OutBack;
    PlayMode playMode = PlayMode::InOrder;
    bool playOnCreate = true;
    bool resetOnStart = true;
    std::vector<UIItem> uiItems;

    // Each takes the items from wherever they are, and cuts the other short.
    void Play() override;
    void Hide(SimpleCallback onComplete) override;
    void PlayExternally() { Play(); }

    void KillSequence() { sequence.Kill(); }
    void StoreEndPositions();
    void ResetToStart();

private:
    void OnCreate() override;

    void BeginSequence();
    motion::Tween Slide(const UIItem& item, Vec2 offset) const;

    motion::Sequence sequence;
};

}  // namespace Varnholt::Framework
