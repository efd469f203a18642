// Tabs, button feedback and pulse rings, under real pointer events.
#include <gmock/gmock.h>

#include "core/save/save_controller.h"
#include "engine/app/settings.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/audio/audio_init_module.h"
#include "presentation/haptics/haptic_init_module.h"
#include "presentation/tween/tween.h"
#include "scenes/kit/controls.h"
#include "shell/buttons/animated_button.h"
#include "shell/buttons/button_click_effect.h"
#include "shell/buttons/ui_button_effects.h"
#include "shell/buttons/ui_pulse_rings.h"
#include "support/heard.h"
#include "support/test_app.h"

namespace Varnholt {
namespace {

// A point outside the buttons, used to take the pointer off them so that hover scaling does not
// mix with other effects.
constexpr Vec2 kCorner{5, 5};

class ButtonEffects : public testing::Test {
protected:
    // The body runs after app and canvas are built, so these lines can already create scene
    // objects. Sounds, vibrations and tweens in the tests depend on this set-up.
    ButtonEffects() {
        SceneObject::Create("Tweens").AddComponent<Tween>()->Init(8, 0, 0);
        SaveController::Init(0);
        Settings::Read<AudioInitModule>("audio").CreateComponent();
        Settings::Read<HapticInitModule>("haptic").CreateComponent();
    }

    SceneObject& NewButton(float x = 0) {
        SceneObject& object = kit::Node(canvas, "Button", kit::Center({x, 0}, {200, 200}));
        object.AddComponent<Image>();
        object.AddComponent<Button>();
        return object;
    }

    // The scope lasts until the function returns, so the tab is fully filled in by then. Every tab
    // raises the same counter, so actions is a total over all tabs.
    Ref<AnimatedButton> NewTab(float x, bool isHome) {
        const BuildScope scope;
        SceneObject& object = NewButton(x);
        const auto tab = object.AddComponent<AnimatedButton>();
        tab->icon = kit::Node(object, "Icon");
        tab->label = kit::Text(object, "Tab", kit::Fill());
        tab->IsBothMove = true;
        tab->IsHomeButton = isHome;
        tab->ButtonPressedColor = Color::Red;
        tab->ClickSound = AudioClip("pop");
        tab->SetAction([this] { ++actions; });
        return tab;
    }

    // A selected tab is stretched to 1.2 in height with its pivot at the bottom, so it grows
    // upwards only. These comparisons are exact and hold once the tween is over and the pointer is
    // elsewhere.
    static void ExpectSelected(const AnimatedButton& tab, bool isSelected) {
        EXPECT_EQ(tab.ButtonRect->LocalScale(), Vec3(1, isSelected ? 1.2f : 1, 1));
        EXPECT_EQ(tab.ButtonRect->Pivot().y, isSelected ? 0 : 0.5f);
        EXPECT_EQ(tab.icon->AnchoredPosition().y, isSelected ? 20 : 0);
        EXPECT_EQ(tab.icon->LocalScale(), Vec3(1));
        EXPECT_EQ(tab.label->Object().ActiveSelf(), isSelected);
        EXPECT_EQ(tab.ButtonImage->GetColor(), isSelected ? Color::Red : Color::White);
    }

    // Lets half a second pass before reading, so calling it also moves the scene on.
    float SettledScale(const SceneObject& object) {
        app.Wait(0.5);
        return object.LocalScale().x;
    }

