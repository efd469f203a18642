// Popup presets, element effects, the home screen's slide and the text effects, frame by frame.
#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "scenes/kit/popup_motion.h"
#include "scenes/kit/surfaces.h"
#include "shell/animation/home_ui_animator.h"
#include "shell/animation/mystery_box_text_anim.h"
#include "shell/animation/text_anim.h"
#include "shell/animation/ui_effects_toolkit.h"
#include "support/test_app.h"

namespace Varnholt {
namespace {

using testing::ElementsAre;

// A resting place away from the origin exposes an effect that returns to zero instead of to where
// its element stood.
constexpr Vec2 kRest{30, 40};

// The defaults describe an element at rest, so a case names only what differs at the sampled
// frame.
struct Pose {
    Vec2 offset{0};  // from kRest
    float scale = 1;
    float angle = 0;
    float alpha = 1;
};

class Animations : public testing::Test {
protected:
    SceneObject& NewElement() { return kit::Shape(canvas, "Element", kit::Center(kRest, {100, 100}), {})->Object(); }

    // Compares a sampled frame with some tolerance. Angles go through DeltaAngle, so -7 matches a
    // stored 353, and an element without a CanvasGroup counts as fully opaque. Scale is read on x
    // alone, so a squash that differs on y is not noticed here.
    static void ExpectPose(const SceneObject& object, const Pose& pose) {
        const auto group = object.GetComponent<CanvasGroup>();
        EXPECT_NEAR(object.AnchoredPosition().x - kRest.x, pose.offset.x, 0.5);
        EXPECT_NEAR(object.AnchoredPosition().y - kRest.y, pose.offset.y, 0.5);
        EXPECT_NEAR(object.LocalScale().x, pose.scale, 0.01);
        EXPECT_NEAR(DeltaAngle(object.LocalEulerAngles().z, pose.angle), 0, 0.5);
        EXPECT_NEAR(group ? group->Alpha() : 1, pose.alpha, 0.01);
    }

    test::TestApp app;
    // Declared after app because members are built in order and the canvas needs a running app.
    // The elements that derived fixtures create as members rely on both.
    SceneObject& canvas = kit::RootCanvas("Canvas");
};

class Popups : public Animations {
protected:
    // Show and hide get the same one-second preset, so a frame count reads directly as progress:
    // 30 frames are half. The three slide and rotation values differ in size, which tells the axes
    // apart in the expected poses. Completed plays are recorded as true for a show and false for a
    // hide.
    Ref<PopupAnimator> NewPopup(PopupAnimationType type) {
        const auto popup = NewElement().AddComponent<PopupAnimator>();
        popup->showPreset = popup->hidePreset = PopupAnimationData{
            .animationType = type, .duration = 1, .slideOffset = {-100, -200, 0}, .startRotation = {0, 0, 80}};
        popup->OnAnimationComplete.Add([this](bool isShow) { completed.push_back(isShow); });
        return popup;
    }

