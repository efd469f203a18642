// A preset for PopupAnimator: one kind of entrance or exit, and the values that it plays with.
#pragma once

#include <optional>

#include "engine/motion/animation_curve.h"
#include "engine/scene/template.h"
#include "varnholt.h"

namespace Varnholt::Framework {

// clang-format off
enum class PopupAnimationType {
    ScaleIn, PunchScale, ElasticScale, BounceScale,
    SlideFromTop, SlideFromBottom, SlideFromLeft, SlideFromRight, SlideThenPop, DropAndBounce,
    FadeIn, FadeInScale, FadeInSlide,
    RotateInZ, FlipInX, FlipInY, SwingIn,
    CircularMaskReveal, RectMaskReveal, WipeReveal,
    WipeRevealLeftToRight, WipeRevealRightToLeft, WipeRevealTopToBottom, WipeRevealBottomToTop,
    ParticleBurst, GlowPulse, ShockwaveReveal,
    ScaleRotate, ScaleFade, SlideFade, SlideBounce,
    Jelly, Heartbeat, ZoomToCamera, ShrinkFromBackground,
    ScaleOut, FadeOut, SlideOut, FlipOut, ExplodeOut, DropOut, MaskClose,
    SlideOutUp, SlideOutDown, SlideOutLeft, SlideOutRight,
    RotateOutZ, FlipOutX, FlipOutY, PopOut, PunchOut, BounceOut, ScaleDropOut,
};
// clang-format on

// "Start" values are those of the hidden element and "end" values those of the shown one, in a hide preset too.
// No kind reads autoReverse, damping, gravity, invertMask or the mask and wipe ranges.
struct PopupAnimationData {
    PopupAnimationType animationType = PopupAnimationType::ScaleIn;
    bool autoReverse = true;

    float duration = 0.5f;
    float delay = 0;
    std::optional<AnimationCurve> curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    bool useUnscaledTime = true;  // popup_motions.cpp lists the kinds that ignore this and the delay

    Vec3 startScale{0};
    Vec3 endScale{1};
    float overshoot = 1.2f;
    float elasticity = 1.2f;
    float damping = 0.8f;

    Vec3 slideOffset{0, -200, 0};
    float gravity = 9.8f;
    float bounceAmount = 0.35f;

    Vec3 startRotation{0};
    Vec3 endRotation{0};

    float startAlpha = 0;
    float endAlpha = 1;
    float maskStart = 0;
    float maskEnd = 1;

    Template<> particleTemplate;  // made with every entrance
    Vec3 particleLocalPos{0};

    bool useCanvasGroup = true;
    bool autoSetActive = true;  // the object is switched on to show, and off once hidden
    bool invertMask = false;

    Vec2 rectRevealStartSize{0};
    Vec2 rectRevealEndSize{600};
    float wipeStart = 0;
    float wipeEnd = 1;

    PopupAnimationData Clone() const { return *this; }
};

}  // namespace Varnholt::Framework