    test::TestApp app;
    SceneObject& canvas = kit::RootCanvas("Canvas");
    int actions = 0;
};

TEST_F(ButtonEffects, OneTabIsSelectedAtATime) {
    const auto home = NewTab(-300, true);
    const auto store = NewTab(300, false);
    app.Wait(0.5);
    ExpectSelected(*home, true);

    app.MoveTo(store->Object().Position());
    EXPECT_FLOAT_EQ(SettledScale(store->Object()), 1.05f);
    // Muting must not skip the sound: it is still played, with a gain of 0, and so still counts
    // towards the two plays checked at the end.
    AudioController::SetVolume(AudioType::Sound, 0);
    app.Tap(store->Object().Position());
    app.MoveTo(kCorner);
    app.Wait(0.5);
    ExpectSelected(*home, false);
    ExpectSelected(*store, true);
    EXPECT_EQ(test::Speaker().Voices().back().settings.gain, 0);

    // Selecting from code does the same as a tap, including the action and the sound, which brings
    // both totals to 2.
    home->InvokeAnimation();
    app.Wait(0.5);
    ExpectSelected(*home, true);
    ExpectSelected(*store, false);
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(test::Speaker().TimesPlayed("pop"), 2);
}

TEST_F(ButtonEffects, AButtonFollowsThePointerAndAnswersAClickEvenWhenOff) {
    SceneObject& object = NewButton();
    const auto effects = object.AddComponent<UIButtonEffects>();
    effects->preset = std::make_shared<UIButtonEffectPreset>(
        UIButtonEffectPreset{.enableColorEffect = true, .pressColor = Color::Red, .clickSFX = AudioClip("pop")});
    effects->ApplyPreset();
    app.Step();

    app.Press(object.Position());
    EXPECT_FLOAT_EQ(SettledScale(object), 0.9f);
    EXPECT_EQ(effects->targetGraphic->GetColor(), Color::Red);
    // Leaving before the release means no click takes place. The single sound and single vibration
    // counted at the end therefore belong to the second press.
    app.MoveTo(kCorner);
    app.Release(kCorner);
    EXPECT_FLOAT_EQ(SettledScale(object), 1);
    EXPECT_EQ(effects->targetGraphic->GetColor(), Color::White);

    // A button that is off does not shrink under the press, but hover scaling, the sound and the
    // vibration still answer.
    object.GetComponent<Button>()->SetInteractable(false);
    app.Press(object.Position());
    EXPECT_FLOAT_EQ(SettledScale(object), 1);
    app.Release(object.Position());
    EXPECT_FLOAT_EQ(SettledScale(object), 1.05f);
    EXPECT_EQ(test::Speaker().TimesPlayed("pop"), 1);
    EXPECT_EQ(test::Motor().played.size(), 1u);
}

TEST_F(ButtonEffects, AClickBounceComesBackEvenWithTheScaleEffectOff) {
    SceneObject& bouncing = NewButton(-300);
    bouncing.AddComponent<ButtonClickEffect>();
    SceneObject& plain = NewButton(300);
    plain.AddComponent<UIButtonEffects>()->enableScaleEffect = false;
    app.Step();

    app.Tap(bouncing.Position());
    // The two components bounce in opposite directions, and a few frames after the tap is soon
    // enough to catch each away from 1.
    app.Step(4);
    EXPECT_LT(bouncing.LocalScale().x, 0.92f);
    app.Tap(plain.Position());
    app.Step(5);
    EXPECT_GT(plain.LocalScale().x, 1.1f);
    EXPECT_EQ(SettledScale(bouncing), 1);
    // The pointer still rests on this button, yet it settles at exactly 1 because hover scaling is
    // off.
    EXPECT_EQ(SettledScale(plain), 1);
}

TEST_F(ButtonEffects, RingsPulseInTurnWhileSwitchedOn) {
    SceneObject& center = NewButton();
    const auto rings = canvas.AddChild("Rings").AddComponent<UIPulseRings>();
    rings->center = center;
    // The template is a function that builds a ring under the parent it is given. The rings end up
    // under the center object, not under Rings.
    rings->pulseRingTemplate = [](SceneObject* parent) { return parent->AddChild("Ring").AddComponent<Image>(); };
    app.Step();
    // The component switches its own object off at the start, so pulsing has to be turned on from
    // outside.
    ASSERT_FALSE(rings->Object().ActiveSelf());

    rings->Object().SetActive(true);
    app.Wait(2.1 + 0.2);  // into the second cycle
    // An ASSERT, as the lines below index the children. At 0.2 s into the new cycle the first ring
    // is back at its starting scale and opacity while the third is still enlarged from its later
    // start.
    ASSERT_EQ(center.ChildCount(), 3);
    EXPECT_GT(center.Child(2).LocalScale().x, 1);
    EXPECT_FLOAT_EQ(center.Child(0).LocalScale().x, 0.9f);
    EXPECT_EQ(center.Child(0).GetComponent<Image>()->Alpha(), 1);

    rings->Object().SetActive(false);
    app.Step();
    EXPECT_EQ(center.ChildCount(), 0);
}

}  // namespace
}  // namespace Varnholt
