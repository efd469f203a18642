// Flying currency, floating text, particles, the fractured explosion and world-space buttons.
#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "presentation/effects/floating/floating_cloud.h"
#include "presentation/effects/floating/floating_text_behaviors.h"
#include "presentation/effects/particles/fractured_explosion.h"
#include "presentation/effects/particles/particles_controller.h"
#include "presentation/pool/pool_manager.h"
#include "presentation/tween/cases/render_tween_cases.h"
#include "presentation/ui/ui_controller.h"
#include "presentation/world_ui/world_space_button.h"
#include "presentation/world_ui/world_space_raycaster.h"
#include "scenes/floating_text/floating_text.h"
#include "scenes/kit/layout.h"
#include "tween_fixture.h"

namespace Varnholt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Works on three scene objects and one counter of completed clouds. The Coins kind is registered
// in the constructor body, after the members below have been built.
class Cloud : public WithTweens {
protected:
    Cloud() {
        counter.SetPosition({400, 900, 0});
        FloatingCloud::RegisterCase(FloatingCloudSettings("Coins", Sprite("coin"), {100, 100}));
    }
    // Asks for ten icons from source to counter. The callback raises hits, so hits tells how many
    // clouds have completed, not how many icons have landed.
    void Spawn() {
        FloatingCloud::SpawnCurrency("Coins", source, counter, 10, "", [this] { ++hits; });
    }

    SceneObject& bar = SceneObject::Create("Bar");
    // Created from bar, so bar must stay declared above it: members are initialised in the order
    // of their declaration.
    SceneObject& counter = bar.AddChild("Counter");
    SceneObject& source = SceneObject::Create("Source");
    int hits = 0;
};

TEST_F(Cloud, IconsScatterThenLandInAPausedGame) {
    // The flight has to go on while scaled time stands still, as it does when a reward is paid out
    // over a paused game.
    Time::SetScale(0);
    Spawn();
    app.Wait(0.6);
    const auto icons = bar.GetComponentsInChildren<Image>();
    ASSERT_THAT(icons, SizeIs(10));
    // The source stands at the origin, so the length of an icon's position is its distance from
    // the source. At 0.6 s the icons are still within the scatter radius and none has set out for
    // the counter.
    for (const auto& icon : icons) EXPECT_LE(Length(icon->Object().Position()), FloatingCloudSettings::DEFAULT_RADIUS);
    EXPECT_EQ(hits, 0);

    // The counter swells when it is hit, and by then the callback has already run. The next second
    // lets the other icons land without a second call and lets the counter shrink back to exactly
    // 1.
    ASSERT_TRUE(app.WaitUntil([&] { return counter.LocalScale().x > 1.15f; }));
    EXPECT_EQ(hits, 1);
    app.Wait(1);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(counter.LocalScale().x, 1);
    // Only the counter is left under the bar, so landed icons do not stay behind as its children.
    EXPECT_EQ(bar.ChildCount(), 1);

    // The second cloud must show the very same Image components, in whatever order, which proves
    // that they came from the pool and were not built anew.
    Spawn();
    EXPECT_THAT(bar.GetComponentsInChildren<Image>(), testing::UnorderedElementsAreArray(icons));
}

TEST_F(Cloud, AFlightCutShortLeavesThePoolFitForTheNext) {
    Spawn();
    app.Wait(1);
    // One second in, the icons are on their way. Unloading must take them off the bar and drop the
    // callback, and the further second shows that nothing fires late.
    FloatingCloud::Unload();
    app.Wait(1);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(bar.ChildCount(), 1);

    // Clear runs here as the completion callback, so the pool is torn down from inside the cloud's
    // own code while the counter is still swollen. The counter must nevertheless return to scale
    // 1.
    FloatingCloud::SpawnCurrency("Coins", source, counter, 10, "", FloatingCloud::Clear);
    app.Wait(2);
    EXPECT_FALSE(PoolManager::HasPool("FloatingCloud_Coins"));
    EXPECT_EQ(counter.LocalScale().x, 1);
}

TEST_F(Cloud, ASceneThatEndsInMidFlightTakesItsKindsWithIt) {
    SceneObject::Create("Camera").AddComponent<Camera>();
    kit::RootCanvas("Canvas").AddComponent<UIController>()->Init();
    Spawn();
    app.Wait(1);
    // The next scene builds nothing, so an Image found after the load could only be an icon that
    // outlived the old scene.
    Scenes::Register("Next", [] {});
    Scenes::Load("Next");
    app.Wait(2);
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(PoolManager::HasPool("FloatingCloud_Coins"));
    EXPECT_FALSE(Scenes::FindFirst<Image>(true));
}

