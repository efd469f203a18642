// The property tweens, the looping behaviours and the bounces.
#include <cmath>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/scroll_view.h"
#include "presentation/tween/behaviors/bounce.h"
#include "presentation/tween/behaviors/property_behaviors.h"
#include "presentation/tween/cases/animation_tween_cases.h"
#include "presentation/tween/cases/image_tween_cases.h"
#include "presentation/tween/cases/render_tween_cases.h"
#include "presentation/tween/cases/system_tween_cases.h"
#include "presentation/tween/cases/text_tween_cases.h"
#include "presentation/tween/tween_extensions.h"
#include "tween_fixture.h"

namespace Varnholt {
namespace {

using namespace TransformTweenCases;
using namespace RectTransformTweenCases;
using Type = Ease::Type;

class PropertyTweens : public WithTweens {
protected:
    SceneObject& object = SceneObject::Create("Object");
};

// Runs every case over one second and compares it after four and after eight eighths. The halfway
// values tell apart tweens with the same end: turning to 270 degrees passes 135 the long way and
// 315 the short way.
TEST_F(PropertyTweens, HalfwayAndAtTheEnd) {
    struct Case {
        const char* name;
        // Starts the tweens on a fresh object. Where a case starts several at once, each must
        // leave the other axes alone.
        std::function<void(SceneObject&)> start;
        std::function<Vec3(const SceneObject&)> read;
        Vec3 halfway;
        Vec3 end;
    };
    // Pointers to member functions fit into read, because std::function calls them on the object
    // it is passed.
    const auto position = &SceneObject::Position;
    const auto scale = &SceneObject::LocalScale;
    const auto angles = &SceneObject::LocalEulerAngles;
    const auto size = [](const SceneObject& o) { return Vec3(o.SizeDelta(), 0); };
    // Falls from 3 to 1 and multiplies the height of the hop. Halfway to a height of 4 that gives
    // 2 * 2 = 4, and at the end 4 * 1 = 4.
    const auto arch = AnimationCurve::Linear(0, 3, 1, 1);
    // clang-format off
    const Case cases[] = {
        {"two axes at once", [](auto& o) { DOMoveX(o, 4, 1); DOLocalMoveY(o, 8, 1); }, position, {2, 4, 0}, {4, 8, 0}},
        {"other axes", [](auto& o) { DOLocalMoveX(o, 2, 1); DOMoveY(o, 4, 1); DOMoveZ(o, 6, 1); }, position, {1, 2, 3}, {2, 4, 6}},
        {"scale by axis", [](auto& o) { DOScaleX(o, 3, 1); DOScaleY(o, 5, 1); DOScaleZ(o, 7, 1); }, scale, {2, 3, 4}, {3, 5, 7}},
        {"ground", [](auto& o) { DOMoveXZ(o, 2, 6, 1); }, position, {1, 0, 3}, {2, 0, 6}},
        {"arc", [](auto& o) { DOBezierMove(o, {4, 0, 0}, 2, 2, 2, 1); }, position, {3, 1, -1}, {4, 0, 0}},
        {"cubic", [](auto& o) { DOBezierMove(o, {8, 0, 0}, {0, 8, 0}, {8, 8, 0}, 1); }, position, {4, 6, 0}, {8, 0, 0}},
        {"hop", [&](auto& o) { DOAnchoredPositionWithVerticalOffset(o, {2, 4}, arch, 1); }, position, {1, 4, 0}, {2, 4, 0}},
        {"push", [](auto& o) { DOPushScale(o, 5, 2, 0.25f, 0.75f); }, scale, Vec3(4), Vec3(2)},
        {"push at once", [](auto& o) { DOPushScale(o, 4, 2, 0, 1); }, scale, Vec3(3), Vec3(2)},
        {"ping-pong", [](auto& o) { DOPingPongScale(o, 2, 3, 1, Type::QuadIn, Type::SineIn); }, scale, Vec3(3), Vec3(2)},
        {"long way", [](auto& o) { DOLocalRotate(o, Vec3(0, 0, 270), 1); }, angles, {0, 0, 135}, {0, 0, 270}},
        {"short way", [](auto& o) { DORotate(o, Quaternion::Euler({0, 0, 270}), 1); }, angles, {0, 0, 315}, {0, 0, 270}},
        {"three angles", [](auto& o) { DORotate(o, Quaternion::Euler({20, 30, 40}), 0); }, angles, {20, 30, 40}, {20, 30, 40}},
        {"spin", [](auto& o) { DORotateConstant(o, {0, 0, 80}, 1); }, angles, {0, 0, 40}, {0, 0, 80}},
        {"look", [](auto& o) { DOLookAt(o, {5, 0, 0}, 1); }, angles, {0, 45, 0}, {0, 90, 0}},
        {"look flat", [](auto& o) { DOLookAt2D(o, {-1, 0, 0}, LookAtType::Up, 1); }, angles, {0, 0, 45}, {0, 0, 90}},
        {"size", [](auto& o) { o.SetSizeDelta({10, 20}); DOSizeScale(o, 2, 1); }, size, {15, 30, 0}, {20, 40, 0}},
    };
    // clang-format on
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SceneObject& subject = SceneObject::Create(each.name);
        each.start(subject);
        // Half a second. For the push to 5 in 0.25 s and on to 2 in 0.75 s, a third of the second
        // leg is done: 5 - 3 / 3 = 4. The cubic curve gives y = (3 * 8 + 3 * 8) / 8 = 6.
        Eighths(4);
        EXPECT_THAT(each.read(subject), IsAt(each.halfway.x, each.halfway.y, each.halfway.z));
        Eighths(4);
        EXPECT_THAT(each.read(subject), IsAt(each.end.x, each.end.y, each.end.z));
    }
}

TEST_F(PropertyTweens, TheStartValueIsReadAtTheCall) {
    // The braces hold a duration of 0.25 s and a delay of 0.125 s. After two eighths the tween is
    // half done: from the scale 1 read at the call that makes 2, while from the later 10 it would
    // be 6.5.
    DOScale(object, 3, {0.25f, 0.125f});
    object.SetLocalScale(10);
    Eighths(2);
    EXPECT_EQ(object.LocalScale().x, 2);
}

TEST_F(PropertyTweens, AShakeGrowsAndEndsWhereItBegan) {
    object.SetPosition({5, 5, 0});
    DOShake(object, 2, 1);
    Eighths(4);
    // The offset grows with progress, so halfway through a shake of strength 2 the object is 1
    // away, in whatever direction.
    EXPECT_NEAR(Distance(object.Position(), {5, 5, 0}), 1, 1e-4);
    Eighths(4);
    // Compared exactly, since the object has to be put back and not merely brought close.
    EXPECT_EQ(object.Position(), Vec3(5, 5, 0));
}

TEST_F(PropertyTweens, FollowersTrackTheirTargetAndEndWithIt) {
    SceneObject& prey = SceneObject::Create("Prey");
    prey.SetPosition({10, 0, 0});
    DoFollow(object, prey, 8, 1.5f);
    // The prey moves after the follower has started, so the follower must head for the new place
    // and not for x = 10.
    prey.SetPosition({0, 3, 0});
    Eighths(1);
    // A speed of 8 units per second is one unit per eighth.
    EXPECT_THAT(object.Position(), IsAt(0, 1, 0));
    Eighths(1);
    // Another unit leads to y = 2, which is 1 away from the target. That is within the 1.5 given
    // as the closing distance, so the follower ends on the target itself.
    EXPECT_THAT(object.Position(), IsAt(0, 3, 0));

    const auto curve = DOBezierFollow(object, prey, 1, 0, 0, 1);
    // With its target gone the tween has nothing to read and must end by itself on the next frame.
    prey.DestroyNow();
    Eighths(1);
    EXPECT_FALSE(curve->IsActive);
}

TEST_F(PropertyTweens, FontSizesAreWholeAndFadesLeaveTheHue) {
    const auto label = object.AddComponent<Label>();
    label->SetFontSize(20);
    TextTweenCases::DOFontSize(*label, 25, 1);
    GraphicTweenCases::DOFade(*label, 0, 1);
    // Set after the fade began. The fade may write only the alpha, so the new hue has to survive.
    label->SetColor(Color::Red);
    Eighths(4);
    // Halfway from 20 to 25 is 22.5, which is cut to a whole 22.
    EXPECT_EQ(label->FontSize(), 22);
    EXPECT_EQ(label->GetColor(), Color::Red.WithAlpha(0.5f));
}

// Starts one tween for each kind of component, all on a single clock, so one wait halfway checks
// them together.
TEST_F(PropertyTweens, ComponentsHaveTheirOwnValueBlended) {
    const auto camera = object.AddComponent<Camera>();
    camera->SetOrthographicSize(2);
    camera->SetFieldOfView(20);
    CameraTweenCases::DOSize(*camera, 4, 1);
    CameraTweenCases::DOFieldOfView(*camera, 60, 1);
    const auto image = object.AddChild("Image").AddComponent<Image>();
    ImageTweenCases::DOFillAmount(*image, 0, 1);
    const auto element = object.AddComponent<LayoutElement>();
    element->SetPreferredHeight(10);
    UITweenCases::DOPreferredHeight(*element, 30, 1);
    const auto sprite = object.AddChild("Sprite").AddComponent<SpriteRenderer>();
    SpriteRendererTweenCases::DOFade(*sprite, 0, 1);
    const auto text = object.AddChild("Text").AddComponent<TextMesh>();
    text->SetColor(Color::White);
    TextTweenCases::DOColor(*text, Color::Clear, 1);
    std::string word;
    // Ignores the start value and spells out as much of the whole word as the progress allows: 4 *
    // 0.5 gives two letters. The word is captured by reference and must outlive the tween.
    const auto spell = [&](const std::string&, const std::string& whole, float t) {
        word = whole.substr(0, FloorToInt(whole.size() * t));
    };
    SystemTweenCases::DOAction<std::string>(&object, spell, "", "word", 1);

    Eighths(4);
    EXPECT_EQ(camera->OrthographicSize(), 3);
    EXPECT_EQ(camera->FieldOfView(), 40);
    EXPECT_EQ(image->FillAmount(), 0.5f);
    EXPECT_EQ(element->PreferredHeight(), 20);
    EXPECT_EQ(sprite->GetColor(), Color::White.WithAlpha(0.5f));
    // A blend to Clear scales all four channels, while the sprite's fade above lowers the alpha
    // alone.
    EXPECT_EQ(text->GetColor(), Color::White * 0.5f);
    EXPECT_EQ(word, "wo");
}

TEST_F(PropertyTweens, AScrollViewGlidesToAnItemOrAPosition) {
    object.SetSizeDelta({200, 400});
    const auto view = object.AddComponent<ScrollView>();
    SceneObject& content = object.AddChild("Content");
    view->content = content;
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    // The content is 2400 high in a view of 400, so it can scroll by 2000. It hangs from its top
    // edge, hence scrolling down raises its y.
    content.SetSizeDelta({200, 2400});
    SceneObject& item = content.AddChild("Item");
    item.SetAnchors({0.5f, 1}, {0.5f, 1});
    item.SetSizeDelta({200, 100});
    // The x of 30 is there to show that snapping moves the content vertically only.
    item.SetAnchoredPosition({30, -1000});

    TweenExtensions::DoSnapTargetTop(*view, item, 0.5f);
    Eighths(2);
    // The item sits at -1000, so the content has to rise to 1000. Half of the 0.5 s brings it to
    // 500.
    EXPECT_THAT(content.AnchoredPosition3D(), IsAt(0, 500, 0));
    // Lets the first glide finish before the next one starts from 1000.
    Eighths(2);
    TweenExtensions::DoSnapTargetBottom(*view, item, 0.5f, 0, 50);
    Eighths(4);
    EXPECT_THAT(content.AnchoredPosition3D(), IsAt(0, 800, 0));
    UITweenCases::DOVerticalNormalizedPos(*view, 0, 0.5f);
    Eighths(4);
    // A normalized position of 0 is the bottom: 2400 - 400 = 2000.
    EXPECT_THAT(content.AnchoredPosition3D(), IsAt(0, 2000, 0));
}

TEST_F(PropertyTweens, BlocksAndMaterialsChangeOneValue) {
    const auto sprite = object.AddComponent<SpriteRenderer>();
    const auto material = std::make_shared<Material>();
    PropertyBlock block;
    // Gives the float a start value of 2, so halfway to 4 it is 3. The colour and the material's
    // float are never set and are blended from zero.
    block.SetFloat(1, 2);
    RendererTweenCases::DOPropertyBlockFloat(*sprite, 1, block, 4, 1);
    RendererTweenCases::DOPropertyBlockColor(*sprite, 2, block, Color::White, 1);
    MaterialTweenCases::DoFloat(material, 3, 10, 1);
    Eighths(4);
    EXPECT_EQ(sprite->GetPropertyBlock().GetFloat(1), 3);
    EXPECT_EQ(sprite->GetPropertyBlock().GetColor(2), Color::White * 0.5f);
    EXPECT_EQ(material->GetFloat(3), 5);
}

// The trigger starts Raise, which leads on to Hit, each lasting 0.25 s. The wait covers the whole
// chain, so it must not end when the first clip does.
TEST_F(PropertyTweens, AnAnimatorIsBlendedAndWaitedFor) {
    std::string story;
    float weight = 0;
    const auto animator = object.AddComponent<Animator>();
    const int layer = animator->AddLayer("Upper", 0);
    // The marker lies at the very end of the clip and must fire even though the next clip takes
    // over at that moment.
    animator->AddClip(
        {.name = "Raise", .length = 0.25f, .markers = {{0.25f, [&] { story += "raised "; }}}, .next = "Hit"}, layer);
    animator->AddClip({.name = "Hit", .length = 0.25f, .pose = [&](float, float value) { weight = value; }}, layer);
    animator->AddTrigger("Swing", "Raise");
    animator->SetTrigger("Swing");
    AnimationTweenCases::DOLayerWeight(*animator, "Upper", 1, 0.25f);
    AnimationTweenCases::WaitForEnd(*animator)->OnComplete([&] { story += "done"; });
    // At 0.375 s Raise is over and Hit is playing. Two eighths later the chain of 0.5 s has ended
    // too.
    Eighths(3);
    EXPECT_EQ(story, "raised ");
    Eighths(2);
    EXPECT_EQ(story, "raised done");
    // The pose receives the layer's weight, which the tween has raised from 0 to 1 in the first
    // 0.25 s.
    EXPECT_EQ(weight, 1);
}

class Behaviors : public PropertyTweens {
protected:
    using Loop = TweenBehaviorBase::LoopType;