    std::vector<bool> completed;
};

TEST_F(Popups, EveryKindEndsInItsExactStateBothWays) {
    // The bound is the enumerator ScaleDropOut, so a kind placed after it stays untested until the
    // bound moves.
    for (int kind = 0; kind <= static_cast<int>(PopupAnimationType::ScaleDropOut); ++kind) {
        SCOPED_TRACE(kind);
        completed.clear();
        const auto popup = NewPopup(static_cast<PopupAnimationType>(kind));
        popup->showPreset->duration = popup->hidePreset->duration = 0.1f;
        SceneObject& card = popup->Object();

        // Hiding comes first so that the show afterwards starts from a really hidden card. One
        // frame in, the card must still be active, since deactivating it early would cut the
        // animation off.
        popup->Hide();
        app.Step();
        EXPECT_TRUE(card.ActiveSelf());
        app.Wait(0.3);
        EXPECT_FALSE(card.ActiveSelf());
        EXPECT_EQ(card.LocalScale(), Vec3(0));

        popup->Show();
        app.Wait(0.3);
        EXPECT_TRUE(card.ActiveSelf());
        // These are exact comparisons, unlike ExpectPose: an ease that stops a fraction short
        // would leave the card slightly off after each play, and the error could build up.
        EXPECT_EQ(card.AnchoredPosition(), kRest);
        EXPECT_EQ(card.LocalScale(), Vec3(1));
        EXPECT_EQ(card.LocalEulerAngles(), Vec3(0));
        EXPECT_THAT(completed, ElementsAre(false, true));
        card.Destroy();
    }
}

// The poses follow from the preset and the ease values listed below. RotateInZ is linear, so 80
// degrees has 40 left. FadeInSlide uses OutQuad, so a quarter of (-100, -200) remains, which is
// (-25, -50). DropAndBounce has 200 * (1 - 0.766), about 46.9, still to fall. ScaleFade grows from
// 0.5, giving 0.5 + 0.5 * 1.088 = 1.044.
TEST_F(Popups, HalfwayThroughEachKindIsOnItsOwnPath) {
    using enum PopupAnimationType;
    // At the half, OutQuad is at 0.75, OutCubic 0.875, OutBack 1.088, InBack -0.088 and OutBounce 0.766.
    const std::pair<PopupAnimationType, Pose> cases[] = {
        {ScaleIn, {.scale = 0.5f}},
        {BounceScale, {.scale = 0.766f}},
        {SlideFromTop, {{0, 100}}},
        {SlideFromBottom, {{0, -100}}},
        {SlideFromLeft, {{-50, 0}}},
        {SlideFromRight, {{50, 0}}},
        {DropAndBounce, {{0, 46.9f}}},
        {FadeIn, {.alpha = 0.5f}},
        {FadeInScale, {.scale = 0.75f, .alpha = 0.75f}},
        {FadeInSlide, {.offset = {-25, -50}, .alpha = 0.75f}},
        {RotateInZ, {.angle = 40}},
        {FlipInY, {.angle = -7}},
        {ScaleRotate, {.scale = 0.75f, .angle = 20}},
        {ScaleFade, {.scale = 1.044f, .alpha = 0.75f}},
        {SlideFade, {.offset = {0, 25}, .alpha = 0.75f}},
        {SlideBounce, {{0, -25}, 1.097f}},
        {ScaleOut, {.scale = 1.088f}},
        {FadeOut, {.alpha = 0.25f}},
        {SlideOut, {{-75, -150}}},
        {SlideOutDown, {{0, -17.5f}}},
        {SlideOutLeft, {{-8.8f, 0}}},
        {SlideOutRight, {{8.8f, 0}}},
        {ZoomToCamera, {.scale = 0.75f}},
    };
    for (const auto& [type, pose] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto popup = NewPopup(type);
        // Kinds named as exits also go through Show here, so their poses are measured on the way
        // out from rest.
        popup->Show();
        app.Step(30);
        ExpectPose(popup->Object(), pose);
    }
}

TEST_F(Popups, MasksAndGlowWorkOnTheElementsGraphic) {
    const auto wipe = NewPopup(PopupAnimationType::WipeRevealRightToLeft);
    const auto glow = NewPopup(PopupAnimationType::GlowPulse);
    // The element gets a material of its own, kept in a local handle so the animated value can be
    // read back. _Glow is set to 0 first so that the later reading comes from the effect.
    const auto material = glow->GetComponent<Image>()->material = std::make_shared<Material>();
    material->SetFloat(Material::PropertyId("_Glow"), 0);
    const auto bare = NewPopup(PopupAnimationType::WipeRevealTopToBottom);
    bare->GetComponent<Image>()->Destroy();
    // One step lets the removal of the Image take effect before the wipe looks for it.
    app.Step();

    wipe->Hide();
    glow->Show();
    bare->Hide();
    app.Step(15);
    // 15 of 60 frames is a quarter of the hide, so a quarter of the image has been wiped and 0.75
    // is left.
    EXPECT_NEAR(wipe->GetComponent<Image>()->FillAmount(), 0.75, 1e-3);
    EXPECT_EQ(wipe->GetComponent<Image>()->GetFillOrigin(), FillOrigin::Right);
    EXPECT_NEAR(material->GetFloat(Material::PropertyId("_Glow")), 0.125, 1e-3);
    app.Wait(1);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("WipeReveal requires Image."));
    // Without an Image the wipe reports an error and gives up: the element stays active and no
    // completion is raised, so two of the three plays are counted.
    EXPECT_TRUE(bare->Object().ActiveSelf());
    EXPECT_EQ(completed.size(), 2u);
}

TEST_F(Popups, InstantAndInterruptedPlaysAreNotReported) {
    const auto popup = NewPopup(PopupAnimationType::FadeIn);
    popup->Show();
    app.Step(10);
    // The show is cut off at frame 10 of 60 by an instant hide. The wait of two seconds is longer
    // than either animation, so a late report from the abandoned show would be caught.
    popup->Hide(true);
    app.Wait(2);
    EXPECT_FALSE(popup->Object().ActiveSelf());
    EXPECT_EQ(popup->canvasGroup->Alpha(), 0);
    EXPECT_THAT(completed, ElementsAre());

    // Toggle starts from the hidden state, so the first pass shows and the second hides. Each wait
    // outlasts the one-second duration, as an interrupted play would not be reported.
    for (int i = 0; i < 2; ++i) {
        popup->Toggle();
        app.Wait(1.1);
    }
    EXPECT_THAT(completed, ElementsAre(true, false));
}

TEST_F(Popups, AListenerCanPlayTheNextAnimation) {
    const auto popup = NewPopup(PopupAnimationType::SlideFromTop);
    popup->OnAnimationComplete.Add([popup](bool isShow) {
        // Without this condition the show would restart itself each time it completed.
        if (!isShow) popup->Show();
    });
    popup->Hide();
    app.Step(90);
    // The hide takes 60 of the 90 frames, leaving the show halfway down its 200 units. One frame
    // moves about 3.3 units, so a tolerance of 4 allows the show to start a frame late.
    EXPECT_NEAR(popup->Object().AnchoredPosition().y - kRest.y, 100, 4);
}

TEST_F(Popups, TheStandardPairPlaysWhilePausedAndKeepsAnAnchoredCardInPlace) {
    SceneObject& card = kit::Card(canvas, kit::Top({0, -400}, {800, 600}));
    const auto popup = kit::PopupMotion(card);
    // With the time scale at 0 the pair can finish only on unscaled time, as a popup over a paused
    // game must.
    Time::SetScale(0);
    popup->Hide();
    app.Wait(0.5);
    EXPECT_EQ(card.LocalScale(), Vec3(0));
    // Resizing between hide and show moves the anchor. A motion that remembered an absolute place
    // would bring the card back somewhere else, while its anchored offset must still be -400.
    app.Resize({400, 1000});
    popup->Show();
    app.Wait(0.5);
    EXPECT_EQ(card.LocalScale(), Vec3(1));
    EXPECT_NEAR(card.AnchoredPosition().y, -400, 0.01);
}

// The shape decides, not just the end points: an empty curve falls back to Linear, while a
// straight line that climbs to 2 maps to OutQuad.
TEST(CurveToEase, KnowsThreeShapes) {
    EXPECT_EQ(PopupAnimator::curveToEase({}), motion::Ease::Linear);
    EXPECT_EQ(PopupAnimator::curveToEase(AnimationCurve::Linear(0, 0, 1, 2)), motion::Ease::OutQuad);
    EXPECT_EQ(PopupAnimator::curveToEase(AnimationCurve{{{0, 0, 0, 2}, {1, 1, -2, 0}}}), motion::Ease::InOutSine);
}

class Effects : public Animations {
protected:
    // Randomised drift is off so that poses repeat from run to run. Both travelling effects share
    // one end element 400 units to the right of rest, which is why LeafFallLoop stands at 200 when
    // half its way is done.
    Ref<UIEffectsToolkit> NewToolkit() {
        const auto toolkit = NewElement().AddComponent<UIEffectsToolkit>();
        toolkit->maxAlpha = 0.4f;
        toolkit->windDriftRandomize = false;
        toolkit->useSelfAsLoopStart = true;
        toolkit->sinWaveStartRect = NewElement();
        toolkit->sinWaveEndRect = toolkit->leafFallEndRect = NewElement();
        toolkit->leafFallEndRect->SetAnchoredPosition(kRest + Vec2(400, 0));
        toolkit->OnEffectComplete.Add([this] { ++done; });
        return toolkit;
    }

