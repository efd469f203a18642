/*
 * Looks a popup's kind up in a table and builds its tween. The row's function sets whatever first
 * pose the kind has and returns the motion, after which StartPopupMotion adds the delay and the
 * choice of time for the rows that take them. Small helpers pose and move one property each, and
 * the longer kinds chain them in sequences. Nothing here tidies up afterwards: PopupAnimator
 * applies the end pose on completion.
 */
#include "shell/animation/popup_motions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/motion/tweens.h"
#include "engine/render/material.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Varnholt::Framework {
namespace {

using motion::Ease;
using motion::Sequence;
using motion::Tween;
using Play = const PopupPlay&;

constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kDown{0, -1, 0};
constexpr Vec3 kLeft{-1, 0, 0};
constexpr Vec3 kRight{1, 0, 0};
constexpr float kSwingDegrees = 60;
constexpr int kGlow = Material::PropertyId("_Glow");

// Steps that several kinds share

template <class T>
T StartOf(Play p, T hidden, T shown) {
    // With 0 as hidden and 1 as shown, a show runs from 0 to 1 and a hide from 1 to 0.
    return p.isShow ? hidden : shown;
}

template <class T>
T EndOf(Play p, T hidden, T shown) {
    return p.isShow ? shown : hidden;
}

// The pose is set when the tween is built, not when its turn in a sequence comes. The share
// divides the preset's duration among steps: 0.7 of 0.5 seconds is 0.35.
Tween ScaleBetween(Play p, Vec3 from, Vec3 to, float share = 1) {
    p.rect.SetLocalScale(from);
    return motion::Scale(p.rect, to, p.preset.duration * share);
}

Tween MoveBetween(Play p, Vec3 from, Vec3 to, float share = 1) {
    p.rect.SetLocalPosition(from);
    return motion::LocalMove(p.rect, to, p.preset.duration * share);
}

Tween FadeBetween(Play p, float from, float to, float share = 1) {
    p.group->SetAlpha(from);
    return motion::Fade(*p.group, to, p.preset.duration * share);
}

// The direction of the play is not consulted: this runs from startScale to endScale in a hide as
// well.
Tween Grow(Play p) {
    return ScaleBetween(p, p.preset.startScale, p.preset.endScale);
}

// Shrinks to zero rather than to startScale, from whatever scale the element has.
Tween Vanish(Play p) {
    return motion::Scale(p.rect, 0, p.preset.duration);
}

Tween TurnFrom(Play p, Vec3 angles) {
    p.rect.SetLocalEulerAngles(angles);
    return motion::LocalRotate(p.rect, p.preset.endRotation, p.preset.duration);
}

// The side gives the direction and the offset only the distance: with the default y of -200,
// SlideFromTop starts 200 above the resting place. Slides from the left and right read x, which is
// 0 by default, so their presets have to set it.
Tween SlideFrom(Play p, Vec3 side) {
    const Vec3 distance{std::abs(p.preset.slideOffset.x), std::abs(p.preset.slideOffset.y), 0};
    return MoveBetween(p, p.rest + side * distance, p.rest);
}

// The offset keeps its sign here: a negative one leaves by the opposite side.
Tween SlideAway(Play p, Vec3 side) {
    // No first pose is set, so the element leaves from where it stands. With y at -200, kDown
    // gives +200, which is upwards.
    return motion::LocalMove(p.rect, p.rest + side * p.preset.slideOffset, p.preset.duration);
}

Tween Punch(Play p, float amount, int vibrato) {
    return motion::Punch(p.rect, motion::Channel::Scale, Vec3(amount), p.preset.duration, vibrato, p.preset.elasticity);
}

Tween PunchInPlace(Play p, float amount, int vibrato) {
    // A punch is given no target scale, so the shown one is set first; an earlier hide may have
    // left the element at startScale.
    p.rect.SetLocalScale(p.preset.endScale);
    return Punch(p, amount, vibrato);
}

// The animator passes on a group that the object has even when the preset declines it, so both
// conditions count.
bool UsesGroup(Play p) {
    return p.preset.useCanvasGroup && p.group;
}

// The partner of a scale or a slide: a fade to the preset's alpha or, without a group, a scale.
Tween Appear(Play p) {
    if (!p.group) return motion::Scale(p.rect, p.preset.endScale, p.preset.duration);
    // A group that the preset declines fades from the alpha it has: one at 0.4 goes from 0.4 to
    // endAlpha, with no jump to startAlpha.
    return FadeBetween(p, UsesGroup(p) ? p.preset.startAlpha : p.group->Alpha(), p.preset.endAlpha);
}

// The fade covers the full range between 0 and 1, whatever the preset's alphas and useCanvasGroup
// say. A share below 1 ends it before the main motion does.
Tween WithFullFade(Play p, Tween main, float share = 1) {
    const Sequence sequence = Sequence::Create().Append(main);
    if (p.group) sequence.Join(FadeBetween(p, StartOf(p, 0.f, 1.f), EndOf(p, 0.f, 1.f), share));
    return sequence;
}

// The image stays a filled one afterwards, at the amount where the tween ended; the animator's end
// pose touches neither.
Tween Unmask(Play p, Image& image, FillMethod method) {
    image.SetType(ImageType::Filled);
    image.SetFillMethod(method);
    image.SetFillAmount(StartOf(p, 0.f, 1.f));
    return motion::Fill(image, EndOf(p, 0.f, 1.f), p.preset.duration).SetEase(p.curve);
}

// The origin is the side that fills first on a show and empties last on a hide.
Tween Wipe(Play p, FillMethod method, FillOrigin origin) {
    const auto image = p.rect.GetComponent<Image>();
    if (!image) {
        Log::Error("WipeReveal requires Image.");
        return {};
    }
    image->SetFillOrigin(origin);
    return Unmask(p, *image, method);
}

// Kinds of more than one step

Tween ElasticPop(Play p) {
    // With an endScale of 1 and an overshoot of 1.2, the first tween aims at 1.2 and the second
    // brings the element back to 1.
    const Vec3 peak = p.preset.endScale * p.preset.overshoot;
    return Sequence::Create()
        .Append(ScaleBetween(p, p.preset.startScale, peak, 0.7f).SetEase(Ease::OutBack))
        .Append(motion::Scale(p.rect, p.preset.endScale, 0.3f * p.preset.duration).SetEase(Ease::OutBack));
}

// Building the sequence already sets startScale, so the whole slide is made at that size and the
// pop follows. The shares 0.6, 0.25 and 0.15 add up to 1, which keeps the total at the preset's
// duration.
Tween SlideAndPop(Play p) {
    const Vec3 peak = p.preset.endScale * p.preset.overshoot;
    return Sequence::Create()
        .Append(MoveBetween(p, p.rest + p.preset.slideOffset, p.rest, 0.6f).SetEase(Ease::OutCubic))
        .Append(ScaleBetween(p, p.preset.startScale, peak, 0.25f).SetEase(Ease::OutBack))
        .Append(motion::Scale(p.rect, p.preset.endScale, 0.15f * p.preset.duration));
}

Tween FadeUp(Play p) {
    return (UsesGroup(p) ? FadeBetween(p, p.preset.startAlpha, p.preset.endAlpha) : Grow(p)).SetEase(p.curve);
}

// The fade starts at endAlpha even if an interrupted show left the group fainter. Without a usable
// group the element shrinks instead.
Tween FadeDown(Play p) {
    return UsesGroup(p) ? FadeBetween(p, p.preset.endAlpha, p.preset.startAlpha) : Vanish(p);
}

Tween FadeAndSlideIn(Play p) {
    return Sequence::Create().Append(MoveBetween(p, p.rest + p.preset.slideOffset, p.rest)).Join(Appear(p));
}

Tween GrowAndTurn(Play p) {
    return Sequence::Create().Append(Grow(p)).Join(TurnFrom(p, p.preset.startRotation));
}

Tween Swing(Play p) {
    // The extra angle makes it swing even with the default rotations of 0: it starts at 60 degrees
    // and ends at 0.
    return TurnFrom(p, {0, 0, p.preset.startRotation.z + kSwingDegrees}).SetEase(Ease::OutElastic);
}

Tween CircleReveal(Play p) {
    const auto image = p.rect.GetComponent<Image>();
    if (image) return Unmask(p, *image, FillMethod::Radial360);
    Log::Error("CircularMaskReveal requires an Image on the same object.");
    return {};
}

Tween RectReveal(Play p) {
    const Vec2 hidden = p.preset.rectRevealStartSize;
    const Vec2 shown = p.preset.rectRevealEndSize;
    // The sizes come from the preset and not from the element: with the defaults, a show ends at
    // 600 by 600 whatever size it had.
    p.rect.SetSizeDelta(StartOf(p, hidden, shown));
    return motion::Resize(p.rect, EndOf(p, hidden, shown), p.preset.duration).SetEase(p.curve);
}

Tween Glow(Play p) {
    const auto graphic = p.rect.GetComponent<Graphic>();
    const std::shared_ptr<Material> material = graphic ? graphic->material : nullptr;
    // Without a material that has the glow property, the kind falls back to an elastic scale
    // between 0 and 1.
    if (!material || !material->HasProperty(kGlow)) {
        return ScaleBetween(p, StartOf(p, Vec3(0), Vec3(1)), EndOf(p, Vec3(0), Vec3(1))).SetEase(Ease::OutElastic);
    }
    // The setter keeps its own share of the material, which therefore stays alive if the graphic
    // is given another one in mid-tween.
    const auto setGlow = [material](float glow) { material->SetFloat(kGlow, glow); };
    return motion::Value(material->GetFloat(kGlow), EndOf(p, 0.f, 1.f), p.preset.duration, setGlow)
        .SetEase(Ease::InOutQuad);
}

Tween Shockwave(Play p) {
    // The two directions are no mirror images: a show grows from 0 to endScale, a hide starts at
    // 1.2 and shrinks to 0.
    const Tween scale = ScaleBetween(p, StartOf(p, Vec3(0), Vec3(1.2f)), EndOf(p, Vec3(0), p.preset.endScale));
    return WithFullFade(p, scale.SetEase(Ease::OutExpo), 0.6f);
}

Tween ScaleAndFade(Play p) {
    // Fixed sizes: the preset's scales come in only with the end pose.
    const Vec3 hidden(0.5f);
    const Vec3 shown(1);
    return WithFullFade(p, ScaleBetween(p, StartOf(p, hidden, shown), EndOf(p, hidden, shown)).SetEase(Ease::OutBack));
}

Tween Glide(Play p, Vec3 side) {
    // The offset keeps its sign: with y at -200, a show starts 200 above the resting place for
    // kDown and 200 below it for kUp.
    const Vec3 away = p.rest + side * p.preset.slideOffset;
    return MoveBetween(p, StartOf(p, away, p.rest), EndOf(p, away, p.rest)).SetEase(Ease::OutCubic);
}

Tween GlideAndBounce(Play p) {
    // This comes on top of the preset's duration, so 0.5 seconds play for 0.62.
    constexpr float kSettleSeconds = 0.12f;
    return Sequence::Create()
        .Append(Glide(p, kUp))
        .Join(motion::Scale(p.rect, EndOf(p, 0.9f, 1.1f), 0.6f * p.preset.duration).SetEase(Ease::OutQuad))
        .Append(motion::Scale(p.rect, 1, kSettleSeconds));
}

// The kinds

enum class Timing {
    Preset,  // the preset's delay and choice of time
    Plain,   // at once, in scaled time
};

struct Kind {
    PopupAnimationType type;
    Timing timing;
    Tween (*start)(Play);
};

using enum PopupAnimationType;
using enum Timing;

// Rows are found by type, so their order is free, but of two rows with the same type the first
// would win. Each function is a plain pointer, so a lambda here can capture nothing and must
// return exactly Tween; one that ends in a sequence has to name that type.
constexpr Kind kKinds[] = {
    {ScaleIn, Preset, [](Play p) { return Grow(p).SetEase(p.curve); }},
    {PunchScale, Preset, [](Play p) { return PunchInPlace(p, p.preset.overshoot, 1); }},
    {ElasticScale, Preset, ElasticPop},
    {BounceScale, Preset, [](Play p) { return Grow(p).SetEase(Ease::OutBounce); }},
    {SlideFromTop, Preset, [](Play p) { return SlideFrom(p, kUp).SetEase(p.curve); }},
    {SlideFromBottom, Preset, [](Play p) { return SlideFrom(p, kDown).SetEase(p.curve); }},
    {SlideFromLeft, Preset, [](Play p) { return SlideFrom(p, kLeft).SetEase(p.curve); }},
    {SlideFromRight, Preset, [](Play p) { return SlideFrom(p, kRight).SetEase(p.curve); }},
    {SlideThenPop, Preset, SlideAndPop},
    {DropAndBounce, Preset, [](Play p) { return SlideFrom(p, kUp).SetEase(Ease::OutBounce); }},
    {FadeIn, Preset, FadeUp},
    {FadeInScale, Preset, [](Play p) -> Tween { return Sequence::Create().Append(Appear(p)).Join(Grow(p)); }},
    {FadeInSlide, Preset, FadeAndSlideIn},
    {RotateInZ, Preset, [](Play p) { return TurnFrom(p, p.preset.startRotation).SetEase(p.curve); }},
    {FlipInX, Preset, [](Play p) { return TurnFrom(p, p.preset.startRotation).SetEase(Ease::OutBack); }},
    {FlipInY, Preset, [](Play p) { return TurnFrom(p, p.preset.startRotation).SetEase(Ease::OutBack); }},
    {SwingIn, Preset, Swing},
    {CircularMaskReveal, Preset, CircleReveal},
    {RectMaskReveal, Preset, RectReveal},
    {WipeRevealLeftToRight, Preset, [](Play p) { return Wipe(p, FillMethod::Horizontal, FillOrigin::Left); }},
    {WipeRevealRightToLeft, Preset, [](Play p) { return Wipe(p, FillMethod::Horizontal, FillOrigin::Right); }},
    // These two are named for the way they close.
    {WipeRevealTopToBottom, Preset, [](Play p) { return Wipe(p, FillMethod::Vertical, FillOrigin::Bottom); }},
    {WipeRevealBottomToTop, Preset, [](Play p) { return Wipe(p, FillMethod::Vertical, FillOrigin::Top); }},
    {GlowPulse, Plain, Glow},
    {ShockwaveReveal, Plain, Shockwave},
    {ScaleRotate, Preset, GrowAndTurn},
    {ScaleFade, Plain, ScaleAndFade},
    {SlideFade, Plain, [](Play p) { return WithFullFade(p, Glide(p, kDown)); }},
    {SlideBounce, Plain, GlideAndBounce},
    {Jelly, Preset, [](Play p) { return PunchInPlace(p, p.preset.bounceAmount, 2); }},
    {Heartbeat, Preset, [](Play p) { return PunchInPlace(p, p.preset.bounceAmount, 2).SetLoops(2); }},
    {ScaleOut, Preset,
     [](Play p) { return ScaleBetween(p, p.preset.endScale, p.preset.startScale).SetEase(Ease::InBack); }},
    {FadeOut, Preset, FadeDown},
    {SlideOut, Preset, [](Play p) { return SlideAway(p, Vec3(1)); }},
    {SlideOutDown, Plain, [](Play p) { return SlideAway(p, kDown).SetEase(Ease::InBack); }},
    {SlideOutLeft, Plain, [](Play p) { return SlideAway(p, kLeft).SetEase(Ease::InBack); }},
    {SlideOutRight, Plain, [](Play p) { return SlideAway(p, kRight).SetEase(Ease::InBack); }},
    {PunchOut, Plain, [](Play p) { return Punch(p, -p.preset.overshoot, 1); }},
};

// Every kind without a row above.
constexpr Kind kSimpleScale{{}, Preset, [](Play p) { return p.isShow ? Grow(p) : Vanish(p); }};

}  // namespace

Tween StartPopupMotion(const PopupPlay& play) {
    const Kind* found = std::ranges::find(kKinds, play.preset.animationType, &Kind::type);
    // PopOut, for example, has no row, so it grows on a show and shrinks to zero on a hide.
    const Kind& kind = found == std::end(kKinds) ? kSimpleScale : *found;
    const Tween tween = kind.start(play);
    // The first pose is already set by now, so that is what shows during the delay.
    if (kind.timing == Preset) tween.SetDelay(play.preset.delay).SetUnscaled(play.preset.useUnscaledTime);
    return tween;
}

}  // namespace Varnholt::Framework
