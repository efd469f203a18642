/*
 * Builds the settings panel in two sizes, one for the menu and one for a level. Both builders go
 * through BuildPanel, which makes the frame, the switch rows, the footer, the view and the
 * controller. They then fetch the view or the controller back from the frame's object to add what
 * differs: the opening button in the menu, and in a level two ways out and a listener that shuts
 * the panel when the level ends.
 */
#include "scenes/panels/settings_panel.h"

#include "game/flow/level_controller.h"
#include "game/screens/quit_popups.h"
#include "scenes/panels/panel_frame.h"
#include "shell/settings/settings_level_buttons.h"
#include "shell/settings/settings_link_buttons.h"
#include "shell/settings/ui_setting_controller.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr Vec2 kMenuCardSize{860, 900};
// Taller by 220 to make room for "Ways Out". That row spans 182 to 330 above the lower rim,
// between the footer's band, which ends at 132, and the switches, which end 1120 - 726 = 394 above
// it.
constexpr Vec2 kLevelCardSize{860, 1120};
constexpr Vec2 kRowSize{740, 148};
constexpr float kRowGap = 22;

// The whole row takes the tap.
Ref<Button> BuildSwitchRow(SceneObject& rows, std::string name, std::string_view art) {
    const ButtonParts row = BareButton(rows, name, Sized(kRowSize));
    SceneObject& well = Well(*row.body, Fill());
    Picture(well, art, Left({80, 0}, {84, 84}), kIconInk);
    Text(well, name, Fill(150, 0, 220, 0), 54, kInk)->SetAlignment(TextAlignment::Left);
    // Has no art yet: BuildPanel gives the sprites for on and off to the controller.
    row.button->targetImage = Picture(well, {}, Right({-118, 0}, {170, 92}));
    return row;
}

Ref<Label> BuildFooter(SceneObject& card) {
    SceneObject& footer = Row(card, "Footer", Bottom({0, 92}, {kRowSize.x, 80}), 40);
    TextButton(footer, "Privacy", "Privacy", Sized({260, 90}), kWell).Object().AddComponent<SettingsPrivacyButton>();
    return Text(footer, {}, Sized({220, 60}), kCaptionSize, kSoftInk);
}

PanelFrame BuildPanel(SceneObject& panels, Vec2 cardSize) {
    const PanelFrame frame = BuildPanelFrame(panels, Panel::SETTING_SCREEN, "Settings", cardSize);
    // Three rows take 3 * 148 + 2 * 22 = 488 of the 500; a fourth would not fit.
    SceneObject& rows = Column(*frame.card, "Switches", Top({0, -476}, {kRowSize.x, 500}), kRowGap);
    const auto view = frame.object->AddComponent<UISettingView>();
    view->MusicToggleButton = BuildSwitchRow(rows, "Music", "icons/music");
    view->SoundToggleButton = BuildSwitchRow(rows, "Sound", "icons/sound");
    view->VibrationToggleButton = BuildSwitchRow(rows, "Vibration", "icons/vibration");
    view->VersionText = BuildFooter(*frame.card);

    const auto controller = frame.AddController<UISettingController>();
    controller->OnSprite = Sprite("menu/switch_on");
    controller->OffSprite = Sprite("menu/switch_off");
    return frame;
}

// The last arrow is still sliding when the player can open the settings. Left up over the result, their ways out
// would take a life for a level that has been won.
void CloseAtLevelEnd(UISettingController& controller) {
    LevelController::LevelScenarioChanged.Add(&controller, [&controller](LevelScenario scenario) {
        if (scenario != LevelScenario::LevelCompleted && scenario != LevelScenario::LevelFailed) return;
        // The questions lie over the settings, so they are closed before the panel beneath them.
        for (const Ref<QuitPopUpBase>& question : Scenes::FindAll<QuitPopUpBase>()) {
            if (question->IsPageDisplayed()) question->ExitPopCloseButton();
        }
        // A level can end with the settings shut, so the panel's own state is checked before
        // anything is closed.
        if (controller.GetComponent<UIPanelComponent>()->IsOn()) controller.CloseCurrentPanel();
    });
}

}  // namespace

void BuildMenuSettingsPanel(SceneObject& panels, Ref<Button> openButton) {
    BuildPanel(panels, kMenuCardSize).object->GetComponent<UISettingView>()->SettingBtn = openButton;
}

void BuildLevelSettingsPanel(SceneObject& panels) {
    const PanelFrame frame = BuildPanel(panels, kLevelCardSize);
    const auto controller = frame.object->GetComponent<UISettingController>();
    controller->IsGamePlayScene = true;
    CloseAtLevelEnd(*controller);

    // Half of what the gap leaves: (740 - 22) / 2 = 359, so both buttons fill the row.
    const Place half = Sized({(kRowSize.x - kRowGap) / 2, 146});
    SceneObject& ways = Row(*frame.card, "Ways Out", Bottom({0, 256}, kRowSize), kRowGap);
    PictureButton(ways, "Replay", "icons/replay", "Replay", half, kAlert).Object().AddComponent<SettingReplayButton>();
    PictureButton(ways, "Menu", "icons/home", "Menu", half, kLilac).Object().AddComponent<SettingsMenuButton>();
}

}  // namespace Varnholt