TEST_F(Cloud, DuplicateAndUnknownKindsAreLogged) {
    // The name is already taken by the constructor's registration, so this one is refused. The
    // call after it uses the overload that takes a hash, with a number no kind was registered
    // under.
    FloatingCloud::RegisterCase(FloatingCloudSettings("Coins", Sprite(), {1, 1}));
    FloatingCloud::SpawnCurrency(7, source, counter, 1);
    EXPECT_THAT(app.TakeErrors(),
                ElementsAre("Cloud Coins already registered!", "Cloud with hash 7 isn't registered!"));
}

// Builds the controller but leaves Init to the tests, because kinds have to be in
// floatingTextCases before Init reads them.
class FloatingText : public WithTweens {
protected:
    template <class Behavior>
    void AddKind(std::string name, std::function<void(Behavior&)> setUp) {
        // The builder holds its own copy of setUp, since it runs after AddKind has returned. Each
        // label it builds gets its component first and its settings second.
        const auto build = [setUp](SceneObject* parent) {
            const auto behavior = SceneObject::Create("Label", parent).AddComponent<Behavior>();
            setUp(*behavior);
            return behavior;
        };
        controller->floatingTextCases.push_back({name, build});
    }

    Ref<FloatingTextController> controller = BuildFloatingText(SceneObject::Create("Effects"));
};