    int done = 0;
};

TEST_F(Effects, EachEffectReachesItsPoseAndOnlyOneShotsEnd) {
    using enum UIEffectType;
    // The frame count picks the moment the pose is sampled, and done is the number of completions
    // expected after a further two seconds. Some effects appear twice to catch separate phases:
    // PingPongRotation is tilted by 15 at frame 12 and shrunk to 0.95 at frame 72.
    const struct {
        UIEffectType type;
        int frames;
        Pose pose;
        int done;
    } cases[] = {
        {PopupElastic, 15, {.scale = 1.088f}, 1},
        {FallBounce, 21, {{0, 200}}, 1},
        {FallBounce, 60, {{0, 25}}, 1},
        {SlideInFromLeft, 15, {{70.2f, 0}}, 1},
        {Shake, 30, {}, 1},
        {PulseGlow, 90, {.scale = 1.1f}, 0},
        {FlipReveal, 15, {.scale = 1.088f}, 1},
        {SquashStretch, 6, {.scale = 1.1f}, 1},
        {CascadeListReveal, 10, {}, 0},
        {LeafFallLoop, 270, {{200, 0}}, 0},
        {HeartBeatLoop, 45, {.scale = 1.2f}, 0},
        {RotateLoop, 60, {.angle = 12}, 0},
        {RotateAndPumpLoop, 90, {.scale = 1.2f, .angle = 18}, 0},
        {FadeInOutLoop, 45, {.alpha = 0.4f}, 0},
        {PumpSequence, 36, {.scale = 0.8f}, 1},
        {PopupElasticWithPump, 100, {.scale = 1.1f}, 1},
        {PopupElasticWithHeartBeat, 99, {.scale = 1.2f}, 1},
        {LeafWindEffect, 360, {.offset = {300, 0}, .angle = 30}, 0},
        {LeafBranchSwayEffect, 90, {{80, 0}}, 0},
        {BouncePop, 12, {{0, 120}, 1.25f}, 1},
        {SinWaveMove, 225, {{300, -50}}, 0},
        {BounceSquashStretch, 18, {{0, 120}, 1.15f}, 1},
        {PingPongRotation, 72, {.scale = 0.95f}, 0},
        {PingPongRotation, 12, {.angle = 15}, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.type));
        done = 0;
        const auto toolkit = NewToolkit();
        toolkit->PlayEffect(expected.type);
        app.Step(expected.frames);
        ExpectPose(toolkit->Object(), expected.pose);
        app.Wait(2);
        EXPECT_EQ(done, expected.done);
        // Destroyed before the next case resets the counter, so a toolkit still looping cannot add
        // to another case's result.
        toolkit->Object().Destroy();
    }
}