    // From scale 1 to 2.
    Ref<ScaleTweenBehavior> Grow(SceneObject& subject, Loop loop, int amount, float duration = 0.5f) {
        // Stays open until the function returns, so the behaviour has all its settings before it
        // begins to play.
        const BuildScope scope;
        const auto behavior = subject.AddComponent<ScaleTweenBehavior>();
        behavior->type = TweenBehaviorBase::TweenTargetType::To;
        behavior->target = Vec3(2);
        behavior->duration = duration;
        behavior->loopType = loop;
        behavior->loopAmount = amount;
        return behavior;
    }
};

// The amount counts single passes, so a yoyo of two is back at 1 and one of three stops at 2.
// Increment adds the distance each time: 1 + 3 * 1 = 4.
TEST_F(Behaviors, LoopStylesEndWhereTheirCountTakesThem) {
    const std::tuple<Loop, int, float> cases[] = {
        {Loop::Repeat, 2, 2}, {Loop::Yoyo, 2, 1}, {Loop::Yoyo, 3, 2}, {Loop::Increment, 3, 4}};
    for (const auto& [loop, amount, end] : cases) {
        SceneObject& subject = SceneObject::Create("Subject");
        Grow(subject, loop, amount);
        // 2.5 s, well past the 1.5 s of the longest case, so that a loop which failed to stop
        // would show.
        Eighths(20);
        EXPECT_EQ(subject.LocalScale().x, end);
    }
}

// No type is set, so each behaviour starts from its target and runs to the object's own value.
// Halfway, for instance, the group's alpha is 0.75, between 0.5 and 1.
TEST_F(Behaviors, EachKindRunsFromItsTargetToTheObjectsOwnValue) {
    const auto group = object.AddComponent<CanvasGroup>();
    const auto image = object.AddComponent<Image>();
    {
        const BuildScope scope;
        // Generic, because the targets are a vector, a colour or a plain number depending on the
        // behaviour.
        const auto startFrom = [](auto behavior, auto target) {
            behavior->target = target;
            behavior->duration = 1;
        };
        startFrom(object.AddComponent<RotateTweenBehavior>(), Vec3(0, 0, 90));
        startFrom(object.AddComponent<AnchoredPositionTweenBehavior>(), Vec3(8, 4, 2));
        startFrom(object.AddComponent<ColorTweenBehavior>(), Color::Clear);
        startFrom(object.AddComponent<FadeTweenBehavior>(), 0.5f);
    }
    Eighths(4);
    EXPECT_THAT(object.EulerAngles(), IsAt(0, 0, 45));
    EXPECT_THAT(object.AnchoredPosition3D(), IsAt(4, 2, 1));
    EXPECT_EQ(image->GetColor(), Color::White * 0.5f);
    EXPECT_EQ(group->Alpha(), 0.75f);
}

TEST_F(Behaviors, DisablingStopsAndEnablingStartsOverFromTheFirstValue) {
    // An amount of 0 loops without end, so only disabling can stop it.
    const auto behavior = Grow(object, Loop::Yoyo, 0);
    Eighths(2);
    behavior->SetEnabled(false);
    Eighths(2);
    // The scale stays where the tween was stopped, without jumping to either end.
    EXPECT_EQ(object.LocalScale().x, 1.5f);
    behavior->type = TweenBehaviorBase::TweenTargetType::From;
    behavior->SetEnabled(true);
    Eighths(1);
    // Reversed, the tween runs from 2 back to the 1 it first started from, and a quarter of the
    // way is 1.75. Had it taken the current 1.5 as the object's own value, this would be 1.875.
    EXPECT_EQ(object.LocalScale().x, 1.75f);
}

TEST_F(Behaviors, AnEndlessLoopShorterThanAFrameRunsOnceAFrame) {
    // A pass of 0.1 s is shorter than a frame of 0.125 s. Three frames make three passes, 1 + 3 =
    // 4, with no catching up within a frame.
    Grow(object, Loop::Increment, 0, 0.1f);
    Eighths(3);
    EXPECT_EQ(object.LocalScale().x, 4);
}

TEST_F(Behaviors, ASimpleBounceReplacesTheRunningOne) {
    SimpleBounce bounce;
    bounce.bounceDuration = 0.5f;
    bounce.bounceScaleX = AnimationCurve::Linear(0, 3, 1, 1);
    bounce.Init(object);
    std::string finished;
    bounce.Bounce([&] { finished += "first"; });
    Eighths(2);
    bounce.Bounce([&] { finished += "second"; });
    // The curve starts at 3 and had come down to 2, so the new bounce applies its first value
    // within the call.
    EXPECT_EQ(object.LocalScale().x, 3);
    Eighths(4);
    // The replaced bounce must not report completion, neither when it is cut off nor later.
    EXPECT_EQ(finished, "second");
    EXPECT_EQ(object.LocalScale().x, 1);
}

// Bounces in quick succession deepen the effect up to maxBounceDepth, and a new bounce picks the
// time on the curve that matches the current scale.
TEST_F(Behaviors, AJuicyBounceDeepensAndResumesWithoutAJump) {
    JuicyBounce bounce;
    bounce.bounceDuration = 1;
    bounce.maxBounceDepth = 1.12f;
    bounce.bounceScaleY = {{{0, 1}, {0.5f, 2}, {1, 1}}};
    bounce.Init(object);
    for (int i = 0; i < 3; ++i) bounce.Bounce();
    EXPECT_FLOAT_EQ(bounce.BounceDepth(), 1.1f);
    // One more would go past the maximum, so the depth stops at 1.12.
    bounce.Bounce();
    Eighths(6);
    // At 0.75 s the curve is halfway down from 2 to 1, that is at 1.5, and the depth is applied as
    // an exponent.
    EXPECT_NEAR(object.LocalScale().y, std::pow(1.5f, 1.12f), 1e-3);
    // The curve reaches the same 1.5 on its way up at 0.25 s, and the new bounce is to start from
    // there. The tolerance allows for the search going in steps.
    EXPECT_NEAR(bounce.GetStartBounceTime(0), 0.25f, 0.011f);
    Eighths(2);
    // A bounce that runs to its end resets the depth, so the next one starts shallow again.
    EXPECT_EQ(bounce.BounceDepth(), 1);

    // A value that the curve takes only between two samples of even the finest search.
    constexpr float kHold = std::numeric_limits<float>::infinity();
    // Infinite tangents hold each value until the next key: the curve is 5 only from 0.123456 to
    // 0.123458, and 1 elsewhere.
    bounce.bounceScaleY = {{{0, 1, 0, kHold}, {0.123456f, 5, 0, kHold}, {0.123458f, 1}}};
    // Starts the bounce inside that narrow stretch. Since a search by samples would step over it,
    // the time given back must be exactly the one the bounce was started with.
    bounce.BounceTween(0.123457f);
    EXPECT_EQ(bounce.GetStartBounceTime(0), 0.123457f);
}

}  // namespace
}  // namespace Varnholt
