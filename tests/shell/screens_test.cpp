// Level-gated features, the settings page and the offer pages, in a scene of their own within the running game.
#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "payments/purchases/iap_manager.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/haptics/haptic.h"
#include "presentation/ui/ui_controller.h"
#include "scenes/menu/home_screen.h"
#include "scenes/menu/no_ads_page.h"
#include "scenes/panels/panel_frame.h"
#include "shell/features/daily_cycle_manager.h"
#include "shell/offers/no_ads_collision_sequence.h"
#include "shell/offers/ui_iap_offer.h"
#include "shell/panels/behaviour.h"
#include "shell/settings/settings_link_buttons.h"
#include "shell/settings/settings_toggle_buttons.h"
#include "shell/settings/ui_settings.h"
#include "support/puzzle.h"

namespace Varnholt {
namespace {

constexpr int kPlayerLevel = 5;

// Runs each test in a scene called "Test" inside the started game, with the player at level 5. A
// test hands its content to Load as a builder, and the scene calls that builder while it is being
// built.
class Screens : public testing::Test {
protected:
    Screens() {
        test::SaveAtLevel(app.data, kPlayerLevel);
        // The game must have come up to its menu before a test replaces the scene.
        app.WaitForButton("Play");
        // Registered once, but the builder is read at each load, so one test can load "Test"
        // repeatedly with different content.
        Scenes::Register("Test", [this] {
            SceneObject::Create("Camera").AddComponent<Camera>();
            SceneObject& canvas = kit::RootCanvas("UI");
            controller = canvas.AddComponent<UIController>();
            build(canvas);
        });
    }

    // The order matters: the builder must be stored before the scene loads, and the controller
    // exists only once the scene is built. Pages are initialised last because they come from the
    // builder.
    void Load(std::function<void(SceneObject& canvas)> builder) {
        build = std::move(builder);
        Scenes::Load("Test");
        app.Step();
        controller->Init();
        controller->InitPages();
    }

    test::GameApp app;
    std::function<void(SceneObject&)> build;
    Ref<UIController> controller;
};

TEST_F(Screens, AnEntryIsLockedOrHiddenBelowItsLevel) {
    const struct {
        int level;
        bool showLocked;
        bool isConfig;
        bool isShown;
    } cases[] = {{5, false, true, true}, {5, true, false, false}, {6, true, true, true}, {6, false, true, false}};
    // The player is at level 5. Row one has reached its level and is open; row two has too, but
    // isConfig is false and hides it. Rows three and four need level 6, so showLocked decides
    // whether they appear locked or not at all.
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        Ref<MainMenuButtons> entry;
        Load([&](SceneObject& canvas) { entry = BuildHomeTile(canvas, "Entry", "icons/gift", "Gift"); });
        int opened = 0;
        // The badge is switched on before the level is set, so that a locked entry has something
        // to hide.
        entry->RefreshCircle(true, "3");
        entry->SetRequiredLevel(row.level, row.showLocked, row.isConfig, [&] { ++opened; });
        ASSERT_EQ(app.HasButton("Entry"), row.isShown);
        // A hidden entry cannot be tapped, so its row ends here.
        if (!row.isShown) continue;

        // 6 > 5 is locked and 5 > 5 is not: the required level itself already opens the entry. A
        // tap on a locked entry must not reach the callback.
        const bool isLocked = row.level > kPlayerLevel;
        app.TapButton("Entry");
        app.Wait(0.5);
        EXPECT_EQ(opened, isLocked ? 0 : 1);
        EXPECT_EQ(app.HasText("Unlock 6"), isLocked);
        EXPECT_EQ(app.HasText("Unlock at 6"), isLocked);
        EXPECT_EQ(entry->ClaimRemainAmountRect->ActiveSelf(), !isLocked);
    }
}

// Belongs to the test rather than the scene, so it survives each reload as a save would. An empty
// lastResetUtc means that no reset has happened yet.
struct WheelRecord {
    bool isUnlocked = false;
    std::string cooldownEndUtc;
    std::string lastResetUtc;
};

// Works directly on the test's record, which must outlive it, so Save has nothing to write. Each
// load creates a new Wheel, so resets counts from zero for that load alone.
class Wheel final : public DailyCycleManager<WheelRecord> {
public:
    explicit Wheel(WheelRecord* record) { save = record; }