TEST_F(Effects, ANewEffectStopsWhateverRunsOrWaits) {
    for (int type = 1; type <= static_cast<int>(UIEffectType::PingPongRotation); ++type) {
        SCOPED_TRACE(type);
        const auto toolkit = NewToolkit();
        // Keeps Shake going, so that it too needs stopping rather than ending by itself.
        toolkit->shakeLoop = true;
        toolkit->PlayEffect(static_cast<UIEffectType>(type));
        app.Step(5);
        // The delay leaves a second play waiting while the first is still running.
        // PlayEffect(None) has to cancel both, and the 1.2 seconds below are well past the 0.2
        // second delay.
        toolkit->delayOnCreate = 0.2f;
        toolkit->PlayCurrentEffect();
        toolkit->PlayEffect(UIEffectType::None);
        toolkit->effectType = UIEffectType::RotateLoop;  // what the delayed play would start

        // Comparing the whole matrix catches leftover movement, rotation and scaling at once.
        const Affine stopped = toolkit->Object().LocalToWorld();
        app.Wait(1.2);
        EXPECT_EQ(toolkit->Object().LocalToWorld(), stopped);
        EXPECT_EQ(done, 0);
    }
}

TEST_F(Effects, TheBagRaisesItsEventsOnEveryPass) {
    const auto toolkit = NewToolkit();
    std::string order;
    toolkit->onTopCoinsMoveUp.Add([&] { order += 'u'; });
    toolkit->onScatterBottomCoins.Add([&] { order += 's'; });
    toolkit->onTopCoinsMoveDown.Add([&] { order += 'd'; });
    toolkit->loopEffect = true;
    toolkit->loopCount = 2;
    toolkit->PlayEffect(UIEffectType::BounceSquashStretch);
    app.Wait(5);
    // Two passes raise the same three events in the same order. A looping bag does not report
    // completion, even after its loopCount has run out.
    EXPECT_EQ(order, "usdusd");
    EXPECT_EQ(done, 0);
}

class HomeScreen : public Animations {
protected:
    void Build(PlayMode mode) {
        // The scope covers the field assignments as well as AddComponent, so further settings
        // belong inside this function too.
        const BuildScope scope;
        home = canvas.AddComponent<HomeUIAnimator>();
        home->playMode = mode;
        home->duration = 1;
        home->ease = motion::Ease::Linear;
        // The middle entry has no object and must be skipped together with its delay. If its 9
        // seconds counted, the total of 1.75 seconds checked below could not hold.
        home->uiItems = {{first, {100, 0}, 0.25f}, {{}, {}, 9}, {second, {0, 100}, 0.5f}};
        home->OnAnimationComplete.Add([this] { events += 'c'; });
        home->OnShowComplete.Add([this] { events += 's'; });
        home->OnHideComplete.Add([this] { events += 'h'; });
    }