TEST_F(FloatingText, ALabelRisesHidesAndStartsAfreshWhenReused) {
    // A kind with a name but no builder. Init logs it and carries on, so this kind yields no label
    // while the rising text registered beside it still works.
    controller->floatingTextCases.push_back({"Bare"});
    controller->Init();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Floating Text (Bare) initialization failed.")));
    EXPECT_FALSE(FloatingTextController::SpawnFloatingText("Bare", Vec3(0)));

    const auto label = FloatingTextController::SpawnFloatingText(kRisingText, Vec3(0));
    app.Wait(0.6);
    // The label is given back 0.6 s into its rise. The next spawn must return the same object with
    // new text, colour and position, and with nothing of the first animation still running.
    FloatingTextController::Unload();
    ASSERT_EQ(FloatingTextController::SpawnFloatingText(kRisingText, {3, 0, 0}, {.text = "+5", .color = Color::Red}),
              label);
    EXPECT_EQ(label->textRef->Text(), "+5");
    EXPECT_EQ(label->GetComponent<TextMesh>()->GetColor(), Color::Red);

    int completions = 0;
    // Set after the spawn, so it belongs to the second use alone. Exactly one call is expected by
    // the time the label hides.
    label->OnAnimationCompleted = [&] { ++completions; };
    app.Wait(0.6);
    EXPECT_TRUE(label->Object().ActiveSelf());  // the first use's tween would have hidden it by now
    app.Wait(0.6);
    EXPECT_FALSE(label->Object().ActiveSelf());
    // The height is counted from the new spawn point: x stays at 3 and y has risen by 1.2.
    EXPECT_THAT(label->Object().Position(), IsAt(3, 1.2f, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(FloatingText, AHitStraightensThenLingers) {
    AddKind<FloatingTextHitBehavior>("Hit", [](FloatingTextHitBehavior& hit) {
        hit.floatingText = hit.Object().AddComponent<TextMesh>();
        hit.startScale = 2;
        // Straightening and shrinking take two eighths of a second and the delay four more, so the
        // label should be visible after three eighths and gone after six.
        hit.time = hit.scaleTime = 0.25f;
        hit.disableDelay = 0.5f;
    });
    controller->Init();
    SceneObject& label = FloatingTextController::SpawnFloatingText("Hit", Vec3(0), {.scaleMultiplier = 2})->Object();
    // The start scale is multiplied by the one passed to the spawn: 2 * 2 = 4. The multiplier does
    // not affect the end scale, which is 1.
    EXPECT_EQ(label.LocalScale().x, 4);
    // Only the size of the tilt is checked, since the label may lean to either side.
    EXPECT_EQ(std::abs(label.LocalEulerAngles().z), 18);
    Eighths(3);
    EXPECT_THAT(label.LocalEulerAngles(), IsAt(70, 0, 0));
    EXPECT_EQ(label.LocalScale().x, 1);
    EXPECT_TRUE(label.ActiveSelf());
    Eighths(3);
    EXPECT_FALSE(label.ActiveSelf());
}

TEST_F(FloatingText, NotesAndFollowersKeepUpWithTheirTarget) {
    AddKind<FloatingTextUpgradesBehavior>("Note", [](FloatingTextUpgradesBehavior& note) {
        // The fade acts on the canvas group of a child, and the text sits on that child too, so
        // the note's own object is free to follow its target.
        note.containerTransform = note.Object().AddChild("Container");
        note.containerCanvasGroup = note.containerTransform->AddComponent<CanvasGroup>();
        note.floatingText = note.containerTransform->AddComponent<Label>();
        note.time = note.fadeTime = 0.5f;
    });
    AddKind<FollowingTextBehavior>("Tag", [](FollowingTextBehavior&) {});
    controller->Init();
    SceneObject& walker = SceneObject::Create("Walker");
    const auto note = FloatingTextController::SpawnFloatingText("Note", Vec3(0)).As<FloatingTextUpgradesBehavior>();
    // Unlike the spawned note, this label is only fetched, and starts with the call to Activate
    // below.
    const auto tag = FloatingTextController::GetFloatingText("Tag").As<FollowingTextBehavior>();
    note->FixToTarget(walker, {0, 1, 0});
    tag->Activate(walker, {0, 2, 0});
    // The walker moves after both labels were attached, so they have to read its position as they
    // go. Each keeps its own offset: y is 1 for the note and 2 for the tag.
    walker.SetPosition({5, 0, 0});
    Eighths(2);
    EXPECT_THAT(note->Object().Position(), IsAt(5, 1, 0));
    EXPECT_THAT(tag->Object().Position(), IsAt(5, 2, 0));
    // Two eighths are half of the 0.5 s fade, hence an alpha of 0.5.
    EXPECT_EQ(note->containerCanvasGroup->Alpha(), 0.5f);
    // The target vanishes halfway through. The note must still finish its time and hide itself.
    walker.DestroyNow();
    Eighths(2);
    EXPECT_FALSE(note->Object().ActiveSelf());
}

// Registers one effect and then initialises the controller, in that order, so that Init finds it
// in the list.
class Particles : public WithTweens {
protected:
    // Emits for two seconds.
    static Ref<ParticleSystem> Sparks(SceneObject* parent) {
        // A particle lives for 0.1 s, so a system started at time t is empty at about t + 2.1 s.
        // The times in the tests below rest on this.
        const ParticleSettings settings{.duration = 2, .rate = 30, .lifetime = {0.1f}};
        return SceneObject::Create("Sparks", parent).AddComponent<ParticleSystem>(settings);
    }
    Particles() {
        controller->particles.emplace_back("Sparks", Sparks);
        controller->Init();
    }

    Ref<ParticlesController> controller = SceneObject::Create("Particles").AddComponent<ParticlesController>();
};

TEST_F(Particles, ADelayedEffectPlaysOutAndReturnsToItsPool) {
    std::string story;
    // With a delay of 0.5 s the effect emits from 0.5 to 2.5 s and its last particles die at about
    // 2.6 s. The checks fall at 0.4, 0.7, 1.7 and 3.2 s.
    const auto effect = ParticlesController::PlayParticle("Sparks", 0.5f);
    effect->SetTarget(controller->Object(), {1, 0, 0})->SetOnDisabled([&] { story += "disabled"; });
    const auto system = effect->ParticleSystem();
    app.Wait(0.4);
    EXPECT_FALSE(system->IsAlive());
    app.Wait(0.3);
    // Attached at 0.7 s, when the delay is over and the system is playing.
    ParticleTweenCases::WaitForEnd(*system)->OnComplete([&] { story += "ended"; });
    app.Wait(1);
    EXPECT_EQ(story, "");
    app.Wait(1.5);
    // Both callbacks are due once the last particle is gone. Either order is accepted, but each
    // has to come exactly once.
    EXPECT_THAT(story, testing::AnyOf("endeddisabled", "disabledended"));
    EXPECT_EQ(system->Object().Parent(), nullptr);
    // The next play must get the same system back, which shows that it was returned to the pool.
    EXPECT_EQ(ParticlesController::PlayParticle("Sparks")->ParticleSystem(), system);
}

TEST_F(Particles, EffectsCanBeCutShort) {
    const auto timed = ParticlesController::PlayParticle("Sparks")->SetDuration(0.5f);
    // The cancelled effect would start at 0.75 s. The last check is at 0.4 + 0.38 = 0.78 s, just
    // late enough to catch a delayed start that survived ForceDisable.
    const auto cancelled = ParticlesController::PlayParticle("Sparks", 0.75f);
    cancelled->ForceDisable();
    app.Wait(0.4);
    EXPECT_TRUE(timed->ParticleSystem()->IsEmitting());
    app.Wait(0.38);
    EXPECT_FALSE(timed->ParticleSystem()->IsEmitting());
    EXPECT_FALSE(cancelled->ParticleSystem()->IsEmitting());
}

TEST_F(Particles, TheRegistryRefusesDuplicatesAndEndsWithTheController) {
    EXPECT_EQ(ParticlesController::RegisterParticle("Sparks", Sparks), -1);
    // Leaves a delayed start pending while the controller is destroyed. The wait runs past that
    // delay, and the exact list of errors below shows that nothing was logged on its account.
    ParticlesController::PlayParticle("Sparks", 0.1f);
    controller->Object().DestroyNow();
    app.Wait(0.2);
    EXPECT_EQ(ParticlesController::PlayParticle("Sparks"), nullptr);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("already register!"), HasSubstr("type Sparks is missing!")));
    // The name is free again once the controller has gone, so registering it succeeds where the
    // first attempt gave -1.
    EXPECT_NE(ParticlesController::RegisterParticle("Sparks", Sparks), -1);
}

using Explosion = WithTweens;

TEST_F(Explosion, PushesOnceAndCanBeUndoneMidway) {
    FracturedExplosion explosion;
    explosion.solidObject = SceneObject::Create("Solid");
    explosion.fracturedObject = SceneObject::Create("Pieces");
    SceneObject& piece = explosion.fracturedObject->AddChild("Piece");
    // Off the centre along x, so the push has a direction that can be measured on one axis.
    piece.SetLocalPosition({2, 0, 0});
    const auto body = piece.AddComponent<RigidBody>();
    explosion.Init();

    bool hasExploded = false;
    explosion.Explode([&] { hasExploded = true; });
    // A second call while the explosion is running must not push again.
    explosion.Explode();
    app.Wait(0.4);
    // A force acting for one fixed step adds force * FixedDelta to the speed of a body of mass 1.
    // A second push would double that.
    EXPECT_NEAR(body->velocity.x, explosion.force * Time::FixedDelta(), 1e-3);
    EXPECT_FALSE(explosion.solidObject->ActiveSelf());

    // Restoring at 0.4 s must also cancel what is still scheduled: in the following second the
    // callback stays silent and the piece keeps its place and full size.
    explosion.Restore();
    app.Wait(1);
    EXPECT_FALSE(hasExploded);
    EXPECT_THAT(piece.Position(), IsAt(2, 0, 0));
    EXPECT_EQ(piece.LocalScale().x, 1);
}

// Each button appends its name to clicks, so the list holds both which buttons were pressed and in
// what order.
class WorldButtons : public WithTweens {
protected:
    WorldButtons() { SceneObject::Create("Camera").AddComponent<Camera>(); }

    SceneObject& Add(const std::string& name, float depth) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition({0, 0, depth});
        object.SetSizeDelta({2, 2});
        object.AddComponent<Image>();
        object.AddComponent<Button>();
        object.AddComponent<BoxCollider>();
        const auto button = object.AddComponent<WorldSpaceButton>();
        // Called after the size and the collider are in place, since it fits the one to the other.
        button->FitCollider();
        // The name is captured by value because the listener outlives the reference passed to Add.
        button->AddOnClickListener([this, name] { clicks.push_back(name); });
        return object;
    }
    // One press at the middle of the screen, released twice. The second release must add no click.
    void Click() {
        const PointerEvent event{.position = Screen::Size() / 2.f};
        WorldSpaceRaycaster::Raycast(event);
        WorldSpaceRaycaster::OnPointerUp(event);
        WorldSpaceRaycaster::OnPointerUp(event);
    }

    std::vector<std::string> clicks;
};

TEST_F(WorldButtons, TheNearestThenTheEarliestIsPressed) {
    Add("Out of reach", 150);
    Click();
    EXPECT_THAT(clicks, IsEmpty());

    Add("Far", 20);
    // First and Second share the depth 10 and both lie in front of Far at 20, so the tie is broken
    // by age and First is pressed.
    SceneObject& first = Add("First", 10);
    Add("Second", 10);
    Click();
    // Switching First off and on makes it the later of the two, so the next press goes to Second.
    first.SetActive(false);
    first.SetActive(true);
    // The buttons do not reach the corner of the screen, so this ray hits nothing.
    EXPECT_FALSE(WorldSpaceRaycaster::Raycast(Vec2(0)));
    // This overload takes a bare position and needs no release from the test: the click on Second
    // arrives within the next three frames.
    EXPECT_TRUE(WorldSpaceRaycaster::Raycast(Screen::Size() / 2.f));
    app.Step(3);
    EXPECT_THAT(clicks, ElementsAre("First", "Second"));
}

}  // namespace
}  // namespace Varnholt