    int resets = 0;

private:
    void Save() override {}
    void OnDailyDataReset() override { ++resets; }
};

class WheelController final : public Behaviour<UISlotMechanismView> {
    bool IsShow() override { return false; }
};

TEST_F(Screens, ADailyFeatureIntroducesItselfOnceAndResetsEachDay) {
    WheelRecord record;
    Ref<Wheel> wheel;
    // Loads the scene afresh around the same record, as a restart would, and tells whether the
    // wheel's panel has opened by itself after 1.2 s.
    const auto start = [&](int level) {
        Load([&](SceneObject& canvas) {
            BuildPanelHost(canvas, [&](SceneObject& panels) {
                const PanelFrame frame = BuildPanelFrame(panels, Panel::SPIN_WHEEL, "Wheel", {600, 600});
                frame.AddController<WheelController>();
                frame.object->AddComponent<UICheckScreenReady>();
                wheel = frame.object->AddComponent<Wheel>(&record);
                wheel->RequiredLevelAsset = {level, true};
                wheel->mainMenuButton = BuildHomeTile(canvas, "Wheel", "icons/gift", "Wheel");
            });
        });
        app.Wait(1.2);
        return app.State()["panel"] == "SPIN_WHEEL";
    };

    // Below its level the feature neither opens nor starts its daily cycle.
    EXPECT_FALSE(start(kPlayerLevel + 1));
    EXPECT_EQ(record.lastResetUtc, "");
    // The first start at the required level opens the panel and resets once. The second start
    // finds both noted in the record and does neither, yet the button still opens the panel.
    EXPECT_TRUE(start(kPlayerLevel));
    EXPECT_EQ(wheel->resets, 1);
    EXPECT_FALSE(start(kPlayerLevel));
    EXPECT_EQ(wheel->resets, 0);
    EXPECT_NEAR(wheel->GetTimeUntilNextReset().TotalHours(), 12, 0.1);
    app.TapButton("Wheel");
    EXPECT_EQ(app.State()["panel"], "SPIN_WHEEL");

    // About 12 hours were left until the next reset, so 13 hours pass it and the next start resets
    // again.
    app.SkipClock(13 * 3600);
    start(kPlayerLevel);
    EXPECT_EQ(wheel->resets, 1);
    EXPECT_THAT(record.lastResetUtc, testing::StartsWith("2026-03-06"));
}

// Makes a button row at height y and puts the component T on it.
template <class T>
Ref<T> AddRow(SceneObject& parent, std::string name, float y) {
    const kit::ButtonParts parts = kit::BareButton(parent, std::move(name), kit::Center({0, y}, {400, 120}));
    const auto row = parts.Object().AddComponent<T>();
    // Only the switches have these members, so for link and exit rows this block must not even be
    // compiled.
    if constexpr (std::derived_from<T, SettingsToggleButton>) {
        row->imageRef = kit::Picture(*parts.body, {}, kit::Fill());
        row->selectionImage = kit::Picture(*parts.body, {}, kit::Fill());
        row->activeSprite = Sprite("menu/switch_on");
        row->disableSprite = Sprite("menu/switch_off");
    }
    return row;
}

TEST_F(Screens, TheSettingsPageFitsItsRowsAndItsSwitchesFollowTheGame) {
    Ref<UISettings> page;
    Ref<SettingsSoundToggleButton> sound;
    Ref<SettingsHapticToggleButton> haptic;
    // Set before the page is built, so the sound switch has to read the current volume and start
    // as off.
    AudioController::SetVolume(AudioType::Sound, 0);
    Load([&](SceneObject& canvas) {
        kit::TextButton(canvas, "Open", "Open", kit::Sized(kit::kButtonSize))
            .Object()
            .AddComponent<SettingsPanelButton>();
        page = kit::Page<UISettings>(canvas, "Settings");
        page->backgroundImage = kit::Dimmer(page->Object());
        // The height of 10 is a placeholder that the page must replace when it opens.
        page->panelRectTransform = kit::Card(page->Object(), {800, 10});
        page->closeButton = kit::CloseButton(*page->panelRectTransform);
        page->contentRectTransform = kit::Node(*page->panelRectTransform, "Content", kit::Fill(100));
        const auto addGroup = [&](float height) -> SceneObject& {
            SceneObject& group = kit::Node(*page->contentRectTransform, "Group", kit::Sized({800, height}));
            return group.AddComponent<SettingsElementsGroup>()->Object();
        };
        SceneObject& switches = addGroup(300);
        sound = AddRow<SettingsSoundToggleButton>(switches, "Sound", 140);
        sound->universal = true;
        haptic = AddRow<SettingsHapticToggleButton>(switches, "Haptic", 0);
        AddRow<SettingsLinkButton>(addGroup(150), "Link", -140)->url = "https://example.com/help";
        SceneObject& hidden = addGroup(400);
        AddRow<SettingsPrivacyButton>(hidden, "Privacy", 0);
        AddRow<SettingsTermsButton>(hidden, "Terms", 0);
        AddRow<SettingsRestoreButton>(hidden, "Restore", 0);
        AddRow<SettingsExitButton>(hidden, "Exit", 0);
    });
    // A switch shows its state through its sprite alone, so that is what the test compares.
    const auto isOn = [](const SettingsToggleButton& row) { return row.imageRef->GetSprite() == row.activeSprite; };

    app.TapButton("Open");
    app.Wait(0.5);
    // The content's margin of 100 above and below gives 200, and the first two groups add 300 and
    // 150, in all 750. The last group's 400 is left out, as it is not shown.
    EXPECT_EQ(page->panelRectTransform->Size(), Vec2(800, 200 + 300 + 150));
    EXPECT_EQ(Time::Scale(), 0);

    EXPECT_FALSE(isOn(*sound));
    app.TapButton("Sound");
    EXPECT_TRUE(isOn(*sound));
    // Switched on and off again, the universal switch leaves music silent as well as sound: the
    // sum is zero only if both volumes are.
    app.TapButton("Sound");
    EXPECT_EQ(AudioController::GetVolume(AudioType::Music) + AudioController::GetVolume(AudioType::Sound), 0);

    // Changed from outside while the page is open, the setting must show on its switch without a
    // tap.
    Haptic::SetIsActive(false);
    EXPECT_FALSE(isOn(*haptic));
    app.TapButton("Haptic");
    EXPECT_TRUE(Haptic::IsActive());
    app.TapButton("Link");
    EXPECT_THAT(app.OpenedUrls(), testing::ElementsAre("https://example.com/help"));

    // The corner lies outside the card, so the press lands on the dimmer and closes the page,
    // which also sets time going again.
    app.Press({10, 10});
    app.Wait(0.5);
    EXPECT_FALSE(page->IsOpened());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Screens, AnOfferClosesOnAnyPurchaseWithOrWithoutItsPanel) {
    for (const bool hasPanel : {true, false}) {
        Load(BuildNoAdsPage);
        const auto page = UIController::GetPage<UINoAdsPopUp>();
        // Without a panel to shrink there is no closing animation to wait for.
        if (!hasPanel) page->panelScalable.reset();
        page->Show();
        EXPECT_TRUE(UIController::IsPopupOpened());
        app.Wait(1);

        // The product is not the one this page offers. With a panel the page is still closing
        // after 0.3 s and gone by 0.5 s; without one it has already closed at 0.3 s.
        IAPManager::PurchaseCompleted(ProductKeyType::GoldSmall);
        app.Wait(0.3);
        EXPECT_EQ(page->IsOpened(), hasPanel);
        app.Wait(0.2);
        EXPECT_FALSE(UIController::IsPopupOpened());
    }
}

TEST_F(Screens, TheCartoonBreaksTheTelevisionInItsPlaceEvenAfterARunCutShort) {
    Load(BuildNoAdsPage);
    const auto page = UIController::GetPage<UINoAdsPopUp>();
    const auto cartoon = page->Object().GetComponentInChildren<NoAdsCollisionSequence>();
    // Taken before the first run, since the cartoon moves the television and a later reading could
    // already be displaced.
    const Vec2 rest = cartoon->tvTransform->AnchoredPosition();
    page->Show();
    app.Wait(0.05);
    // Cuts the cartoon off after 0.05 s. If the next run took its start from wherever this one
    // stopped, the television would end up out of place.
    page->Hide();
    app.Wait(0.45);

    page->Show();
    app.Wait(3.6);
    EXPECT_EQ(cartoon->tvImage->GetSprite(), cartoon->tvNormalSprite);
    // The icon has reached the television, which is still whole. Half a second later it is broken
    // and back at rest, and the icon has faded out.
    EXPECT_EQ(cartoon->noAdsIconTransform->AnchoredPosition(), rest);
    app.Wait(0.5);
    EXPECT_EQ(cartoon->tvImage->GetSprite(), cartoon->tvBrokenSprite);
    EXPECT_EQ(cartoon->tvTransform->AnchoredPosition(), rest);
    EXPECT_EQ(cartoon->noAdsIconImage->Alpha(), 0);
    // Exactly once: the run cut short must not report completion, neither when it is hidden nor
    // during the second run.
    EXPECT_THAT(app.TakeLog(), testing::Contains("Sequence complete!").Times(1));
}

}  // namespace
}  // namespace Varnholt