    SceneObject& first = NewElement();
    SceneObject& second = NewElement();
    Ref<HomeUIAnimator> home;
    std::string events;
};

TEST_F(HomeScreen, TogetherTheDelaysAddUpEvenWhilePaused) {
    Time::SetScale(0);
    Build(PlayMode::Together);
    app.Step(60);
    ExpectPose(first, {{25, 0}});
    ExpectPose(second, {{0, 75}});
    app.Step(44);
    EXPECT_EQ(events, "");
    app.Step();
    EXPECT_EQ(events, "cs");
}

TEST_F(HomeScreen, InOrderItHidesLastFirstAndComesBackAtTheStartUpHook) {
    Build(PlayMode::InOrder);
    app.Step(105);
    ExpectPose(first, {});
    ExpectPose(second, {{0, 50}});

    // The hide interrupts the show, with the second item still 50 away. That item waits its 0.5 s
    // and then covers half of the way from 50 to 100 by frame 60, giving 75, while the first has
    // not moved.
    home->Hide([this] { events += '!'; });
    app.Step(60);
    ExpectPose(first, {});
    ExpectPose(second, {{0, 75}});
    app.Step(105);
    // Both hides take 0.5 + 1 + 0.25 + 1 = 2.75 s, or 60 + 105 frames. The callback passed to Hide
    // runs before the event, and the interrupted show adds no letter of its own.
    EXPECT_EQ(events, "!h");

    HomeUIAnimator::OnSceneLoadComplete();
    app.Wait(3);
    ExpectPose(first, {});
    home->Destroy();
    app.Step();
    // The hook is static and outlives the component, so a listener left behind would be called for
    // an object that is gone.
    EXPECT_FALSE(HomeUIAnimator::OnSceneLoadComplete.HasListeners());
}

TEST_F(Animations, CharactersPopInTurnAndOutAgain) {
    const auto label = kit::Text(canvas, "old", kit::Sized({600, 100}));
    const auto anim = label->Object().AddComponent<TextAnim>();
    anim->labelText = label;
    anim->charCascadeDelay = 0.5f;
    // A character counts as shown when opposite corners of its quad are more than one unit apart.
    // The mesh data is looked up again on each call because the text changes during the test.
    const auto isShown = [&](int index) {
        const Vec2* quad = &label->Info().vertices.at(label->Info().characters.at(index).vertexIndex);
        return quad[2].x - quad[0].x > 1;
    };

    // With false the text is stored but not played: the label keeps its old content until
    // StartTypeText clears it.
    anim->SetText("A B", false);
    app.Wait(1);
    EXPECT_EQ(label->Text(), "old");
    anim->StartTypeText();
    EXPECT_EQ(label->Text(), "");
    app.Wait(1);
    // Index 1 is the space, so index 2 is the second letter. It follows two cascade steps of 0.5 s
    // after the first, and the letters leave in the same order.
    EXPECT_TRUE(isShown(0) && !isShown(2));
    app.Wait(1);
    EXPECT_TRUE(isShown(0) && isShown(2));
    app.Wait(2.3);
    EXPECT_TRUE(!isShown(0) && isShown(2));
    app.Wait(1);
    EXPECT_FALSE(isShown(2));
}

TEST_F(Animations, ARewardTextRisesFadesAndCallsBack) {
    // The component must be in the scene before Instance() is used below.
    canvas.AddComponent<MysteryBoxTextAnim>()->parentCanvas = canvas.GetComponent<Canvas>();
    bool isOver = false;
    MysteryBoxTextAnim::Instance()->ShowRewardText(
        {kRest, 0}, nullptr, "+50", [&] { isOver = true; }, 60);
    const Ref<SceneObject> text = canvas.Find("PopUpText");
    app.Wait(1);
    ExpectPose(*text, {{0, 150}});
    EXPECT_EQ(text->GetComponent<Label>()->GetColor(), Color::Green);
    app.Wait(1.25);
    EXPECT_FALSE(isOver);
    app.Wait(0.1);
    // The handle turns false once its object is destroyed, so this checks the clean-up along with
    // the callback.
    EXPECT_TRUE(isOver && !text);
}

}  // namespace
}  // namespace Varnholt
