// The top bar, and below it the lives and the stars, the moves or the countdown.
#include "scenes/game/hud.h"

#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/menu/level_buttons.h"
#include "game/screens/level_panel.h"
#include "game/screens/timer_visualiser.h"
#include "scenes/economy/counters.h"
#include "scenes/game/board.h"
#include "scenes/kit/controls.h"
#include "scenes/power_ups/power_up_bar.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr float kTopBarY = -108;
constexpr Color kFrost = Color::Hex(0x70D4FF, 0.6f);

// The picture on the right starts inactive, and both pictures are made without art. The 292 units
// of text out of 400 leave 54 on each side, enough for a 50-unit icon.
Ref<LevelPanel> BuildLevelPanel(SceneObject& parent) {
    SceneObject& object = Node(parent, "Level", Top({0, kTopBarY}, {400, 88}));
    const auto panel = object.AddComponent<LevelPanel>();
    panel->levelText = Text(object, {}, Sized({292, 88}), kHeadingSize);
    panel->leftSideIcon = Picture(object, {}, Left({25, 0}, {50, 50}));
    panel->rightSideIcon = Picture(object, {}, Right({-25, 0}, {50, 50}));
    panel->rightSideIcon->Object().SetActive(false);
    return panel;
}

// The icon and the digits hang under "Time", apart from the fill, so that the component can switch
// them as one and leave the bar alone. The pill is handed over inactive and with an empty fill, so
// nothing shows until something activates it.
Ref<TimerVisualiser> BuildCountdown(SceneObject& parent) {
    SceneObject& pill = Shape(parent, "Countdown", Top({0, -240}, {310, 96}), kShade)->Object();
    const auto countdown = pill.AddComponent<TimerVisualiser>();
    countdown->fillImage = ProgressBar(pill, Fill(), kFrost, Color::Clear);
    countdown->fillImage->SetFillAmount(0);
    countdown->timeContainer = Node(pill, "Time");
    Picture(*countdown->timeContainer, "icons/timer", Left({60, 0}, {62, 62}), kGold);
    // The left inset of 100 keeps the digits clear of the timer icon.
    countdown->timerText = Text(*countdown->timeContainer, {}, Fill(100, 0, 24, 0), kHeadingSize);
    pill.SetActive(false);
    return countdown;
}

void BuildMessageBox(MessageBox& box, SceneObject& parent) {
    box.rectTransform = Raised(parent, "Message", Bottom({0, 400}, {900, 150}), kCard, 48).root;
    box.messageText = Paragraph(*box.rectTransform, {}, Fill(36, 10, 36, 22), kBodySize, kInk);
    // One curve for all three axes keeps the box's proportions as it swells from 0.8 past full
    // size to 1.06 and settles at 1.
    const AnimationCurve swell{{{0, 0.8f}, {0.6f, 1.06f}, {1, 1}}};
    box.bounceEffect.bounceDuration = 0.3f;
    box.bounceEffect.bounceScaleX = swell;
    box.bounceEffect.bounceScaleY = swell;
    box.bounceEffect.bounceScaleZ = swell;
}

// The handler holds the page by reference, so it may run only while the page exists. The check
// waits for the start of the game because the answer isn't known while the scene is being built.
void ExplainAnEmptyBoard(UIGame& page) {
    GameController::OnGameStartd.Add(&page, [&page] {
        if (!LevelController::IsLevelLoaded()) page.messageBox.Activate("No levels were found.", kBodySize);
    });
}

}  // namespace

HudParts BuildHud(SceneObject& canvas) {
    const auto page = Page<UIGame>(canvas, "UIGame");
    // The frost hangs on the page itself, so the safe area doesn't limit it. The parts that follow
    // go under the safe area.
    BuildFrost(page->Object());
    SceneObject& safeArea = Node(page->Object(), "Safe Area");
    page->safeAreaRectTransform = safeArea;
    page->coinsPanel = BuildCoinCounter(safeArea);
    BuildLivesIndicator(safeArea, kGameLivesIndicatorPlace);
    page->levelPanel = BuildLevelPanel(safeArea);
    const ButtonParts settings =
        RoundButton(safeArea, "Settings", "icons/menu", TopRight({-108, kTopBarY}, {108, 108}));
    settings.Object().AddComponent<SettingButton>();
    page->gameplayTimer = BuildCountdown(safeArea);
    BuildMessageBox(page->messageBox, safeArea);
    page->powerUpsUIController = BuildPowerUpBar(safeArea);
    ExplainAnEmptyBoard(*page);
    // The move display isn't a field of the page, so it travels beside it in the result.
    return {page, BuildMoveDisplay(safeArea)};
}

}  // namespace Varnholt
